/*
 * Pins the message identifiers of five service enumerations to tables of names and numbers.
 * ExpectPublished takes an enumeration's members from the engine's type information and compares
 * them with its table place by place: the name, the number, and the number worked out again from
 * the name. A member that is added, renamed, renumbered or moved therefore fails until its table
 * changes too. A message is dispatched by this number, so both ends of a connection have to agree
 * on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string_view>

#include "engine/core/TypeInfo.h"
#include "engine/core/TypeOf.h"
#include "services/account/ClientNetworkServiceMsgType.h"
#include "services/account/ServerNetworkAdminServiceMsgType.h"
#include "services/account/ServerNetworkServiceMsgType.h"
#include "services/client/ClientServiceMsgType.h"
#include "services/client/ServerServiceMsgType.h"

namespace {

// One row of a table. The identifiers are unsigned 16-bit values, up to 65508 here, and would not
// fit a signed 16-bit field.
struct Published {
    std::string_view name;
    std::int64_t id;
};

// The requests and the answers in declaration order, with the identifiers their contracts publish.
constexpr Published kRequests[] = {
    {"CreateAccount", 3795}, {"Login", 47378}, {"Logout", 56275}, {"SetUsername", 24157},
    {"SetUserIcon", 36278}, {"GetPlayerData", 41605}, {"GetInventoryData", 18886}, {"GetStateData", 24355},
    {"BuyShopItem", 20507}, {"BuyItem", 20552}, {"GetViewAdCountDown", 12624}, {"ViewAd", 21199},
    {"SaveNote", 44978}, {"UpdateActiveState", 57655}, {"SaveCurrentNode", 23227}, {"LoadNewSection", 59445},
    {"UpdateCurrencyNum", 16870}, {"AddItem", 5012}, {"SaveIndexEditorNote", 13081}, {"DeleteNote", 35425},
    {"LoadTouchActionChat", 14829}, {"UnlockNewSection", 39116}, {"SaveWeather", 60023},
    {"LoadDailyChat", 42711}, {"LoadBgInfoChat", 49480}, {"LoadNPCTrackChat", 9030},
    {"ClaimActiveReward", 9126}, {"SpeedUpActiveByAD", 52322}, {"GetMoreReward", 17953},
    {"LoadCDTimeChat", 6843}, {"BuyCloths", 44714}, {"ChangeCloths", 23224}, {"GetGift", 54625},
    {"LoadLearnChat", 59471}, {"DailySign", 50115}, {"DrawReward", 56273}, {"LoadSwipeActionChat", 10339},
    {"LoadClickPetChat", 55884}, {"LoadCustomChat", 22412}, {"SetTriggerTutorialState", 42097},
    {"GetTriggerTutorialState", 23438}, {"SavePlayerSettingInfo", 19566}, {"ReduceWelfareCD", 44201},
};
// Rows are matched to the enumerators by position, so their order counts as much as their numbers.
// The spelling counts too: the checksum runs over the letters, so 5594 belongs to
// ReplyUpdateAcitiveState exactly as it is written here.
constexpr Published kAnswers[] = {
    {"NotifyError", 12565}, {"ReplyCreateAccount", 39017}, {"ReplyLogin", 60295}, {"ReplyLogout", 46145},
    {"ReplySetUsername", 38905}, {"ReplySetUserIcon", 17426}, {"PushPlayerData", 10033},
    {"PushInventoryData", 65508}, {"PushStateData", 27345}, {"ReplyBuyShopItem", 39359},
    {"ReplyBuyItem", 64934}, {"ReplySelectCharacter", 18235}, {"ReplyStartStoryLevel", 110},
    {"ReplyEndStoryLevel", 6836}, {"ReplyStartEndlessLevel", 55678}, {"ReplyEndEndlessLevel", 29348},
    {"ReplyReviveCharacter", 37337}, {"ReplyGetViewAdCountDown", 25252}, {"ReplyViewAd", 15709},
    {"ReplyOpenGachabox", 10062}, {"ReplyGetFreeGachaboxCountdown", 15089}, {"ReplyOpenAdsGachabox", 42693},
    {"ReplyClaimAdsGachaboxReward", 54199}, {"ReplySetTutorialState", 19462}, {"ReplyGetTutorialState", 17161},
    {"ReplySetTutorialFlag", 16462}, {"ReplyGetTutorialFlag", 20314}, {"ReplyClaimDailyReward", 3026},
    {"ReplyClaimDailyMission", 13159}, {"ReplyClaimPlayerLevelReward", 20647},
    {"ReplyUpdateCurrencyNum", 29987}, {"ReplyClaimBuyItem", 6419}, {"ReplyUpdateStyleList", 42473},
    {"ReplyUpdateNoteContent", 27264}, {"ReplyUpdateAcitiveState", 5594}, {"ReplySaveCurrentNode", 21576},
    {"ReplyStartNewSection", 38507}, {"ReplyClaimFillAmount", 61518}, {"ReplyChangeNPCState", 1963},
    {"ReplyRegister", 23097}, {"ReplyStartChat", 51477}, {"ReplyActiveReward", 15832},
    {"ReplyGetMoreReward", 53403}, {"ReplyGetNowGift", 20866}, {"ReplyBuyCloths", 45862},
    {"ReplyWelfare", 18938}, {"ReplyDayOrNight", 50274}, {"ReplyLoadChatError", 12026},
    {"ReplyResetLeadActiveTime", 14227}, {"ReplySetTriggerTutorialState", 13777},
    {"ReplyGetTriggerTutorialState", 51758}, {"ReplySetPlayerInfo", 60336}, {"ReplyShowText", 65374},
    {"ReplySectionChatBGM", 12992},
};

// In enumeration order: the ladder's two proxy-only requests sit among the interface's.
constexpr Published kAccountRequests[] = {
    {"CreateAccount", 3795}, {"Login", 47378}, {"Logout", 56275}, {"Reconnect", 50356},
    {"GetServerVersion", 8152}, {"SetUsername", 24157}, {"SetUserIcon", 36278}, {"SetPlayerLevel", 27444},
    {"SetDeviceToken", 29208}, {"SetPlatformInfo", 5729}, {"GetAccountData", 49181},
    {"GetGameStateData", 49799}, {"GetMailboxData", 16075}, {"GetSocialData", 50008}, {"ReadMail", 38304},
    {"ClaimMailReward", 11975}, {"StartLadderTournament", 13395}, {"GetLadderRank", 35230},
    {"GetLadderLeaderboard", 16623}, {"GetNoticeboard", 3955}, {"SendServiceMail", 11426},
    {"GetPopup", 54145}, {"DownloadCloudDocument", 1810}, {"UploadCloudDocument", 16464},
    {"SyncCloudDocument", 2737},
};
// Some names, such as ReplyLogin, are in the game's answers as well, and with the same number,
// 60295, because the number depends on the name alone.
constexpr Published kAccountAnswers[] = {
    {"ReplyCreateAccount", 39017}, {"ReplyLogin", 60295}, {"ReplyLogout", 46145}, {"ReplyReconnect", 55608},
    {"ReplyGetServerVersion", 23190}, {"ReplySetUsername", 38905}, {"ReplySetUserIcon", 17426},
    {"ReplySetPlayerLevel", 55331}, {"ReplySetDeviceToken", 49423}, {"ReplySetPlatformInfo", 6290},
    {"PushAccountData", 47000}, {"PushGameStateData", 29861}, {"PushMailboxData", 18766},
    {"PushSocialData", 18156}, {"PushSystemEvent", 58754}, {"ReplyReadMail", 55693},
    {"ReplySendServiceMail", 8785}, {"ReplyDownloadCloudDocument", 1391}, {"ReplyUploadCloudDocument", 50946},
    {"ReplySyncCloudDocument", 15988},
};
// The final digit is part of the name and goes into the checksum, so AdminRPC0 and AdminRPC1 get
// 13126 and 62343, not neighbouring numbers.
constexpr Published kAdmin[] = {{"AdminRPC0", 13126}, {"AdminRPC1", 62343}, {"AdminRPC2", 62151}};

// The enumeration names the operations in order, each valued its published identifier, which is
// the checksum of its name; no two are equal.
template <class MsgType>
void ExpectPublished(std::span<const Published> published) {
    const auto enumerators = engine::TypeOf<MsgType>().Enumerators();
    // Has to end the function on a mismatch, because the loop uses one index for both lists and
    // would run past the end of a shorter table.
    ASSERT_EQ(enumerators.size(), published.size());
    // Two different names can share a 16-bit checksum, and a dispatch by number could not tell
    // them apart. The set keeps equal numbers once, so with 54 answers and one collision it would
    // hold 53.
    std::set<std::int64_t> distinct;
    for (std::size_t i = 0; i < enumerators.size(); ++i) {
        SCOPED_TRACE(published[i].name);
        // The checks in the loop go on after a failure, so one run reports all wrong rows; two
        // swapped members, for instance, show up at both of their places.
        EXPECT_EQ(enumerators[i].name, published[i].name);
        EXPECT_EQ(enumerators[i].number, published[i].id);
        // Works the number out from the name, so Login has to give 47378. A wrong number entered
        // in both the table and the enumeration would pass the line above but not this one.
        EXPECT_EQ(Vantor::Quillan::Crc16Arc(published[i].name), published[i].id);
        distinct.insert(enumerators[i].number);
    }
    EXPECT_EQ(distinct.size(), enumerators.size());
}

}  // namespace

TEST(ServerServiceMsgType, TheFortyThreeRequestsWithTheirPublishedIdentifiers) {
    // The count is checked apart from the enumeration, so an operation dropped from both the table
    // and the enumeration would still be noticed.
    ASSERT_EQ(std::size(kRequests), 43u);
    ExpectPublished<Vantor::Quillan::ServerServiceMsgType>(kRequests);
}

TEST(ClientServiceMsgType, TheFiftyFourAnswersWithTheirPublishedIdentifiers) {
    // The hub's handler table is expected to hold the same 54 entries, so a new answer changes
    // that test's count as well as this one.
    ASSERT_EQ(std::size(kAnswers), 54u);
    ExpectPublished<Vantor::Quillan::ClientServiceMsgType>(kAnswers);
}

TEST(AccountMsgType, EachEnumerationNamesItsOperationsInOrderWithTheirPublishedIdentifiers) {
    // Each call pairs an enumeration with its own table. A size mismatch ends that call only, and
    // the remaining enumerations are still checked.
    ExpectPublished<Vantor::Quillan::ServerNetworkServiceMsgType>(kAccountRequests);
    ExpectPublished<Vantor::Quillan::ClientNetworkServiceMsgType>(kAccountAnswers);
    ExpectPublished<Vantor::Quillan::ServerNetworkAdminServiceMsgType>(kAdmin);
}

// The names both contracts use carry one identifier, whatever their payloads.
TEST(AccountMsgType, NamesSharedWithTheGameContractsShareTheirIdentifiers) {
    using namespace Vantor::Quillan;
    // The two sides are different enumeration types, so they are compared as integers;
    // CreateAccount is 3795 in both.
    EXPECT_EQ(static_cast<int>(ServerNetworkServiceMsgType::CreateAccount), static_cast<int>(ServerServiceMsgType::CreateAccount));
    EXPECT_EQ(static_cast<int>(ServerNetworkServiceMsgType::SetUserIcon), static_cast<int>(ServerServiceMsgType::SetUserIcon));
    // For a shared name the number alone does not tell which contract a message belongs to.
    EXPECT_EQ(static_cast<int>(ClientNetworkServiceMsgType::ReplyLogin), static_cast<int>(ClientServiceMsgType::ReplyLogin));
    EXPECT_EQ(static_cast<int>(ClientNetworkServiceMsgType::ReplySetUserIcon),
              static_cast<int>(ClientServiceMsgType::ReplySetUserIcon));
}
