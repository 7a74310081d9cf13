#pragma once
// IDataColumn: a value per row number (a level, a repeat count) inside a static table row. The
// columns beside this file store it as ranges of rows or as a list from a given row; rows outside
// what they store give the column's default.

#include <cstdint>

namespace Vantor {

template <class T>
class IDataColumn {
public:
    virtual T GetValue(int64_t row) const = 0;

protected:
    ~IDataColumn() = default;
};

}  // namespace Vantor
