/*
 * Tests the debug window that talks to an account server. Once a host is set, running a frame
 * enters the account handlers in the core's table and installs a server service; later frames pump
 * the core so that answers reach their events. The window also forwards button presses to
 * callbacks supplied by SetControls and takes its status rows from them. Core and services are
 * process-wide, so the fixture clears them after a test.
 */
#include "services/account/NetworkDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "services/account/ClientNetworkService.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "services/server/ServerManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TestPeer.h"

using Vantor::LogLevel;
using namespace Vantor::Quillan;

namespace {

constexpr double kFrame = 1.0 / 60;
using Calls = std::vector<std::string>;

class NetworkDebugTest : public testing::Test {
protected:
    // Tests check exact handler counts, such as 0 and 69, and a null server service, so leftovers
    // in the process-wide objects would spoil the next one. The body runs while runtime and its
    // window still exist.
    ~NetworkDebugTest() override {
        core.Shutdown();
        core.Handlers().ClearHandler();
        ClientService::Instance().SetServerService(nullptr);
        ClientNetworkService::SetServerService(nullptr);
    }

    NetworkDebug& Window(const std::string& host) {
        NetworkDebug& window = runtime.CreateObject("debug").Attach<NetworkDebug>();
        window.SetServer(host, 9050);
        return window;
    }

    testsupport::ScopedLogLevel level{LogLevel::Warn};
    testsupport::CapturingLogSink log;
    NetworkCore& core = NetworkCore::Instance();
    testsupport::TestPeer peer{core};
    engine::Runtime runtime{1};
    Calls calls;
};

}  // namespace

// After the remote host has filled the table, the window enters the account handlers over it
// without a failure, and the account answers reach their events over the window's own client.
TEST_F(NetworkDebugTest, AfterTheRemoteHostTheAccountTableIsEnteredWithoutAFailure) {
    core.Init();
    const auto host = ServerManager::CreateHost(ServerMode::RemoteServer);
    host->Init();
    Window("10.0.0.5");
    runtime.RunFrame(kFrame);
    // Twenty account handlers and 20 replacements mean that they took over existing entries and
    // added none, so the table keeps the size of 69 that the host gave it.
    EXPECT_EQ(core.Handlers().Count(), 69u);
    EXPECT_EQ(log.Count("Replace"), 20u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    ASSERT_NE(ClientNetworkService::ServerService(), nullptr);

    peer.ConnectCore();
    // The account service outlives the test and the listener captures this, so the subscription is
    // scoped to end with the test.
    const auto subscription = ClientNetworkService::Instance().ReplyGetServerVersionEvent().SubscribeScoped(
        [this](std::int32_t version) { calls.push_back("version " + std::to_string(version)); });
    peer.OnRequest(ServerNetworkServiceMsgType::GetServerVersion, [](testsupport::TestPeer& p, Vantor::MessageBuffer&) {
        p.Answer<ClientNetworkServiceOps::ReplyGetServerVersion>(3);
    });
    ClientNetworkService::ServerService()->GetServerVersion();
    peer.Serve();
    runtime.RunFrame(kFrame);  // the window pumps the core
    EXPECT_EQ(calls, Calls{"version 3"});
}

TEST_F(NetworkDebugTest, AHostThatIsNotAnAddressIsAnErrorAndTheWindowStaysIdle) {
    Window("game.example");
    // The failure goes to the log instead of leaving the frame as an exception, and it comes
    // before handlers or a server service are installed.
    EXPECT_NO_THROW(runtime.RunFrame(kFrame));
    EXPECT_EQ(log.Count("The debug window cannot reach the server"), 1u);
    EXPECT_EQ(ClientNetworkService::ServerService(), nullptr);
    EXPECT_EQ(core.Handlers().Count(), 0u);
}

TEST_F(NetworkDebugTest, ButtonsAndRowsGoToTheControllersAndTheWindowDrags) {
    NetworkDebug& window = Window("10.0.0.5");
    EXPECT_EQ(window.WindowRect(), (engine::Rectangle{10, 10, 500, 500}));
    EXPECT_EQ(window.Rows()[0].value, "");
    // Without controls a press does nothing; the exact list of five calls below shows that nothing
    // was added here.
    window.Press(NetworkDebug::Button::Connect);  // nothing to call yet

    auto note = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
    // Positional: the two state readers come first, then the five actions in the order of the
    // buttons pressed below.
    window.SetControls({[] { return std::string("Connected"); }, [] { return std::string("Login"); }, note("connect"),
                        note("disconnect"), note("reconnect"), note("login"), note("logout")});
    for (const auto button : {NetworkDebug::Button::Connect, NetworkDebug::Button::Disconnect, NetworkDebug::Button::Reconnect,
                              NetworkDebug::Button::Login, NetworkDebug::Button::Logout})
        window.Press(button);
    EXPECT_EQ(calls, (Calls{"connect", "disconnect", "reconnect", "login", "logout"}));
    const auto rows = window.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label + "=" + rows[0].value, "Network State=Connected");
    EXPECT_EQ(rows[1].label + "=" + rows[1].value, "Session State=Login");
    EXPECT_EQ(rows[2].label, "LocalServerService Mode");

    // The offset moves the corner from 10, 10 to 25, 6; the size stays.
    window.Drag({15, -4});
    EXPECT_EQ(window.WindowRect(), (engine::Rectangle{25, 6, 500, 500}));
}
