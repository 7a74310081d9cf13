#pragma once
// ObservableDictionary<K, V>: a hash map that enumerates in insertion order and tells its
// observers about every change. Each notifying change raises the property changes "Count",
// "Item[]", "Keys" and "Values" in that order (always), then the collection change (while
// IsNotifying). Entries are reported as KeyValuePair<K, V>:
//
//   Add (key absent)                     Add      new = [pair]
//   Add (key present)                    argument error "An item with the same key has already been added."
//   Set (key absent)                     Add      new = [pair]
//   Set (present, equal value)           nothing
//   Set (present, other value)           Replace  new = [pair(key, value)], old = [pair(key, previous)]
//   Remove (present)                     Remove   old = [pair(key, removed value)]; true
//   Remove (absent)                      nothing; false
//   Clear (not empty)                    Reset    (an empty dictionary raises nothing)
//   AddRange (not empty)                 Add      new = the pairs in their order; a key already
//                                        present, or twice among them, changes nothing and
//                                        raises the duplicate-key argument error
//
// These are the operations the deltas of change-tracked records apply: lookups, insertion,
// replacement and removal are O(1) on average (removal leaves a hole that later removals compact
// away), and a change with no observer builds no event arguments and allocates nothing beyond
// what the map itself needs. A changed value replaces the entry in its place; a key removed and
// added again goes to the end. Reading, and changing while iterating, follow std::vector's rules.
// Each of these changes is also reported to the dictionary's change listener (ChangeSource.h).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ChangeSource.h"
#include "engine/core/CollectionItem.h"
#include "engine/core/Error.h"
#include "framework/binding/KeyValuePair.h"
#include "framework/binding/ObservableCollection.h"
#include "framework/binding/PropertyEquality.h"

namespace Vantor {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ObservableDictionary final : public ObservableCollection, public engine::ChangeSource {
    using Slot = std::optional<KeyValuePair<K, V>>;

    // Walks the live slots, handing out what Project picks of each entry.
    template <class Project>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<std::invoke_result_t<Project, const KeyValuePair<K, V>&>>;
        using reference = const value_type&;
        using pointer = const value_type*;

        Iterator() = default;
        Iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { Skip(); }
        reference operator*() const { return Project()(**at_); }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ != end_ && !at_->has_value()) ++at_;
        }
        const Slot* at_ = nullptr;
        const Slot* end_ = nullptr;
    };

    template <class Project>
    class View {
    public:
        View(const std::vector<Slot>& slots, std::size_t count) : slots_(&slots), count_(count) {}
        Iterator<Project> begin() const { return {slots_->data(), slots_->data() + slots_->size()}; }
        Iterator<Project> end() const { return {slots_->data() + slots_->size(), slots_->data() + slots_->size()}; }
        std::size_t size() const { return count_; }

    private:
        const std::vector<Slot>* slots_;
        std::size_t count_;
    };

    struct Whole {
        const KeyValuePair<K, V>& operator()(const KeyValuePair<K, V>& pair) const { return pair; }
    };
    struct KeyOf {
        const K& operator()(const KeyValuePair<K, V>& pair) const { return pair.key; }
    };
    struct ValueOf {
        const V& operator()(const KeyValuePair<K, V>& pair) const { return pair.value; }
    };

