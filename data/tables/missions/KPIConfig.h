/*
 * Declares the record that ties a counter type to its update operation, comparison and category.
 * The class body is a single macro call, so its members are edited in the list above the class.
 */
#pragma once
// KPIConfig: how one counter is kept and compared.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/missions/KPICategory.h"
#include "data/tables/missions/KPICompleteFunction.h"
#include "data/tables/missions/KPIValueOperation.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Each row is a kind, a member name and a type. Type and RelatedType share one enum, so a counter
// refers to another by value and not by pointer.
#define QUILLAN_KPI_CONFIG_MEMBERS(X) \
    X(Field, Type,        ::Vantor::Quillan::KPIType) \
    X(Field, Operation,   ::Vantor::Quillan::KPIValueOperation) \
    X(Field, Function,    ::Vantor::Quillan::KPICompleteFunction) \
    X(Field, Category,    ::Vantor::Quillan::KPICategory) \
    X(Field, RelatedType, ::Vantor::Quillan::KPIType) \
    X(Field, Description, std::optional<std::string>)

class KPIConfig final : public engine::Object {
    QUILLAN_TABLE_RECORD(KPIConfig, engine::Object, QUILLAN_KPI_CONFIG_MEMBERS)
};

}  // namespace Vantor::Quillan
