#pragma once
// One learning book of the state, under its book id. FavorChatTitle (the learning chats that
// already granted favour) lives in the server document and the save only: it never travels.

#include <cstdint>
#include <optional>
#include <string>

#include "data/documents/EBookLearenState.h"
#include "engine/core/List.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_BOOK_MESSAGE(X)                                         \
    X(Field, Name, 0, Json, std::optional<std::string>)                 \
    X(Field, StartTime, 1, Json, engine::DateTime)                      \
    X(Field, EndTime, 2, Json, engine::DateTime)                        \
    X(Field, LearnState, 3, Json, ::Vantor::Quillan::EBookLearenState)  \
    X(Field, Proficiency, 4, Json, float)                               \
    X(Field, LearnTimes, 5, Json, int32_t)                              \
    X(Field, ChatIndex, 6, Json, int32_t)                               \
    X(List, FavorChatTitle, NoWire, Json, engine::List<std::string>)

class BookMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(BookMessage, QUILLAN_BOOK_MESSAGE)
};

}  // namespace Vantor::Quillan
