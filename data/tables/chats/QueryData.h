#pragma once
// QueryData: a question by name and its answer.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_QUERY_DATA_MEMBERS(X) \
    X(Field, Name,   std::optional<std::string>) \
    X(Field, Answer, std::optional<std::string>)

class QueryData final : public engine::Object {
    QUILLAN_TABLE_RECORD(QueryData, engine::Object, QUILLAN_QUERY_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
