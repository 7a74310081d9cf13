#pragma once
// The daily state of one companion, nested twice in the player record (NpcAction for the lead,
// PetAction for the pet). The same class serves the server document and the client copy, so its
// two dictionaries are observable: the wardrobe and clothes views follow PartCloths.
//
// StoryIndexDic: per outing kind (a GoOutType name) the position of the last outing story told,
// -1 before the first. PartCloths: per clothing slot (a PartType name) the style worn. The JSON
// form lists PartCloths first; the change set sends StoryIndexDic first.

#include <cstdint>
#include <string>

#include "data/common/GoOutType.h"
#include "data/documents/NPCActionState.h"
#include "engine/time/DateTime.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NPC_ACTION_MESSAGE(X)                                                    \
    X(Field, ActionState, 0, Json, ::Vantor::Quillan::NPCActionState)                    \
    X(Field, IsGreetChat, 1, Json, bool)                                                 \
    X(Field, IsWeatherChat, 2, Json, bool)                                               \
    X(Field, IsCongratulateChat, 3, Json, bool)                                          \
    X(Field, StartActiveTime, 4, Json, engine::DateTime)                                 \
    X(Field, NextTimeCanChat, 5, Json, engine::DateTime)                                 \
    X(Field, CurFavoraty, 6, Json, int32_t)                                              \
    X(Field, FavoratyCap, 7, Json, int32_t)                                              \
    X(Field, CurMemory, 8, Json, int32_t)                                                \
    X(Field, MemoryCap, 9, Json, int32_t)                                                \
    X(Field, TypeStory, 10, Json, ::Vantor::Quillan::GoOutType)                          \
    X(Dictionary, PartCloths, 1, Json, Vantor::ObservableDictionary<std::string, std::string>) \
    X(Dictionary, StoryIndexDic, 0, Json, Vantor::ObservableDictionary<std::string, int32_t>)

class NPCActionMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(NPCActionMessage, QUILLAN_NPC_ACTION_MESSAGE)
};

}  // namespace Vantor::Quillan
