#pragma once
// LerpDataColumnEntry: one range of rows of a LerpDataColumn, from startValue at rowStart to
// endValue at rowEnd (inclusive).

#include <cstdint>

#include "framework/loading/DataColumnTypeName.h"

namespace Vantor {

template <class T>
class LerpDataColumnEntry final : public engine::Object {
    VANTOR_DATA_COLUMN_OBJECT(LerpDataColumnEntry, engine::Object, "LerpDataColumnEntry")
public:
    int32_t rowStart = 0;
    int32_t rowEnd = 0;
    T startValue{};
    T endValue{};

private:
    static void Describe(engine::TypeBuilder<LerpDataColumnEntry>& t) {
        t.Field("rowStart", &LerpDataColumnEntry::rowStart);
        t.Field("rowEnd", &LerpDataColumnEntry::rowEnd);
        t.Field("startValue", &LerpDataColumnEntry::startValue);
        t.Field("endValue", &LerpDataColumnEntry::endValue);
    }
};

}  // namespace Vantor
