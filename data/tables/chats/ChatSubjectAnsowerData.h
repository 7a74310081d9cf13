/*
 * Builds an answer row that refers to its question by id and carries its own speaker, weight and
 * story binding.
 */
#pragma once
// ChatSubjectAnsowerData: an answer to a subject question.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/chats/EAddNewType.h"
#include "data/tables/chats/ESuitSectionType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ChapterSectionTitle is one text for two uses, and SectionType tells them apart: 1 (Chapter)
// makes it a chapter title, 2 (Section) a section title, and 0 (None) binds the row to neither.
#define QUILLAN_CHAT_SUBJECT_ANSOWER_DATA_MEMBERS(X) \
    X(Field, AnsowerId,           std::optional<std::string>) \
    X(Field, QuestionId,          std::optional<std::string>) \
    X(Field, NPCType,             ::Vantor::Quillan::ENPCType) \
    X(Field, Title,               std::optional<std::string>) \
    X(Field, Weight,              float) \
    X(Field, AddNewType,          ::Vantor::Quillan::EAddNewType) \
    X(Field, SectionType,         ::Vantor::Quillan::ESuitSectionType) \
    X(Field, ChapterSectionTitle, std::optional<std::string>)

class ChatSubjectAnsowerData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ChatSubjectAnsowerData, engine::Object, QUILLAN_CHAT_SUBJECT_ANSOWER_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
