#pragma once
// Note: a note of a day; no table holds it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NOTE_MEMBERS(X) \
    X(Field, date,     std::optional<std::string>) \
    X(Field, index,    int32_t) \
    X(Field, content,  std::optional<std::string>) \
    X(Field, isDelete, bool)

class Note final : public engine::Object {
    QUILLAN_TABLE_RECORD(Note, engine::Object, QUILLAN_NOTE_MEMBERS)
};

}  // namespace Vantor::Quillan
