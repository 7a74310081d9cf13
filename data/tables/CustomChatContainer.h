#pragma once
// CustomChatContainer: the root record of the table "Common/CustomChatData": free-text chat by subject.

#include <cstdint>
#include <memory>

#include "data/tables/BoringChatData.h"
#include "data/tables/ChatSubjectAnsowerData.h"
#include "data/tables/ChatSubjectQuestionData.h"
#include "data/tables/ChatSujectData.h"
#include "data/tables/CustomChatData.h"
#include "data/tables/NotSearchChatData.h"
#include "data/tables/SearchWordsData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_CUSTOM_CHAT_CONTAINER_MEMBERS(X) \
    X(List, ChatSujects,    engine::List<std::shared_ptr<::Vantor::Quillan::ChatSujectData>>) \
    X(List, SearchWords,    engine::List<std::shared_ptr<::Vantor::Quillan::SearchWordsData>>) \
    X(List, CustomChats,    engine::List<std::shared_ptr<::Vantor::Quillan::CustomChatData>>) \
    X(List, NotSearchChats, engine::List<std::shared_ptr<::Vantor::Quillan::NotSearchChatData>>) \
    X(List, BoringChats,    engine::List<std::shared_ptr<::Vantor::Quillan::BoringChatData>>) \
    X(List, Questions,      engine::List<std::shared_ptr<::Vantor::Quillan::ChatSubjectQuestionData>>) \
    X(List, Ansowers,       engine::List<std::shared_ptr<::Vantor::Quillan::ChatSubjectAnsowerData>>)

class CustomChatContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(CustomChatContainer, engine::Object, QUILLAN_CUSTOM_CHAT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
