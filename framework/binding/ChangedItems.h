#pragma once
// ChangedItems: the items of one collection change, as a view of items the raiser keeps alive for
// the call (copy what you keep). Typed code reads them with As<T>(), the collection's item type
// (KeyValuePair<K, V> for a dictionary); code that does not know the type reads them one by one
// as engine Values with At(), the form engine::Collection::At gives the same items.
//
//   for (const auto& [key, mission] : e.NewItems().As<KeyValuePair<int32_t, MissionPtr>>()) ...

#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Value.h"
#include "framework/binding/KeyValuePair.h"

namespace Vantor {

namespace detail {

template <class T>
struct IsObjectPointer : std::false_type {};
template <class T>
struct IsObjectPointer<std::shared_ptr<T>> : std::is_base_of<engine::Object, T> {};
template <class T>
struct IsObjectPointer<std::unique_ptr<T>> : std::is_base_of<engine::Object, T> {};

template <class T>
struct IsKeyValuePair : std::false_type {};
template <class K, class V>
struct IsKeyValuePair<KeyValuePair<K, V>> : std::true_type {};

}  // namespace detail

// The dynamic form of an item: values Value holds as they are, owning pointers to objects as a
// reference to the object, a dictionary entry as its value. InvalidCastError for other types.
template <class T>
engine::Value ToItemValue(const T& item) {
    if constexpr (engine::ValueConvertible<T>) {
        return engine::Value(item);
    } else if constexpr (detail::IsObjectPointer<T>::value) {
        return engine::Value(item.get());
    } else if constexpr (detail::IsKeyValuePair<T>::value) {
        return ToItemValue(item.value);
    } else {
        throw engine::InvalidCastError("the items of this collection have no dynamic form");
    }
}

class ChangedItems {
public:
    // No items.
    ChangedItems() = default;
    // A view of a contiguous range (a vector, an array, a span); it must outlive the view.
    template <std::ranges::contiguous_range Range>
        requires std::ranges::sized_range<Range>
    explicit ChangedItems(const Range& items)
        : ChangedItems(std::ranges::data(items), std::ranges::size(items)) {}
    // A view of one item.
    template <class T>
    static ChangedItems Of(const T& item) {
        return ChangedItems(&item, 1);
    }

    std::size_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // InvalidCastError when the items are not of type T (an empty view is of every type).
    template <class T>
    std::span<const T> As() const {
        if (count_ == 0) return {};
        if (*type_ != typeid(T)) throw engine::InvalidCastError(std::string("changed items are not ") + typeid(T).name());
        return {static_cast<const T*>(data_), count_};
    }
    // ArgumentError when index >= Count(); InvalidCastError when the items have no dynamic form.
    engine::Value At(std::size_t index) const {
        if (index >= count_) throw engine::ArgumentError("index");
        return at_(data_, index);
    }

    // The same view of the same items.
    bool operator==(const ChangedItems&) const = default;

private:
    template <class T>
    ChangedItems(const T* data, std::size_t count)
        : data_(data), count_(count), type_(&typeid(T)), at_([](const void* items, std::size_t index) {
              return ToItemValue(static_cast<const T*>(items)[index]);
          }) {}

    const void* data_ = nullptr;
    std::size_t count_ = 0;
    const std::type_info* type_ = nullptr;
    engine::Value (*at_)(const void*, std::size_t) = nullptr;
};

}  // namespace Vantor
