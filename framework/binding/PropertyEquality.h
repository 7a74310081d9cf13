#pragma once
// The equality that decides whether a property setter changed anything: the type's own ==
// (identity for pointers, so for objects without an equality of their own), with one exception
// for floating point, where NaN equals NaN, so that storing NaN twice is not a change.
// std::optional carries "null": a null text equals a null text and differs from the empty text.

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Vantor {

template <class T, class U>
    requires requires(const T& a, const U& b) {
        { a == b } -> std::convertible_to<bool>;
    }
bool PropertyEquals(const T& current, const U& value) {
    if constexpr (std::is_floating_point_v<T> && std::is_floating_point_v<U>) {
        return current == value || (std::isnan(current) && std::isnan(value));
    } else {
        return current == value;
    }
}

}  // namespace Vantor
