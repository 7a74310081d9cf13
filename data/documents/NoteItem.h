#pragma once
// One diary line. Owener (spelt as saves hold it) is the name of an ENoteOwner value.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NOTE_ITEM(X)                                \
    X(Field, Index, 0, Json, int32_t)                       \
    X(Field, Content, 1, Json, std::optional<std::string>)  \
    X(Field, IsDelete, 2, Json, bool)                       \
    X(Field, Owener, 3, Json, std::optional<std::string>)

class NoteItem final : public Vantor::MessageRecord {
    VANTOR_RECORD(NoteItem, QUILLAN_NOTE_ITEM)
};

}  // namespace Vantor::Quillan
