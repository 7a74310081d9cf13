#pragma once
// List<T>: a list field of a reflected class, so that data which sets fields by name (scene files,
// copies of objects, the JSON forms of table rows and records) can set lists too. Declare it as a
// member and register it like any field:
//
//   engine::List<float> delays;
//   t.Field("delays", &Timer::delays);
//
// The property reads as a reference to the list (a Collection) and is written by copying the items
// of another collection, each converted to T; writing null empties the list. Items are values a
// Value holds other than collections, or std::shared_ptr<C> of an object class C, which the list
// then owns: such items are made by AddNewItem and filled in place, never copied from values.
// Typed code uses the list like a vector (Add, Items, range for); the Collection side serves JSON,
// scenes and bindings. Every change is reported (ChangeSource.h); the mutable accessors (Items,
// the index, begin and end) count as one when they hand out their reference.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ChangeSource.h"
#include "engine/core/Collection.h"
#include "engine/core/CollectionItem.h"
#include "engine/core/Value.h"

namespace engine {

class ListBase : public Collection {
    ENGINE_OBJECT(ListBase, Collection)
public:
    ValueType ItemType() const override = 0;
    // Replaces the items by the values, each converted to the item type. InvalidCastError naming
    // the index of the first value that does not convert; the list is then unchanged.
    virtual void Assign(std::span<const Value> values) = 0;
    void Clear() override = 0;
    // Assign with the items of another collection; from itself nothing changes.
    void AssignFrom(const Collection& source);

protected:
    [[noreturn]] static void FailIndex(size_t index);
};

template <class T>
class List final : public ListBase, public ChangeSource {
    using Item = CollectionItem<T>;
    static_assert(Item::IsObject || (Item::IsValue && detail::KindOf<T>() != ValueKind::Collection),
                  "list items are values other than collections, or shared objects");

public:
    using value_type = T;
    using reference = typename std::vector<T>::reference;  // a proxy for bool, as in std::vector
    using const_reference = typename std::vector<T>::const_reference;

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}

    // Collection
    size_t Count() const override { return items_.size(); }
    Value At(size_t index) const override { return Item::ToValue((*this)[index]); }
    ValueType ItemType() const override { return Item::Type(); }
    void Assign(std::span<const Value> values) override {
        items_ = Item::AllFrom(values.size(), [values](size_t i) -> const Value& { return values[i]; });
        ReportChange();
    }
    void Clear() override {
        if (items_.empty()) return;
        items_.clear();
        ReportChange();
    }
    void AddItem(const Value& item) override { Add(Item::FromValue(item)); }
    void SetItem(const Value&, const Value&) override { throw ArgumentError("a list has no keys: use AddItem"); }
    Value AddNewItem(const Value& key) override {
        if (!key.IsNull()) throw ArgumentError("a list has no keys: AddNewItem takes null");
        Add(Item::New());
        return Item::ToValue(items_.back());
    }

    // Typed access.
    void Add(T item) {
        items_.push_back(std::move(item));
        ReportChange();
    }
    void Insert(size_t index, T item) {
        if (index > items_.size()) FailIndex(index);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        ReportChange();
    }
    void RemoveAt(size_t index) {
        if (index >= items_.size()) FailIndex(index);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        ReportChange();
    }
    // Removes the first equal item; returns whether there was one.
    bool Remove(const T& item) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == item) {
                items_.erase(it);
                ReportChange();
                return true;
            }
        }
        return false;
    }
    bool Contains(const T& item) const {
        for (const_reference existing : items_) {
            if (existing == item) return true;
        }
        return false;
    }

    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() {
        ReportChange();
        return items_;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // ArgumentError when index >= Count().
    const_reference operator[](size_t index) const {
        if (index >= items_.size()) FailIndex(index);
        return items_[index];
    }
    reference operator[](size_t index) {
        if (index >= items_.size()) FailIndex(index);
        ReportChange();
        return items_[index];
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() {
        ReportChange();
        return items_.begin();
    }
    auto end() {
        ReportChange();
        return items_.end();
    }

    bool operator==(const List& other) const { return items_ == other.items_; }

private:
    std::vector<T> items_;
};

}  // namespace engine
