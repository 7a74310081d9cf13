#pragma once
// SubjectData: a learning subject and its icons.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/activities/BookAgeType.h"
#include "data/tables/activities/SubjectType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SUBJECT_DATA_MEMBERS(X) \
    X(Field, SubjectName,    std::optional<std::string>) \
    X(Field, SubjectType,    ::Vantor::Quillan::SubjectType) \
    X(Field, AgeType,        ::Vantor::Quillan::BookAgeType) \
    X(Field, SelectedIcon,   std::optional<std::string>) \
    X(Field, UnSelectedIcon, std::optional<std::string>)

class SubjectData final : public engine::Object {
    QUILLAN_TABLE_RECORD(SubjectData, engine::Object, QUILLAN_SUBJECT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
