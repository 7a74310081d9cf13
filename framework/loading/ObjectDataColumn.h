#pragma once
// ObjectDataColumn<T>: DataColumn's lookup for items that may be absent (T is a nullable type such
// as std::optional<std::string>): the first entry that covers the row, otherwise defaultValue,
// itself absent unless the data gives one.

#include <cstdint>
#include <memory>

#include "engine/core/List.h"
#include "framework/loading/DataColumnEntry.h"
#include "framework/loading/DataColumnLookup.h"
#include "framework/loading/IDataColumn.h"

namespace Vantor {

template <class T>
class ObjectDataColumn final : public engine::Object, public IDataColumn<T> {
    VANTOR_DATA_COLUMN_OBJECT(ObjectDataColumn, engine::Object, "ObjectDataColumn")
public:
    using Entry = DataColumnEntry<T>;

    T defaultValue{};
    std::unique_ptr<engine::List<std::shared_ptr<Entry>>> entryList;

    T GetValue(int64_t row) const override {
        if (const Entry* entry = FindCoveringEntry(entryList.get(), row)) return entry->value;
        return defaultValue;
    }

private:
    static void Describe(engine::TypeBuilder<ObjectDataColumn>& t) {
        t.Field("defaultValue", &ObjectDataColumn::defaultValue);
        t.Field("entryList", &ObjectDataColumn::entryList);
    }
};

}  // namespace Vantor
