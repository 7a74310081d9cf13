#pragma once
// SectionContainer: the root record of the table "Common/SectionData": story chapters, sections and their chats.

#include <cstdint>
#include <memory>

#include "data/tables/BgInfoChatData.h"
#include "data/tables/CDTimeChatData.h"
#include "data/tables/ChapterData.h"
#include "data/tables/NPCAppearLeaveChatData.h"
#include "data/tables/PetTouchLeadChatData.h"
#include "data/tables/PetTouchPetChatData.h"
#include "data/tables/SectionData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SECTION_CONTAINER_MEMBERS(X) \
    X(List, Chapters,            engine::List<std::shared_ptr<::Vantor::Quillan::ChapterData>>) \
    X(List, Sections,            engine::List<std::shared_ptr<::Vantor::Quillan::SectionData>>) \
    X(List, CDTimeChats,         engine::List<std::shared_ptr<::Vantor::Quillan::CDTimeChatData>>) \
    X(List, BgInfoChats,         engine::List<std::shared_ptr<::Vantor::Quillan::BgInfoChatData>>) \
    X(List, NPCAppearLeaveChats, engine::List<std::shared_ptr<::Vantor::Quillan::NPCAppearLeaveChatData>>) \
    X(List, PetTouchLeadChats,   engine::List<std::shared_ptr<::Vantor::Quillan::PetTouchLeadChatData>>) \
    X(List, PetTouchPetChats,    engine::List<std::shared_ptr<::Vantor::Quillan::PetTouchPetChatData>>)

class SectionContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(SectionContainer, engine::Object, QUILLAN_SECTION_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
