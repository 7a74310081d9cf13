/*
 * Keeps the answers of the game service in one macro table, which generates nothing until a
 * consumer passes its own macro as OP. ClientServiceMsgType.h turns each row into an identifier,
 * ClientService.h into an event field and its hub members, and ClientService.cpp into a handler
 * registration. Adding, renaming or removing a row therefore changes all of these together. The
 * data and message headers are included here so that the argument types are known wherever the
 * table is expanded.
 */
#pragma once
// The replies and pushes of the game (IClientService), in declaration order: the table from which
// the client hub's events, raise methods and network handlers and the reply message types are
// generated (the shape is ServiceOperation.h's). No class implements the list as such: the hub
// turns each operation into an event. Names bind letter for letter, `ReplyUpdateAcitiveState`
// included: the identifier is the checksum of the name.
//
// The session id of `ReplyLogin` is a token, so logs mask it (SecretText). Record arguments may
// be null: the daily reset answers `ReplyClaimDailyReward` with `SignBroken` and no record.
// Nothing raises `NotifyError`, the account replies but
// `ReplyCreateAccount`, `ReplyLogin` and `ReplyLogout`, the item, character, level, revive,
// lottery box and tutorial state and flag replies, `ReplyClaimDailyMission`,
// `ReplyClaimPlayerLevelReward`, `ReplyUpdateStyleList` and `ReplyUpdateNoteContent`; they stay,
// with their identifiers, because the order and the remote protocol include them.

#include <cstdint>
#include <string>

#include "data/common/AccountResult.h"
#include "data/common/ActiveState.h"
#include "data/common/BuyResult.h"
#include "data/common/CurrencyType.h"
#include "data/common/DailyRewardResult.h"
#include "data/common/EChatLoadResult.h"
#include "data/common/ENPCType.h"
#include "data/common/ETimeRange.h"
#include "data/common/EWelfareResult.h"
#include "data/common/GachaboxResult.h"
#include "data/common/InventoryResult.h"
#include "data/common/ItemType.h"
#include "data/common/LevelResult.h"
#include "data/common/LoginResult.h"
#include "data/common/MissionResult.h"
#include "data/common/Result.h"
#include "data/common/ReviveResult.h"
#include "data/common/SelectionResult.h"
#include "data/common/ServerError.h"
#include "data/common/TutorialResult.h"
#include "data/common/ViewAdResult.h"
#include "services/client/FreeGachaboxCountdownMessage.h"
#include "services/client/GachaboxReplyMessage.h"
#include "services/client/RewardReplyMessage.h"
#include "services/client/ServiceArgument.h"
#include "services/client/StyleListMessage.h"
#include "services/client/ViewAdReplyMessage.h"

