#pragma once
// The requests of the account, mail and cloud protocol, in the order of their message type
// enumeration: the table from which IServerNetworkService, ServerNetworkServiceMsgType and the
// proxy are generated (the shape is ServiceOperation.h's). An entry is OP(...) when the interface
// declares it and PROXY_ONLY(...) when only the proxy sends it; expand the table with the same
// macro twice to take them all. Several names are the game's requests too, with the same
// identifier and another payload.
//
// The credentials travel inside AccountArgs and ReconnectArgs, sent as objects, whose contents a
// log line never shows.

#include <cstdint>
#include <string>

#include "data/common/LadderTournamentGroup.h"
#include "services/client/AccountArgs.h"
#include "services/client/PlatformInfo.h"
#include "services/client/ReconnectArgs.h"
#include "services/client/ServiceArgument.h"
#include "services/client/ServiceMailMessage.h"
#include "services/save/CloudDocumentPackage.h"
#include "services/save/CloudPatchPackage.h"

#define QUILLAN_SERVER_NETWORK_SERVICE_OPERATIONS(OP, PROXY_ONLY)                                       \
    OP(CreateAccount,          3795, (Record<AccountArgs>, args))                                       \
    OP(Login,                 47378, (Record<AccountArgs>, args))                                       \
    OP(Logout,                56275)                                                                    \
    OP(Reconnect,             50356, (Record<ReconnectArgs>, args))                                     \
    OP(GetServerVersion,       8152)                                                                    \
    OP(SetUsername,           24157, (std::string, username))                                           \
    OP(SetUserIcon,           36278, (std::string, icon))                                               \
    OP(SetPlayerLevel,        27444, (int32_t, level))                                                  \
    OP(SetDeviceToken,        29208, (std::string, deviceToken))                                         \
    OP(SetPlatformInfo,        5729, (Record<PlatformInfo>, info))                                      \
    OP(GetAccountData,        49181)                                                                    \
    OP(GetGameStateData,      49799)                                                                    \
    OP(GetMailboxData,        16075)                                                                    \
    OP(GetSocialData,         50008)                                                                    \
    OP(ReadMail,              38304, (int32_t, mailID))                                                 \
    OP(ClaimMailReward,       11975, (int32_t, mailID))                                                 \
    PROXY_ONLY(StartLadderTournament, 13395)                                                            \
    OP(GetLadderRank,         35230)                                                                    \
    PROXY_ONLY(GetLadderLeaderboard, 16623, (LadderTournamentGroup, group), (int64_t, start),           \
               (int64_t, end))                                                                          \
    OP(GetNoticeboard,         3955)                                                                    \
    OP(SendServiceMail,       11426, (Record<ServiceMailMessage>, mail))                                \
    OP(GetPopup,              54145)                                                                    \
    OP(DownloadCloudDocument,  1810)                                                                    \
    OP(UploadCloudDocument,   16464, (Record<CloudDocumentPackage>, package))                           \
    OP(SyncCloudDocument,      2737, (Record<CloudPatchPackage>, args))

// Every entry, proxy-only ones included, as OP.
#define QUILLAN_SERVER_NETWORK_ALL_OPERATIONS(OP) QUILLAN_SERVER_NETWORK_SERVICE_OPERATIONS(OP, OP)
// The interface's entries only.
#define QUILLAN_SERVER_NETWORK_INTERFACE_OPERATIONS(OP) QUILLAN_SERVER_NETWORK_SERVICE_OPERATIONS(OP, QUILLAN_SKIP_OPERATION)
#define QUILLAN_SKIP_OPERATION(...)
