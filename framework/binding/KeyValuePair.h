#pragma once
// One entry of a dictionary, as dictionary changes report it.

namespace Vantor {

template <class K, class V>
struct KeyValuePair {
    K key;
    V value;

    bool operator==(const KeyValuePair&) const = default;
};

}  // namespace Vantor
