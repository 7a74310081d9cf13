#include "services/client/ServiceOperation.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/Error.h"
#include "framework/messages/MessageBuffer.h"
#include "services/client/IClientService.h"
#include "services/client/IServerService.h"
#include "tests/services/client/ServiceSamples.h"

using Vantor::MessageBuffer;
using Vantor::Quillan::AdCategory;
using Vantor::Quillan::ItemType;
namespace ServerServiceOps = Vantor::Quillan::ServerServiceOps;
namespace ClientServiceOps = Vantor::Quillan::ClientServiceOps;

// A message is the 16-bit type and the arguments in signature order, nothing between or after.
TEST(ServiceOperation, MessagesAreTheTypeThenTheArgumentsInOrder) {
    MessageBuffer unlock;
    ServerServiceOps::UnlockNewSection::WriteMessage(unlock);
    EXPECT_EQ(unlock.LengthBits(), 16u);

    MessageBuffer viewAd;
    ServerServiceOps::ViewAd::WriteMessage(viewAd, AdCategory::FavoriteCD);
    EXPECT_EQ(viewAd.LengthBits(), 48u);
    EXPECT_EQ(viewAd.ReadU16(), 21199);
    EXPECT_EQ(viewAd.ReadI32(), 4);

    MessageBuffer buyItem;
    ServerServiceOps::BuyItem::WriteMessage(buyItem, ItemType::Clothing, std::string("Cloth_02"), true);
    EXPECT_EQ(buyItem.LengthBits(), 16u + 32u + 8u * 9u + 1u);  // ends with the one set bit
    EXPECT_EQ(buyItem.ReadU16(), 20552);
    EXPECT_EQ(ServerServiceOps::BuyItem::Arguments::Read(buyItem), std::make_tuple(ItemType::Clothing, std::string("Cloth_02"), true));
    EXPECT_EQ(buyItem.RemainingBits(), 0u);
}

TEST(ServiceOperation, DescribeShowsArgumentsButNeverSecretsOrRecordContents) {
    EXPECT_EQ(ServerServiceOps::Login::Describe({"bob", "hunter2"}), "Login(username=\"bob\", password=***)");
    EXPECT_EQ(ServerServiceOps::CreateAccount::Describe({"bob", "hunter2"}), "CreateAccount(username=\"bob\", password=***)");
    EXPECT_EQ(ClientServiceOps::ReplyLogin::Describe({Vantor::Quillan::LoginResult::Success, "session-token"}),
              "ReplyLogin(result=Success, sessionId=***)");
    EXPECT_EQ(ServerServiceOps::BuyItem::Describe({ItemType::Gift, "rose", false}),
              "BuyItem(itemType=Gift, itemID=\"rose\", isViewAds=False)");
    EXPECT_EQ(ServerServiceOps::GetMoreReward::Describe({nullptr, AdCategory::DoubleWelfare}),
              "GetMoreReward(rewardMessage=null, adCategory=DoubleWelfare)");
    EXPECT_EQ(ClientServiceOps::ReplyGetTriggerTutorialState::Describe({4000000000u}),
              "ReplyGetTriggerTutorialState(triggerState=4000000000)");
}

TEST(ServiceOperation, ReadingPastTheEndIsADecodeError) {
    MessageBuffer shortMessage;
    shortMessage.WriteI32(1);
    EXPECT_THROW(ClientServiceOps::ReplyStartNewSection::Arguments::Read(shortMessage), engine::DecodeError);
}

namespace {

// Writes the request with a value in each argument and reads it back, as the remote server will;
// 1 when it could. (The answers go through the client hub's handlers in ClientServiceTest.)
template <class Op>
int ExpectReadsBackAsWritten() {
    using Samples = testsupport::Samples<Op>;
    if constexpr (!Samples::Available) {
        return 0;
    } else {
        SCOPED_TRACE(Op::OperationName);
        const auto values = Samples::MakeValues();
        MessageBuffer message;
        std::apply([&message](const auto&... value) { Op::WriteMessage(message, value...); }, values);
        EXPECT_EQ(message.ReadU16(), static_cast<std::uint16_t>(Op::MsgType));
        EXPECT_EQ(Samples::ShowValues(Op::Arguments::Read(message)), Samples::ShowValues(values));
        EXPECT_EQ(message.RemainingBits(), 0u);
        return 1;
    }
}

}  // namespace

TEST(ServiceOperation, EveryRequestReadsBackAsWritten) {
    int requests = 0;
#define QUILLAN_READ_BACK_REQUEST(Name, Id, ...) requests += ExpectReadsBackAsWritten<ServerServiceOps::Name>();
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_READ_BACK_REQUEST)
#undef QUILLAN_READ_BACK_REQUEST
    EXPECT_EQ(requests, 43);
}
