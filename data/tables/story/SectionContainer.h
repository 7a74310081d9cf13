/*
 * Declares one root for the whole story table, with each kind of record in a list of its own type.
 * Chapters and sections lie side by side and are not nested; both carry a ChapterIndex, a plain
 * number that readers can match. The chat kinds stay in separate lists too, so code that needs all
 * chats has to visit several.
 */
#pragma once
// SectionContainer: the root record of the table "Common/SectionData": story chapters, sections and their chats.

#include <cstdint>
#include <memory>

#include "data/tables/chats/BgInfoChatData.h"
#include "data/tables/chats/CDTimeChatData.h"
#include "data/tables/story/ChapterData.h"
#include "data/tables/chats/NPCAppearLeaveChatData.h"
#include "data/tables/chats/PetTouchLeadChatData.h"
#include "data/tables/chats/PetTouchPetChatData.h"
#include "data/tables/story/SectionData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// A new kind of chat needs its type declared above as well as a row here. Keep the backslash on
// each row but the last, or the list ends early.
#define QUILLAN_SECTION_CONTAINER_MEMBERS(X) \
    X(OptionalList, Chapters,            engine::List<std::shared_ptr<::Vantor::Quillan::ChapterData>>) \
    X(OptionalList, Sections,            engine::List<std::shared_ptr<::Vantor::Quillan::SectionData>>) \
    X(OptionalList, CDTimeChats,         engine::List<std::shared_ptr<::Vantor::Quillan::CDTimeChatData>>) \
    X(OptionalList, BgInfoChats,         engine::List<std::shared_ptr<::Vantor::Quillan::BgInfoChatData>>) \
    X(OptionalList, NPCAppearLeaveChats, engine::List<std::shared_ptr<::Vantor::Quillan::NPCAppearLeaveChatData>>) \
    X(OptionalList, PetTouchLeadChats,   engine::List<std::shared_ptr<::Vantor::Quillan::PetTouchLeadChatData>>) \
    X(OptionalList, PetTouchPetChats,    engine::List<std::shared_ptr<::Vantor::Quillan::PetTouchPetChatData>>)

class SectionContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(SectionContainer, engine::Object, QUILLAN_SECTION_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
