/*
 * Builds a weighted chat row for one speaker, with an optional tie to the story.
 */
#pragma once
// PetTouchLeadChatData: a chat of the lead when the pet is touched.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/chats/ESuitSectionType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Section and chapter titles have a member each, unlike ChatSubjectAnsowerData, which keeps one
// text for both. SectionType names the binding: 1 is Chapter, 2 is Section, and 0 is neither.
#define QUILLAN_PET_TOUCH_LEAD_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, NPC,          ::Vantor::Quillan::ENPCType) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, Weight,       float) \
    X(Field, SectionType,  ::Vantor::Quillan::ESuitSectionType) \
    X(Field, SectionTitle, std::optional<std::string>) \
    X(Field, ChapterTitle, std::optional<std::string>)

class PetTouchLeadChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(PetTouchLeadChatData, engine::Object, QUILLAN_PET_TOUCH_LEAD_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
