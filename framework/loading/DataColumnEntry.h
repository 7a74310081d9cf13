#pragma once
// DataColumnEntry: one range of rows of a DataColumn or ObjectDataColumn and the value it gives,
// rowStart to rowEnd inclusive.

#include <cstdint>

#include "framework/loading/DataColumnTypeName.h"

namespace Vantor {

template <class T>
class DataColumnEntry final : public engine::Object {
    VANTOR_DATA_COLUMN_OBJECT(DataColumnEntry, engine::Object, "DataColumnEntry")
public:
    int32_t rowStart = 0;
    int32_t rowEnd = 0;
    T value{};

private:
    static void Describe(engine::TypeBuilder<DataColumnEntry>& t) {
        t.Field("rowStart", &DataColumnEntry::rowStart);
        t.Field("rowEnd", &DataColumnEntry::rowEnd);
        t.Field("value", &DataColumnEntry::value);
    }
};

}  // namespace Vantor
