#pragma once
// How a collection's stored C++ item or key type meets Value: its value type, the conversions both
// ways, and a new default item. Items that are objects are held through std::shared_ptr (the
// collection owns them, and a dictionary's shadow copy may share them) or std::unique_ptr; a
// value only refers to them, so they are made with New, never taken from a value. A type Value
// cannot hold has a null item type and no dynamic form (InvalidCastError). Used by List,
// Dictionary and the observable collections.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

namespace detail {

template <class T>
struct OwnedObject {
    using type = void;
};
template <class T>
struct OwnedObject<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
struct OwnedObject<std::unique_ptr<T>> {
    using type = T;
};

}  // namespace detail

// InvalidCastError "item <index>: <what error said>".
[[noreturn]] void FailCollectionItem(size_t index, const InvalidCastError& error);

template <class T>
struct CollectionItem {
    using Owned = typename detail::OwnedObject<T>::type;
    static constexpr bool IsObject = std::is_base_of_v<Object, Owned>;
    static constexpr bool IsValue = ValueConvertible<T> && !IsObject && !std::is_pointer_v<T>;

    static ValueType Type() {
        if constexpr (IsObject) return ValueType::Of<Owned*>();
        else if constexpr (IsValue) return ValueType::Of<T>();
        else return {};
    }
    static Value ToValue(const T& item) {
        if constexpr (IsObject) return Value(item.get());
        else if constexpr (IsValue) return Value(item);
        else throw InvalidCastError("the items of this collection have no dynamic form");
    }
    static T FromValue(const Value& value) {
        if constexpr (IsObject) {
            throw InvalidOperationError("a collection of " + Owned::StaticType().Name() +
                                        " owns its items: add one with AddNewItem");
        } else if constexpr (IsValue) {
            return value.As<T>();
        } else {
            throw InvalidCastError("the items of this collection have no dynamic form");
        }
    }
    // The count values at(0) .. at(count - 1), each through FromValue; InvalidCastError naming the
    // index of the first that does not convert.
    template <class At>
    static std::vector<T> AllFrom(size_t count, const At& at) {
        std::vector<T> items;
        items.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            try {
                items.push_back(FromValue(at(i)));
            } catch (const InvalidCastError& error) {
                FailCollectionItem(i, error);
            }
        }
        return items;
    }
    static T New() {
        if constexpr (IsObject) {
            if constexpr (!std::is_default_constructible_v<Owned> || std::is_abstract_v<Owned>) {
                throw InvalidOperationError(Owned::StaticType().Name() + " cannot be created by a collection");
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Owned>>) {
                return std::make_shared<Owned>();
            } else {
                return T(new Owned());
            }
        } else if constexpr (std::is_default_constructible_v<T>) {
            return T{};
        } else {
            throw InvalidOperationError("the items of this collection cannot be made empty");
        }
    }
};

}  // namespace engine
