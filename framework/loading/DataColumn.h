#pragma once
// DataColumn<T>: a value per row, stored as ranges of rows (entryList) for value types T. A row
// takes the value of the first entry, in list order, that covers it; other rows the default, or
// T's zero when there is none.
//
//   {"defaultValue": 1, "entryList": [{"rowStart": 0, "rowEnd": 9, "value": 5}]}

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "framework/loading/DataColumnEntry.h"
#include "framework/loading/DataColumnLookup.h"
#include "framework/loading/IDataColumn.h"

namespace Vantor {

template <class T>
class DataColumn final : public engine::Object, public IDataColumn<T> {
    VANTOR_DATA_COLUMN_OBJECT(DataColumn, engine::Object, "DataColumn")
public:
    using Entry = DataColumnEntry<T>;

    std::optional<T> defaultValue;
    std::unique_ptr<engine::List<std::shared_ptr<Entry>>> entryList;

    T GetValue(int64_t row) const override {
        if (const Entry* entry = FindCoveringEntry(entryList.get(), row)) return entry->value;
        return defaultValue.value_or(T{});
    }

private:
    static void Describe(engine::TypeBuilder<DataColumn>& t) {
        t.Field("defaultValue", &DataColumn::defaultValue);
        t.Field("entryList", &DataColumn::entryList);
    }
};

}  // namespace Vantor
