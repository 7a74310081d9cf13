#pragma once
// List<T>: a list field of a reflected class, so that data which sets fields by name (scene files,
// copies of objects) can set lists too. Declare it as a member and register it like any field:
//
//   engine::List<float> delays;
//   t.Field("delays", &Timer::delays);
//
// The property reads as a reference to the list (a Collection) and is written by copying the items
// of another collection, each converted to T; writing null empties the list. Items are anything a
// Value holds except collections.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Collection.h"
#include "engine/core/Value.h"

namespace engine {

class ListBase : public Collection {
    ENGINE_OBJECT(ListBase, Collection)
public:
    virtual ValueType ItemType() const = 0;
    // Replaces the items by the values, each converted to the item type. InvalidCastError naming
    // the index of the first value that does not convert; the list is then unchanged.
    virtual void Assign(std::span<const Value> values) = 0;
    virtual void Clear() = 0;
    // Assign with the items of another collection; from itself nothing changes.
    void AssignFrom(const Collection& source);

protected:
    [[noreturn]] static void FailIndex(size_t index);
    [[noreturn]] static void FailItem(size_t index, const InvalidCastError& error);
};

template <class T>
class List final : public ListBase {
    static_assert(ValueConvertible<T> && detail::KindOf<T>() != ValueKind::Collection,
                  "list items are values other than collections");

public:
    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}

    size_t Count() const override { return items_.size(); }
    Value At(size_t index) const override {
        if (index >= items_.size()) FailIndex(index);
        return Value(items_[index]);
    }
    ValueType ItemType() const override { return ValueType::Of<T>(); }
    void Assign(std::span<const Value> values) override {
        std::vector<T> items;
        items.reserve(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            try {
                items.push_back(values[i].As<T>());
            } catch (const InvalidCastError& error) {
                FailItem(i, error);
            }
        }
        items_ = std::move(items);
    }
    void Clear() override { items_.clear(); }

    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](size_t index) const { return items_[index]; }
    T& operator[](size_t index) { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace engine
