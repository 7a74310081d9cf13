#pragma once
// ObservableList<T>: a list that tells its observers about every change. Each change is made to
// the list first; then the collection change is raised (while IsNotifying), then "Count" (always):
//
//   Add, Insert            Add      new = [item]             (no position is reported)
//   AddRange               Add      new = the items, in order
//   Remove (found only)    Remove   old = [the removed item]
//   RemoveAt, RemoveRange  Remove   old = the removed items, in order
//   Set                    Replace  new = [value], old = [previous]
//   Clear                  Reset                             (also when already empty)
//   Sort, NotifyCollectionMove   Move   new = the whole list, in its order
//   NotifyCollectionReset  Reset
// Empty ranges (AddRange of nothing, RemoveRange of 0 items) change and raise nothing.
//
// Items should be cheap to copy (pointers, ids, short texts): an observed change hands observers
// copies, so that a handler may change the list again (the outer change's remaining notifications
// follow after). Positions out of range are argument errors ("index", "count").

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CollectionItem.h"
#include "engine/core/Error.h"
#include "framework/binding/ObservableCollection.h"

namespace Vantor {

template <class T>
class ObservableList final : public ObservableCollection {
public:
    using Action = NotifyCollectionChangedAction;
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ObservableList() = default;

    // Reading, without notifications.
    std::size_t Count() const override { return list_.size(); }
    engine::Value At(std::size_t index) const override { return ToItemValue(Get(index)); }
    engine::ValueType ItemType() const override { return engine::CollectionItem<T>::Type(); }
    const T& Get(std::size_t index) const {
        CheckIndex(index, list_.size());
        return list_[index];
    }
    const T& operator[](std::size_t index) const { return Get(index); }
    // -1 when absent.
    std::ptrdiff_t IndexOf(const T& item) const {
        const auto found = std::find(list_.begin(), list_.end(), item);
        return found == list_.end() ? -1 : found - list_.begin();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    std::vector<T> GetRange(std::size_t index, std::size_t count) const {
        CheckRange(index, count);
        return std::vector<T>(list_.begin() + Offset(index), list_.begin() + Offset(index + count));
    }
    const std::vector<T>& Items() const { return list_; }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    // Changing, with notifications.
    void Add(T item) { Insert(list_.size(), std::move(item)); }
    void Insert(std::size_t index, T item) {
        CheckIndex(index, list_.size() + 1);
        list_.insert(list_.begin() + Offset(index), std::move(item));
        NotifyAdded(index, 1);
    }
    template <std::ranges::input_range Range>
        requires std::convertible_to<std::ranges::range_reference_t<Range>, T>
    void AddRange(Range&& items) {
        const std::size_t first = list_.size();
        for (auto&& item : items) list_.push_back(std::forward<decltype(item)>(item));
        if (list_.size() > first) NotifyAdded(first, list_.size() - first);
    }
    void AddRange(std::initializer_list<T> items) { AddRange(std::span<const T>(items.begin(), items.size())); }
    // The dynamic forms of Add, for readers of outside data (JSON).
    void AddItem(const engine::Value& item) override { Add(engine::CollectionItem<T>::FromValue(item)); }
    engine::Value AddNewItem(const engine::Value& key) override {
        if (!key.IsNull()) throw engine::ArgumentError("a list has no keys: AddNewItem takes null");
        Add(engine::CollectionItem<T>::New());
        return engine::CollectionItem<T>::ToValue(list_.back());
    }
    // Replaces the items by those of another collection, each converted to T (InvalidCastError
    // naming the first that does not convert, the list then unchanged): a Reset, then one Add of
    // them all. What a list field written by name (a scene file, a copied template) does.
    void AssignFrom(const engine::Collection& source) {
        if (&source == this) return;
        std::vector<T> items = engine::CollectionItem<T>::AllFrom(source.Count(), [&source](std::size_t i) { return source.At(i); });
        Clear();
        AddRange(std::move(items));
    }
    // Removes the first equal item; false (and nothing raised) when there is none.
    bool Remove(const T& item) {
        const std::ptrdiff_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveRange(static_cast<std::size_t>(index), 1);
        return true;
    }
    void RemoveAt(std::size_t index) {
        CheckIndex(index, list_.size());
        RemoveRange(index, 1);
    }
    void RemoveRange(std::size_t index, std::size_t count) {
        CheckRange(index, count);
        if (count == 0) return;
        const auto from = list_.begin() + Offset(index);
        const auto to = from + Offset(count);
        if (!WouldRaiseCollectionChanged()) {
            list_.erase(from, to);
        } else if (count == 1) {
            const T removed = std::move(*from);
            list_.erase(from);
            RaiseCollectionChanged({Action::Remove, removed});
        } else {
            const std::vector<T> removed(std::make_move_iterator(from), std::make_move_iterator(to));
            list_.erase(from, to);
            RaiseCollectionChanged({Action::Remove, ChangedItems(removed)});
        }
        RaisePropertyChanged(CountString);
    }
    void Set(std::size_t index, T value) {
        CheckIndex(index, list_.size());
        if (WouldRaiseCollectionChanged()) {
            T previous = std::exchange(list_[index], std::move(value));
            const T current = list_[index];
            RaiseCollectionChanged({Action::Replace, current, previous});
        } else {
            list_[index] = std::move(value);
        }
        RaisePropertyChanged(CountString);
    }
    void Clear() override {
        list_.clear();
        NotifyCollectionReset();
    }

    // Sorts in place (not stable). compare is a less-than predicate returning bool, or a
    // comparison returning a signed number (negative: a before b).
    void Sort() { Sort(std::less<>()); }
    template <class Compare>
    void Sort(Compare compare) {
        using Result = std::invoke_result_t<Compare&, const T&, const T&>;
        if constexpr (std::is_same_v<Result, bool>) {
            std::sort(list_.begin(), list_.end(), compare);
        } else {
            std::sort(list_.begin(), list_.end(), [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
        }
        NotifyCollectionMove();
    }

    // Tells observers that the order changed, or that everything did, without changing anything.
    void NotifyCollectionMove() {
        if (WouldRaiseCollectionChanged()) {
            const std::vector<T> order = list_;
            RaiseCollectionChanged({Action::Move, ChangedItems(order)});
        }
        RaisePropertyChanged(CountString);
    }
    void NotifyCollectionReset() {
        if (WouldRaiseCollectionChanged()) RaiseCollectionChanged(NotifyCollectionChangedEventArgs(Action::Reset));
        RaisePropertyChanged(CountString);
    }

private:
    static std::ptrdiff_t Offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }
    static void CheckIndex(std::size_t index, std::size_t limit) {
        if (index >= limit) throw engine::ArgumentError("index");
    }
    void CheckRange(std::size_t index, std::size_t count) const {
        if (index > list_.size()) throw engine::ArgumentError("index");
        if (count > list_.size() - index) throw engine::ArgumentError("count");
    }
    void NotifyAdded(std::size_t first, std::size_t count) {
        if (WouldRaiseCollectionChanged() && count == 1) {
            const T added = list_[first];
            RaiseCollectionChanged({Action::Add, added});
        } else if (WouldRaiseCollectionChanged()) {
            const std::vector<T> added(list_.begin() + Offset(first), list_.begin() + Offset(first + count));
            RaiseCollectionChanged({Action::Add, ChangedItems(added)});
        }
        RaisePropertyChanged(CountString);
    }

    std::vector<T> list_;
};

}  // namespace Vantor