// A row holds the name, the identifier and then (type, name) pairs, whose order is both the order
// read from the message and the order of the subscribers' parameters. Changing it breaks the
// protocol, sometimes silently: ReplyBuyShopItem ends with two strings, id and error, and swapping
// them still compiles but exchanges the texts. ReplyClaimPlayerLevelReward gives the level before
// the result, while ReplyWelfare gives the result first. Rows such as ReplyRegister have no pairs,
// so OP must accept an empty tail. Lines are joined before comments are removed, so a // comment
// inside the table would swallow the rows after it.
#define QUILLAN_CLIENT_SERVICE_OPERATIONS(OP)                                                                          \
    OP(NotifyError,                   12565, (ServerError, error))                                                     \
    OP(ReplyCreateAccount,            39017, (AccountResult, result), (std::string, uid))                              \
    OP(ReplyLogin,                    60295, (LoginResult, result), (SecretText, sessionId))                           \
    OP(ReplyLogout,                   46145, (LoginResult, result))                                                    \
    OP(ReplySetUsername,              38905, (AccountResult, result))                                                  \
    OP(ReplySetUserIcon,              17426, (AccountResult, result))                                                  \
    OP(PushPlayerData,                10033, (ChangeSet, buffer))                                                      \
    OP(PushInventoryData,             65508, (ChangeSet, buffer))                                                      \
    OP(PushStateData,                 27345, (ChangeSet, buffer))                                                      \
    OP(ReplyBuyShopItem,              39359, (InventoryResult, result), (std::string, id), (std::string, error))       \
    OP(ReplyBuyItem,                  64934, (InventoryResult, result), (ItemType, itemType), (std::string, itemID))   \
    OP(ReplySelectCharacter,          18235, (SelectionResult, result), (ItemType, itemType), (std::string, itemID))   \
    OP(ReplyStartStoryLevel,            110, (LevelResult, result))                                                    \
    OP(ReplyEndStoryLevel,             6836, (LevelResult, result))                                                    \
    OP(ReplyStartEndlessLevel,        55678, (LevelResult, result))                                                    \
    OP(ReplyEndEndlessLevel,          29348, (LevelResult, result))                                                    \
    OP(ReplyReviveCharacter,          37337, (ReviveResult, result))                                                   \
    OP(ReplyGetViewAdCountDown,       25252)                                                                           \
    OP(ReplyViewAd,                   15709, (ViewAdResult, result), (Record<ViewAdReplyMessage>, replyMsg))           \
    OP(ReplyOpenGachabox,             10062, (GachaboxResult, result), (Record<GachaboxReplyMessage>, reply))          \
    OP(ReplyGetFreeGachaboxCountdown, 15089, (GachaboxResult, result), (Record<FreeGachaboxCountdownMessage>, reply))  \
    OP(ReplyOpenAdsGachabox,          42693, (GachaboxResult, result), (int32_t, index),                               \
       (Record<GachaboxReplyMessage>, reply))                                                                          \
    OP(ReplyClaimAdsGachaboxReward,   54199, (GachaboxResult, result), (Record<GachaboxReplyMessage>, reply))          \
    OP(ReplySetTutorialState,         19462, (MissionResult, result), (int32_t, state))                                \
    OP(ReplyGetTutorialState,         17161, (int32_t, state))                                                         \
    OP(ReplySetTutorialFlag,          16462, (MissionResult, result), (uint32_t, flag))                                \
    OP(ReplyGetTutorialFlag,          20314, (uint32_t, flag))                                                         \
    OP(ReplyClaimDailyReward,          3026, (DailyRewardResult, result), (Record<RewardReplyMessage>, reply))         \
    OP(ReplyClaimDailyMission,        13159, (MissionResult, result))                                                  \
    OP(ReplyClaimPlayerLevelReward,   20647, (int32_t, newPlayerLevel), (MissionResult, result))                       \
    OP(ReplyUpdateCurrencyNum,        29987, (CurrencyType, currencyType))                                             \
    OP(ReplyClaimBuyItem,              6419, (BuyResult, result))                                                      \
    OP(ReplyUpdateStyleList,          42473)                                                                           \
    OP(ReplyUpdateNoteContent,        27264)                                                                           \
    OP(ReplyUpdateAcitiveState,        5594, (ActiveState, activeState))                                               \
    OP(ReplySaveCurrentNode,          21576, (Result, result))                                                         \
    OP(ReplyStartNewSection,          38507, (EChatLoadResult, loadResult), (ENPCType, type))                          \
    OP(ReplyClaimFillAmount,          61518, (CurrencyType, currencyType))                                             \
    OP(ReplyChangeNPCState,            1963, (ENPCType, npcType), (std::string, npcState))                             \
    OP(ReplyRegister,                 23097)                                                                           \
    OP(ReplyStartChat,                51477, (ENPCType, npcType), (bool, autoSkip))                                    \
    OP(ReplyActiveReward,             15832, (ActiveState, activeState), (std::string, activeName),                    \
       (Record<RewardReplyMessage>, reply))                                                                            \
    OP(ReplyGetMoreReward,            53403, (Record<RewardReplyMessage>, reply))                                      \
    OP(ReplyGetNowGift,               20866, (std::string, giftID))                                                    \
    OP(ReplyBuyCloths,                45862, (Record<StyleListMessage>, stylesMessage))                                \
    OP(ReplyWelfare,                  18938, (EWelfareResult, result), (int32_t, index))                               \
    OP(ReplyDayOrNight,               50274, (ETimeRange, timeRange))                                                  \
    OP(ReplyLoadChatError,            12026, (std::string, message))                                                   \
    OP(ReplyResetLeadActiveTime,      14227, (Result, result))                                                         \
    OP(ReplySetTriggerTutorialState,  13777, (TutorialResult, result), (uint32_t, triggerState))                       \
    OP(ReplyGetTriggerTutorialState,  51758, (uint32_t, triggerState))                                                 \
    OP(ReplySetPlayerInfo,            60336)                                                                           \
    OP(ReplyShowText,                 65374, (std::string, message))                                                   \
    OP(ReplySectionChatBGM,           12992, (std::string, bgmName))

