/*
 * Pins the numeric identifiers of the account messages. Tables written out by hand are compared,
 * entry by entry, with the enumerators that the type information reports, and some names used by
 * both the account and the game contracts are checked for equal numbers. The numbers select the
 * handler for a message, so changing one on a single side would break the exchange.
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

// Expected name and number of one enumerator. The id is 64 bits wide, like the numbers gathered in
// distinct, while the listed values fit the 16 bits with which the service tests send them.
struct Published {
    std::string_view name;
    std::int64_t id;
};

// In enumeration order: the ladder's two proxy-only requests sit among the interface's.
constexpr Published kRequests[] = {
    {"CreateAccount", 3795}, {"Login", 47378}, {"Logout", 56275}, {"Reconnect", 50356},
    {"GetServerVersion", 8152}, {"SetUsername", 24157}, {"SetUserIcon", 36278}, {"SetPlayerLevel", 27444},
    {"SetDeviceToken", 29208}, {"SetPlatformInfo", 5729}, {"GetAccountData", 49181},
    {"GetGameStateData", 49799}, {"GetMailboxData", 16075}, {"GetSocialData", 50008}, {"ReadMail", 38304},
    {"ClaimMailReward", 11975}, {"StartLadderTournament", 13395}, {"GetLadderRank", 35230},
    {"GetLadderLeaderboard", 16623}, {"GetNoticeboard", 3955}, {"SendServiceMail", 11426},
    {"GetPopup", 54145}, {"DownloadCloudDocument", 1810}, {"UploadCloudDocument", 16464},
    {"SyncCloudDocument", 2737},
};
// Twenty entries, as many as the handlers ClientNetworkService registers; a new answer has to be
// entered at its place in the enumeration.
constexpr Published kAnswers[] = {
    {"ReplyCreateAccount", 39017}, {"ReplyLogin", 60295}, {"ReplyLogout", 46145}, {"ReplyReconnect", 55608},
    {"ReplyGetServerVersion", 23190}, {"ReplySetUsername", 38905}, {"ReplySetUserIcon", 17426},
    {"ReplySetPlayerLevel", 55331}, {"ReplySetDeviceToken", 49423}, {"ReplySetPlatformInfo", 6290},
    {"PushAccountData", 47000}, {"PushGameStateData", 29861}, {"PushMailboxData", 18766},
    {"PushSocialData", 18156}, {"PushSystemEvent", 58754}, {"ReplyReadMail", 55693},
    {"ReplySendServiceMail", 8785}, {"ReplyDownloadCloudDocument", 1391}, {"ReplyUploadCloudDocument", 50946},
    {"ReplySyncCloudDocument", 15988},
};
constexpr Published kAdmin[] = {{"AdminRPC0", 13126}, {"AdminRPC1", 62343}, {"AdminRPC2", 62151}};

template <class MsgType>
void ExpectPublished(std::span<const Published> published) {
    // Both lists are walked by index, so order counts as much as content: swapping two enumerators
    // fails even when their numbers stay right.
    const auto enumerators = engine::TypeOf<MsgType>().Enumerators();
    // Has to stop the function, since with too few published entries the loop would read past
    // their end. The return leaves only this helper, so the caller goes on to the next
    // enumeration.
    ASSERT_EQ(enumerators.size(), published.size());
    std::set<std::int64_t> distinct;
    for (std::size_t i = 0; i < enumerators.size(); ++i) {
        SCOPED_TRACE(published[i].name);
        EXPECT_EQ(enumerators[i].name, published[i].name);
        EXPECT_EQ(enumerators[i].number, published[i].id);
        distinct.insert(enumerators[i].number);
    }
    // Two names with one number would shrink the set below the enumerator count. Numbers are
    // compared within one enumeration, not between them.
    EXPECT_EQ(distinct.size(), enumerators.size());
}

}  // namespace

TEST(AccountMsgType, EachEnumerationNamesItsOperationsInOrderWithTheirPublishedIdentifiers) {
    ExpectPublished<Vantor::Quillan::ServerNetworkServiceMsgType>(kRequests);
    ExpectPublished<Vantor::Quillan::ClientNetworkServiceMsgType>(kAnswers);
    ExpectPublished<Vantor::Quillan::ServerNetworkAdminServiceMsgType>(kAdmin);
}

// The names both contracts use carry one identifier, whatever their payloads.
TEST(AccountMsgType, NamesSharedWithTheGameContractsShareTheirIdentifiers) {
    using namespace Vantor::Quillan;
    // The enumerations are distinct types, so the values are cast to int for the comparison.
    EXPECT_EQ(static_cast<int>(ServerNetworkServiceMsgType::CreateAccount), static_cast<int>(ServerServiceMsgType::CreateAccount));
    EXPECT_EQ(static_cast<int>(ServerNetworkServiceMsgType::SetUserIcon), static_cast<int>(ServerServiceMsgType::SetUserIcon));
    EXPECT_EQ(static_cast<int>(ClientNetworkServiceMsgType::ReplyLogin), static_cast<int>(ClientServiceMsgType::ReplyLogin));
    EXPECT_EQ(static_cast<int>(ClientNetworkServiceMsgType::ReplySetUserIcon),
              static_cast<int>(ClientServiceMsgType::ReplySetUserIcon));
}
