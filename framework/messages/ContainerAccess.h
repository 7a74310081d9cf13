#pragma once
// ContainerAccess: the few operations the wire forms need from a list or a dictionary, over the
// collections that records hold (engine::List and engine::Dictionary on the server side, the
// observable list and dictionary on client copies) and std::vector. A dictionary is a range of
// entries with .key and .value that has Count, Find, Add, Set, Remove and Clear.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"

namespace Vantor {

template <class C>
using ContainerEntry = std::remove_cvref_t<decltype(*std::declval<const C&>().begin())>;

template <class C>
concept KeyedContainer = requires(const ContainerEntry<C>& entry) {
    entry.key;
    entry.value;
};

template <class C>
using ContainerKey = std::remove_cvref_t<decltype(std::declval<const ContainerEntry<C>&>().key)>;
template <class C>
using ContainerValue = std::remove_cvref_t<decltype(std::declval<const ContainerEntry<C>&>().value)>;

// A std::shared_ptr of a class: what a collection of records holds.
template <class T>
struct SharedPointee {
    using type = void;
};
template <class T>
struct SharedPointee<std::shared_ptr<T>> {
    using type = T;
};

struct ContainerAccess {
    static constexpr const char* kDuplicateKey = "An item with the same key has already been added.";

    template <class C>
    static std::size_t Count(const C& container) {
        if constexpr (requires { container.Count(); }) return container.Count();
        else return container.size();
    }

    template <class C>
    static void Clear(C& container) {
        if constexpr (requires { container.Clear(); }) container.Clear();
        else container.clear();
    }

    template <class C, class T>
    static void Append(C& container, T&& item) {
        if constexpr (requires { container.Add(std::forward<T>(item)); }) container.Add(std::forward<T>(item));
        else container.push_back(std::forward<T>(item));
    }

    // For entries read from outside: a key already there is a decode error.
    template <class D, class K, class V>
    static void AddReceived(D& dictionary, K&& key, V&& value) {
        if (dictionary.Find(key)) throw engine::DecodeError(kDuplicateKey);
        dictionary.Add(std::forward<K>(key), std::forward<V>(value));
    }
};

}  // namespace Vantor
