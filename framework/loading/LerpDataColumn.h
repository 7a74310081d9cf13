#pragma once
// LerpDataColumn<T>: a value per row that runs between two values over a range of rows. The first
// entry that covers a row gives GetInterpolatedValue(startValue, endValue, t) with
// t = (row - rowStart) / (rowEnd - rowStart) as a 32-bit float; an entry of a single row
// (rowStart == rowEnd) gives t = 0, its start value. Rows no entry covers give the default, or T's
// zero. IntDataColumn and FloatDataColumn say how to interpolate.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "framework/loading/DataColumnLookup.h"
#include "framework/loading/IDataColumn.h"
#include "framework/loading/LerpDataColumnEntry.h"

namespace Vantor {

template <class T>
class LerpDataColumn : public engine::Object, public IDataColumn<T> {
    VANTOR_DATA_COLUMN_OBJECT(LerpDataColumn, engine::Object, "LerpDataColumn")
public:
    using Entry = LerpDataColumnEntry<T>;

    std::optional<T> defaultValue;
    std::unique_ptr<engine::List<std::shared_ptr<Entry>>> entryList;

    T GetValue(int64_t row) const override {
        const Entry* entry = FindCoveringEntry(entryList.get(), row);
        if (!entry) return defaultValue.value_or(T{});
        const int64_t width = static_cast<int64_t>(entry->rowEnd) - entry->rowStart;
        const float t = width == 0 ? 0.0f : static_cast<float>(row - entry->rowStart) / static_cast<float>(width);
        return GetInterpolatedValue(entry->startValue, entry->endValue, t);
    }

protected:
    virtual T GetInterpolatedValue(T start, T end, float t) const = 0;

private:
    static void Describe(engine::TypeBuilder<LerpDataColumn>& t) {
        t.Field("defaultValue", &LerpDataColumn::defaultValue);
        t.Field("entryList", &LerpDataColumn::entryList);
    }
};

}  // namespace Vantor
