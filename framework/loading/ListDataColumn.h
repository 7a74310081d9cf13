#pragma once
// ListDataColumn<T>: a value per row, stored as a list that starts at rowStart, for value types T:
// row rowStart is valueList[0], and so on. Rows outside the list give the default, or T's zero.
// A 64-bit row is taken by its low 32 bits, as a signed 32-bit row.
//
//   {"rowStart": 1, "valueList": [10, 20, 30]}      row 1 -> 10, row 3 -> 30, rows 0 and 4 -> 0

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "framework/loading/DataColumnLookup.h"
#include "framework/loading/DataColumnTypeName.h"
#include "framework/loading/IDataColumn.h"

namespace Vantor {

template <class T>
class ListDataColumn final : public engine::Object, public IDataColumn<T> {
    VANTOR_DATA_COLUMN_OBJECT(ListDataColumn, engine::Object, "ListDataColumn")
public:
    std::optional<T> defaultValue;
    int32_t rowStart = 0;
    std::unique_ptr<engine::List<T>> valueList;

    T GetValue(int64_t row) const override { return GetValue(static_cast<int32_t>(static_cast<uint32_t>(row))); }
    T GetValue(int32_t row) const {
        if (std::optional<T> item = ListItemAt(valueList.get(), rowStart, row)) return *item;
        return defaultValue.value_or(T{});
    }

private:
    static void Describe(engine::TypeBuilder<ListDataColumn>& t) {
        t.Field("defaultValue", &ListDataColumn::defaultValue);
        t.Field("rowStart", &ListDataColumn::rowStart);
        t.Field("valueList", &ListDataColumn::valueList);
    }
};

}  // namespace Vantor
