/*
 * Gathers seven lists of shared records side by side in one object. Questions do not contain their
 * answers: the two lists are joined through the QuestionId text on both sides.
 */
#pragma once
// CustomChatContainer: the root record of the table "Common/CustomChatData": free-text chat by subject.

#include <cstdint>
#include <memory>

#include "data/tables/chats/BoringChatData.h"
#include "data/tables/chats/ChatSubjectAnsowerData.h"
#include "data/tables/chats/ChatSubjectQuestionData.h"
#include "data/tables/chats/ChatSujectData.h"
#include "data/tables/chats/CustomChatData.h"
#include "data/tables/chats/NotSearchChatData.h"
#include "data/tables/chats/SearchWordsData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// NotSearchChats and BoringChats hold rows with the same members, but their element types are
// unrelated, so a pointer from one list does not convert to the other's. A comment written with
// two slashes inside this macro would swallow the entries below it, because the backslashes join
// the lines before comments are removed.
#define QUILLAN_CUSTOM_CHAT_CONTAINER_MEMBERS(X) \
    X(OptionalList, ChatSujects,    engine::List<std::shared_ptr<::Vantor::Quillan::ChatSujectData>>) \
    X(OptionalList, SearchWords,    engine::List<std::shared_ptr<::Vantor::Quillan::SearchWordsData>>) \
    X(OptionalList, CustomChats,    engine::List<std::shared_ptr<::Vantor::Quillan::CustomChatData>>) \
    X(OptionalList, NotSearchChats, engine::List<std::shared_ptr<::Vantor::Quillan::NotSearchChatData>>) \
    X(OptionalList, BoringChats,    engine::List<std::shared_ptr<::Vantor::Quillan::BoringChatData>>) \
    X(OptionalList, Questions,      engine::List<std::shared_ptr<::Vantor::Quillan::ChatSubjectQuestionData>>) \
    X(OptionalList, Ansowers,       engine::List<std::shared_ptr<::Vantor::Quillan::ChatSubjectAnsowerData>>)

class CustomChatContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(CustomChatContainer, engine::Object, QUILLAN_CUSTOM_CHAT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