public:
    using Action = NotifyCollectionChangedAction;
    using Pair = KeyValuePair<K, V>;
    using const_iterator = Iterator<Whole>;

    static constexpr std::string_view IndexerName = "Item[]";
    static constexpr std::string_view KeysName = "Keys";
    static constexpr std::string_view ValuesName = "Values";
    static constexpr const char* DuplicateKey = "An item with the same key has already been added.";

    ObservableDictionary() = default;

    // Reading, without notifications.
    std::size_t Count() const override { return index_.size(); }
    // The value of the entry at that place in enumeration order: a dictionary's dynamic form is
    // the list of its values.
    engine::Value At(std::size_t position) const override {
        if (position >= Count()) throw engine::ArgumentError("index");
        if (holes_ == 0) return ToItemValue(slots_[position]->value);
        auto entry = begin();
        std::advance(entry, static_cast<std::ptrdiff_t>(position));
        return ToItemValue(entry->value);
    }
    // nullptr when absent.
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->value;
    }
    // ArgumentError "The given key was not present in the dictionary." when absent.
    const V& Get(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw engine::ArgumentError("The given key was not present in the dictionary.");
    }
    const V& operator[](const K& key) const { return Get(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    bool ContainsKey(const K& key) const { return index_.contains(key); }
    // The key is present with an equal value.
    bool Contains(const Pair& pair) const {
        const V* found = Find(pair.key);
        return found && PropertyEquals(*found, pair.value);
    }
    engine::ValueType ItemType() const override { return engine::CollectionItem<V>::Type(); }
    engine::ValueType KeyType() const override { return engine::CollectionItem<K>::Type(); }
    void ForEach(const Visitor& visit) const override {
        for (const Pair& pair : *this) visit(engine::CollectionItem<K>::ToValue(pair.key), engine::CollectionItem<V>::ToValue(pair.value));
    }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
    // Live views in enumeration order.
    View<KeyOf> Keys() const { return {slots_, Count()}; }
    View<ValueOf> Values() const { return {slots_, Count()}; }

    // Changing, with notifications.
    void Add(K key, V value) {
        CheckKey(key);
        if (index_.contains(key)) throw engine::ArgumentError(DuplicateKey);
        Append(std::move(key), std::move(value));
        NotifyAddedFrom(slots_.size() - 1);
    }
    void Add(Pair pair) { Add(std::move(pair.key), std::move(pair.value)); }
    // The key is copied only when it is new or the change is observed.
    void Set(const K& key, V value) {
        CheckKey(key);
        const auto found = index_.find(key);
        if (found == index_.end()) {
            Append(key, std::move(value));
            NotifyAddedFrom(slots_.size() - 1);
            return;
        }
        V& stored = slots_[found->second]->value;
        if (PropertyEquals(stored, value)) return;
        if (!WouldRaiseCollectionChanged()) {
            stored = std::move(value);
            RaisePropertyNames();
            return;
        }
        const Pair previous{key, std::exchange(stored, std::move(value))};
        const Pair current{key, stored};
        NotifyObserved({Action::Replace, current, previous});
    }
    bool Remove(const K& key) {
        CheckKey(key);
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        Slot& slot = slots_[found->second];
        if (!WouldRaiseCollectionChanged()) {
            Erase(found);
            RaisePropertyNames();
            return true;
        }
        const Pair removed = std::move(*slot);
        Erase(found);
        NotifyObserved({Action::Remove, removed});
        return true;
    }
    bool Remove(const Pair& pair) { return Remove(pair.key); }
    void Clear() override {
        if (index_.empty()) return;
        slots_.clear();
        index_.clear();
        holes_ = 0;
        NotifyObserved(NotifyCollectionChangedEventArgs(Action::Reset));
    }
    // The dynamic forms of Set, for readers of outside data (JSON).
    void AddItem(const engine::Value&) override { throw engine::ArgumentError("a dictionary needs a key: use SetItem"); }
    void SetItem(const engine::Value& key, const engine::Value& item) override {
        Set(engine::CollectionItem<K>::FromValue(key), engine::CollectionItem<V>::FromValue(item));
    }
    engine::Value AddNewItem(const engine::Value& key) override {
        K typedKey = engine::CollectionItem<K>::FromValue(key);
        Set(typedKey, engine::CollectionItem<V>::New());
        return engine::CollectionItem<V>::ToValue(*Find(typedKey));
    }
    // All or nothing: see the table above. Nothing is raised for no items.
    template <std::ranges::input_range Range>
        requires std::convertible_to<std::ranges::range_reference_t<Range>, const Pair&>
    void AddRange(const Range& items) {
        for (const Pair& pair : items) {
            CheckKey(pair.key);
            if (index_.contains(pair.key)) throw engine::ArgumentError(DuplicateKey);
        }
        const std::size_t first = slots_.size();
        for (const Pair& pair : items) {
            if (index_.contains(pair.key)) {
                Truncate(first);
                throw engine::ArgumentError(DuplicateKey);
            }
            Append(pair.key, pair.value);
        }
        if (slots_.size() > first) NotifyAddedFrom(first);
    }
    void AddRange(std::initializer_list<Pair> items) { AddRange(std::span<const Pair>(items.begin(), items.size())); }

private:
    static void CheckKey(const K& key) {
        if constexpr (std::is_pointer_v<K> || std::is_null_pointer_v<K>) {
            if (!key) throw engine::ArgumentNullError("key");
        }
    }
    void Append(K key, V value) {
        index_.emplace(key, slots_.size());
        slots_.emplace_back(Pair{std::move(key), std::move(value)});
    }
    // Drops the slots from first on (all of them added by the current call, so all live).
    void Truncate(std::size_t first) {
        for (std::size_t i = first; i < slots_.size(); ++i) index_.erase(slots_[i]->key);
        slots_.resize(first);
    }
    // Keeps at most as many holes as live entries (and a few), so enumeration stays O(n).
    void CompactIfSparse() {
        while (!slots_.empty() && !slots_.back().has_value()) {
            slots_.pop_back();
            --holes_;
        }
        if (holes_ <= 8 || holes_ <= index_.size()) return;
        std::size_t to = 0;
        for (std::size_t from = 0; from < slots_.size(); ++from) {
            if (!slots_[from]) continue;
            if (to != from) {
                slots_[to] = std::move(slots_[from]);
                index_.find(slots_[to]->key)->second = to;
            }
            ++to;
        }
        slots_.resize(to);
        holes_ = 0;
    }
    void Erase(typename std::unordered_map<K, std::size_t, Hash, KeyEqual>::iterator found) {
        slots_[found->second].reset();
        index_.erase(found);
        ++holes_;
        CompactIfSparse();
    }
    // The entries from slot first on (all live) were just added. Observers get copies made before
    // any handler runs, since a handler may change the dictionary again.
    void NotifyAddedFrom(std::size_t first) {
        const std::size_t count = slots_.size() - first;
        if (!WouldRaiseCollectionChanged()) {
            RaisePropertyNames();
        } else if (count == 1) {
            const Pair added = *slots_[first];
            NotifyObserved({Action::Add, added});
        } else {
            std::vector<Pair> added;
            added.reserve(count);
            for (std::size_t i = first; i < slots_.size(); ++i) added.push_back(*slots_[i]);
            NotifyObserved({Action::Add, ChangedItems(added)});
        }
    }
    // Every change ends here, so it is also where a change is reported (ChangeSource.h).
    void RaisePropertyNames() {
        ReportChange();
        RaisePropertyChanged(CountString);
        RaisePropertyChanged(IndexerName);
        RaisePropertyChanged(KeysName);
        RaisePropertyChanged(ValuesName);
    }
    void NotifyObserved(const NotifyCollectionChangedEventArgs& e) {
        RaisePropertyNames();
        RaiseCollectionChanged(e);
    }

    std::vector<Slot> slots_;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> index_;
    std::size_t holes_ = 0;
};

}  // namespace Vantor
