#pragma once
// The position in the pet's touch chats, nested in the player record: the section whose chats
// are cycled, the next one, and how often the list was run through.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_TOUCH_PET_CHAT_MESSAGE(X)                     \
    X(Field, SectionID, 0, Json, std::optional<std::string>)  \
    X(Field, Index, 1, Json, int32_t)                         \
    X(Field, LoopCount, 2, Json, int32_t)

class TouchPetChatMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(TouchPetChatMessage, QUILLAN_TOUCH_PET_CHAT_MESSAGE)
};

}  // namespace Vantor::Quillan
