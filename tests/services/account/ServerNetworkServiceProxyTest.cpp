#include "services/account/ServerNetworkServiceProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "services/network/NetworkCore.h"
#include "tests/services/client/ServiceSamples.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TestPeer.h"

using Vantor::LogLevel;
using namespace Vantor::Quillan;

namespace {

class ServerNetworkServiceProxyTest : public testing::Test {
protected:
    ServerNetworkServiceProxyTest() {
        core.Init("10.0.0.5", 9050);
        peer.ConnectCore();
    }

    // Sends the request with a value in each argument through the proxy; the server must read
    // back exactly those values, under the request's identifier, with nothing left after them.
    template <class Op, class Send>
    void ExpectRoundTrip(Send send) {
        SCOPED_TRACE(Op::OperationName);
        using Samples = testsupport::Samples<Op>;
        const auto values = Samples::MakeValues();
        std::apply(send, values);
        const auto requests = peer.Serve();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].type, static_cast<std::uint16_t>(Op::MsgType));
        auto arguments = requests[0].Arguments();
        const auto read = Op::Arguments::Read(arguments);
        EXPECT_EQ(Samples::ShowValues(read), Samples::ShowValues(values));
        EXPECT_LT(arguments.RemainingBits(), 8u);
        ++requestsSent;
    }

    testsupport::ScopedLogLevel level{LogLevel::Warn};
    testsupport::CapturingLogSink log;
    NetworkCore core;
    testsupport::TestPeer peer{core};
    int requestsSent = 0;
};

}  // namespace

// Every request, the two only the proxy has included, leaves as its own message.
TEST_F(ServerNetworkServiceProxyTest, EveryRequestCarriesItsIdentifierAndItsArguments) {
    ServerNetworkServiceProxy proxy(core.Client());
#define QUILLAN_SEND_EACH(Name, Id, ...) \
    ExpectRoundTrip<ServerNetworkServiceOps::Name>([&](const auto&... values) { proxy.Name(values...); });
    QUILLAN_SERVER_NETWORK_ALL_OPERATIONS(QUILLAN_SEND_EACH)
#undef QUILLAN_SEND_EACH
    EXPECT_EQ(requestsSent, 25);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

// A record argument may be null: it travels as an empty object and the server reads null.
TEST_F(ServerNetworkServiceProxyTest, ANullRecordTravelsAsAnEmptyObject) {
    ServerNetworkServiceProxy proxy(core.Client());
    proxy.UploadCloudDocument(nullptr);
    const auto requests = peer.Serve();
    ASSERT_EQ(requests.size(), 1u);
    auto arguments = requests[0].Arguments();
    EXPECT_EQ(std::get<0>(ServerNetworkServiceOps::UploadCloudDocument::Arguments::Read(arguments)), nullptr);
    EXPECT_EQ(requests[0].bytes.size(), 4u);  // the type, then a length of 0
}
