/*
 * Holds the request list as a macro that produces nothing until it is given another macro, OP,
 * which it applies to each entry in turn. A user defines OP, expands the table and undefines OP
 * again; IServerService does so once for its pure virtual methods and once for the descriptors,
 * and the proxy once for its overrides and once for their bodies. An entry added here therefore
 * reaches the interface, the enumeration and the proxy together, and another class that implements
 * the interface stays abstract until it overrides the new request. The includes supply the
 * argument kinds, which the entries name without a namespace.
 */
#pragma once
// The requests of the game, in declaration order: the table from which IServerService, its
// message types, the request queue and the remote proxy are generated (the shape is
// ServiceOperation.h's). Every request returns nothing; its answers come back through the client
// hub. Names bind letter for letter, `BuyCloths` included: the identifier is the checksum of the
// name.

#include <cstdint>
#include <string>

#include "data/common/ActiveState.h"
#include "data/common/AdCategory.h"
#include "data/common/CurrencyType.h"
#include "data/common/DailyChatType.h"
#include "data/common/EChatSubject.h"
#include "data/common/ENPCType.h"
#include "data/common/ItemType.h"
#include "data/story/Node.h"
#include "data/tables/chats/ESwipeType.h"
#include "data/tables/chats/ETouchType.h"
#include "data/tables/story/NPCTrackAction.h"
#include "engine/time/DateTime.h"
#include "services/client/RewardReplyMessage.h"
#include "services/client/ServiceArgument.h"
#include "services/client/StyleListMessage.h"

// An entry is a wire contract: its name fixes the identifier, and its kinds and their order fix
// the bytes that follow, so both ends need the same entry. UpdateCurrencyNum, for example, sends
// 16870 in 16 bits, then the enumeration and num in 32 bits each, 80 bits in all. Logout has no
// arguments and sends its 16 bits alone. Argument names are not sent; they serve as parameter
// names and in log text. Keep SecretText on passwords: std::string would send the same bytes but
// show the value in Describe. Names must be unique, since each becomes an enumerator and a
// descriptor.
#define QUILLAN_SERVER_SERVICE_OPERATIONS(OP)                                                                          \
    OP(CreateAccount,            3795, (std::string, username), (SecretText, password))                                \
    OP(Login,                   47378, (std::string, username), (SecretText, password))                                \
    OP(Logout,                  56275)                                                                                 \
    OP(SetUsername,             24157, (std::string, username))                                                        \
    OP(SetUserIcon,             36278, (std::string, icon))                                                            \
    OP(GetPlayerData,           41605)                                                                                 \
    OP(GetInventoryData,        18886)                                                                                 \
    OP(GetStateData,            24355)                                                                                 \
    OP(BuyShopItem,             20507, (std::string, id))                                                              \
    OP(BuyItem,                 20552, (ItemType, itemType), (std::string, itemID), (bool, isViewAds))                 \
    OP(GetViewAdCountDown,      12624)                                                                                 \
    OP(ViewAd,                  21199, (AdCategory, category))                                                         \
    OP(SaveNote,                44978, (std::string, date), (std::string, content))                                    \
    OP(UpdateActiveState,       57655, (ActiveState, activeState), (std::string, activeName))                          \
    OP(SaveCurrentNode,         23227, (Record<Node>, node))                                                           \
    OP(LoadNewSection,          59445, (std::string, titleName))                                                       \
    OP(UpdateCurrencyNum,       16870, (CurrencyType, currencyType), (int32_t, num))                                   \
    OP(AddItem,                  5012, (ItemType, itemType), (std::string, id))                                        \
    OP(SaveIndexEditorNote,     13081, (std::string, date), (int32_t, index), (std::string, content),                  \
       (bool, isPlayer))                                                                                               \
    OP(DeleteNote,              35425, (std::string, date), (int32_t, index), (bool, needDelete))                      \
    OP(LoadTouchActionChat,     14829, (std::string, touchPartName), (ETouchType, touchType))                          \
    OP(UnlockNewSection,        39116)                                                                                 \
    OP(SaveWeather,             60023, (std::string, weather))                                                         \
    OP(LoadDailyChat,           42711, (ENPCType, npcType), (DailyChatType, chatType))                                 \
    OP(LoadBgInfoChat,          49480)                                                                                 \
    OP(LoadNPCTrackChat,         9030, (NPCTrackAction, trackAction), (ENPCType, npcType))                             \
    OP(ClaimActiveReward,        9126, (ActiveState, activeState), (std::string, activeName))                          \
    OP(SpeedUpActiveByAD,       52322, (ActiveState, activeState), (std::string, activeName))                          \
    OP(GetMoreReward,           17953, (Record<RewardReplyMessage>, rewardMessage), (AdCategory, adCategory))          \
    OP(LoadCDTimeChat,           6843)                                                                                 \
    OP(BuyCloths,               44714, (Record<StyleListMessage>, stylesMessage))                                      \
    OP(ChangeCloths,            23224, (Record<StyleListMessage>, stylesMessage))                                      \
    OP(GetGift,                 54625)                                                                                 \
    OP(LoadLearnChat,           59471)                                                                                 \
    OP(DailySign,               50115)                                                                                 \
    OP(DrawReward,              56273)                                                                                 \
    OP(LoadSwipeActionChat,     10339, (ESwipeType, swipeType))                                                        \
    OP(LoadClickPetChat,        55884, (ENPCType, chatNpcType))                                                        \
    OP(LoadCustomChat,          22412, (ENPCType, chatNpcType), (EChatSubject, chatSubject), (std::string, word))      \
    OP(SetTriggerTutorialState, 42097, (uint32_t, triggerState))                                                       \
    OP(GetTriggerTutorialState, 23438)                                                                                 \
    OP(SavePlayerSettingInfo,   19566, (std::string, name), (std::string, date), (std::string, identity),              \
       (engine::DateTime, newActiveTime))                                                                              \
    OP(ReduceWelfareCD,         44201)

