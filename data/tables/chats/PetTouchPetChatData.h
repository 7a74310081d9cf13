#pragma once
// PetTouchPetChatData: a chat of the pet when it is touched, unlocked by a section.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PET_TOUCH_PET_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,            std::optional<std::string>) \
    X(Field, Title,         std::optional<std::string>) \
    X(Field, Index,         int32_t) \
    X(Field, UnlockSection, std::optional<std::string>)

class PetTouchPetChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(PetTouchPetChatData, engine::Object, QUILLAN_PET_TOUCH_PET_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
