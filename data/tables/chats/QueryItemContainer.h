/*
 * Wraps a single list of shared question-and-answer records in one object.
 */
#pragma once
// QueryItemContainer: the root record of the table "Common/QueryData".

#include <cstdint>
#include <memory>

#include "data/tables/chats/QueryData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// The rows form a list and not a map, so its type does not stop two of them from having the same
// Name.
#define QUILLAN_QUERY_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, QueryDatas, engine::List<std::shared_ptr<::Vantor::Quillan::QueryData>>)

class QueryItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(QueryItemContainer, engine::Object, QUILLAN_QUERY_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
