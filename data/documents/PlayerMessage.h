#pragma once
// PlayerMessage: the change-tracked player record. Inside the server's Player document its
// Serialize produces the player delta; as the client copy it applies pushed deltas and its
// PropertyChanged drives the bound widgets. Its member list is also the Player document's: the
// JSON form of "Player.json" and the document's forwarders follow it.
//
// The change set: a 32-bit mask (25 fields), the marked fields in bit order, then the five nested
// records, each its own change set, always. Lingshi and LastLeaveTime travel and are saved, but
// no rule uses them. Text fields start null; a null text travels as the empty text.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ActiveState.h"
#include "data/documents/NPCActionMessage.h"
#include "data/documents/TouchPetChatMessage.h"
#include "data/documents/UnlockGameModelMessage.h"
#include "data/documents/WelfareMessage.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PLAYER_MESSAGE(X)                                                  \
    X(Field, UserID, 0, Json, std::optional<std::string>)                          \
    X(Field, Username, 1, Json, std::optional<std::string>)                        \
    X(Field, UserIcon, 2, Json, std::optional<std::string>)                        \
    X(Field, Gold, 3, Json, int64_t)                                               \
    X(Field, Diamond, 4, Json, int64_t)                                            \
    X(Field, TriggerTutorialState, 5, Json, uint32_t)                              \
    X(Field, LastSignTime, 6, Json, engine::DateTime)                              \
    X(Field, SignDays, 7, Json, int32_t)                                           \
    X(Field, IsBusying, 8, Json, ::Vantor::Quillan::ActiveState)                   \
    X(Field, Favority, 9, Json, int32_t)                                           \
    X(Field, Memory, 10, Json, int32_t)                                            \
    X(Field, Lingshi, 11, Json, int32_t)                                           \
    X(Field, Name, 12, Json, std::optional<std::string>)                           \
    X(Field, Birthday, 13, Json, std::optional<std::string>)                       \
    X(Field, CurrentNode, 14, Json, int32_t)                                       \
    X(Field, NextNode, 15, Json, int32_t)                                          \
    X(Field, FirstName, 16, Json, std::optional<std::string>)                      \
    X(Field, LastName, 17, Json, std::optional<std::string>)                       \
    X(Field, Identity, 18, Json, std::optional<std::string>)                       \
    X(Field, Weather, 19, Json, std::optional<std::string>)                        \
    X(Field, CurrentSection, 20, Json, std::optional<std::string>)                 \
    X(Field, LastLeaveTime, 21, Json, engine::DateTime)                            \
    X(Field, LastUnlockSection, 22, Json, std::optional<std::string>)              \
    X(Field, BgInfoIndex, 23, Json, int32_t)                                       \
    X(Field, FirstRegisterTime, 24, Json, engine::DateTime)                        \
    X(Record, NpcAction, 0, Json, ::Vantor::Quillan::NPCActionMessage)             \
    X(Record, PetAction, 1, Json, ::Vantor::Quillan::NPCActionMessage)             \
    X(Record, WelfareInfo, 2, Json, ::Vantor::Quillan::WelfareMessage)             \
    X(Record, UnlockGameModel, 3, Json, ::Vantor::Quillan::UnlockGameModelMessage) \
    X(Record, TouchPetChatInfo, 4, Json, ::Vantor::Quillan::TouchPetChatMessage)

class PlayerMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(PlayerMessage, QUILLAN_PLAYER_MESSAGE)
};

}  // namespace Vantor::Quillan
