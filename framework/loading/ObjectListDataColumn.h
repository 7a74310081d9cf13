#pragma once
// ObjectListDataColumn<T>: ListDataColumn's lookup for items that may be absent (T nullable, such
// as std::optional<std::string>): rows outside the list give defaultValue, absent unless the data
// gives one.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "framework/loading/DataColumnLookup.h"
#include "framework/loading/DataColumnTypeName.h"
#include "framework/loading/IDataColumn.h"

namespace Vantor {

template <class T>
class ObjectListDataColumn final : public engine::Object, public IDataColumn<T> {
    VANTOR_DATA_COLUMN_OBJECT(ObjectListDataColumn, engine::Object, "ObjectListDataColumn")
public:
    T defaultValue{};
    int32_t rowStart = 0;
    std::unique_ptr<engine::List<T>> valueList;

    T GetValue(int64_t row) const override { return GetValue(static_cast<int32_t>(static_cast<uint32_t>(row))); }
    T GetValue(int32_t row) const {
        if (std::optional<T> item = ListItemAt(valueList.get(), rowStart, row)) return *item;
        return defaultValue;
    }

private:
    static void Describe(engine::TypeBuilder<ObjectListDataColumn>& t) {
        t.Field("defaultValue", &ObjectListDataColumn::defaultValue);
        t.Field("rowStart", &ObjectListDataColumn::rowStart);
        t.Field("valueList", &ObjectListDataColumn::valueList);
    }
};

}  // namespace Vantor
