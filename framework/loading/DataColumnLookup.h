#pragma once
// The two lookups the data columns share: the first entry of a range list that covers a row, and
// the item of a list that starts at a given row.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"

namespace Vantor {

// The first entry, in list order, with rowStart <= row <= rowEnd; nullptr when none (or no list).
template <class Entry>
const Entry* FindCoveringEntry(const engine::List<std::shared_ptr<Entry>>* entries, int64_t row) {
    if (!entries) return nullptr;
    for (const std::shared_ptr<Entry>& entry : *entries) {
        if (entry && entry->rowStart <= row && row <= entry->rowEnd) return entry.get();
    }
    return nullptr;
}

// items[row - rowStart], or nothing when the index falls outside the list (or there is no list).
template <class T>
std::optional<T> ListItemAt(const engine::List<T>* items, int32_t rowStart, int32_t row) {
    const int64_t index = static_cast<int64_t>(row) - rowStart;
    if (!items || index < 0 || index >= static_cast<int64_t>(items->Count())) return std::nullopt;
    return T((*items)[static_cast<size_t>(index)]);
}

}  // namespace Vantor
