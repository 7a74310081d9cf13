/*
 * Declares a record that ties a grade to two optional strings.
 */
#pragma once
// CharacterGradeItemData: the look of an avatar grade.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/wardrobe/CharacterGrade.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The record macro takes this list by name, so a member added here needs no second declaration in
// the class body; each optional string can be absent as well as empty.
#define QUILLAN_CHARACTER_GRADE_ITEM_DATA_MEMBERS(X) \
    X(Field, Grade,      ::Vantor::Quillan::CharacterGrade) \
    X(Field, ItemName,   std::optional<std::string>) \
    X(Field, ItemBgName, std::optional<std::string>)

class CharacterGradeItemData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CharacterGradeItemData, engine::Object, QUILLAN_CHARACTER_GRADE_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
