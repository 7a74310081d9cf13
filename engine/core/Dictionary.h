#pragma once
// Dictionary<K, V>: a plain dictionary that enumerates in insertion order and takes part in
// reflection as a Collection: the server-side dictionaries of the documents' records and the
// dictionary members of table rows. K is a number, text or enumeration; V a value a Value holds
// or std::shared_ptr<C> of an object class C (owned, and shared with a record's shadow copy).
// Lookups are by hash; removing an entry keeps the order of the others. Each change of an entry
// is reported (ChangeSource.h).
//
//     engine::Dictionary<std::string, int32_t> storyIndex;
//     storyIndex.Set("Travel", -1);
//     if (const int32_t* index = storyIndex.Find("Travel")) { ... }
//     for (const auto& [key, value] : storyIndex) { ... }
//
// The operations have the names and meanings of the observable dictionary's, so code written
// against one (the deltas of change-tracked records) serves both.

#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ChangeSource.h"
#include "engine/core/Collection.h"
#include "engine/core/CollectionItem.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// The text of the error for an Add of a key already present.
inline constexpr const char* kDuplicateKeyMessage = "An item with the same key has already been added.";

template <class K, class V>
class Dictionary final : public Collection, public ChangeSource {
public:
    using ReflectedBase = Collection;
    static constexpr const char* ReflectedName = "Dictionary";
    static const TypeInfo& StaticType() {
        static const TypeInfo type(ReflectedName, TypeKind::Class, &Collection::StaticType());
        return type;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    using key_type = K;
    using mapped_type = V;
    struct Entry {
        K key;
        V value;
    };
    using const_iterator = typename std::vector<Entry>::const_iterator;

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }
    // nullptr when absent.
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].value;
    }
    // A value to change in place counts as changed when found. An object is changed through its
    // own setters, so its pointer is handed out read-only: an entry is replaced only with Set.
    std::conditional_t<CollectionItem<V>::IsObject, const V*, V*> Find(const K& key) {
        if constexpr (CollectionItem<V>::IsObject) {
            return std::as_const(*this).Find(key);
        } else {
            const auto found = index_.find(key);
            if (found == index_.end()) return nullptr;
            ReportChange();
            return &entries_[found->second].value;
        }
    }
    // ArgumentError when the key is missing.
    const V& Get(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw ArgumentError("The given key was not present in the dictionary.");
    }
    // ArgumentError (kDuplicateKeyMessage) when the key is present.
    void Add(K key, V value) {
        if (ContainsKey(key)) throw ArgumentError(kDuplicateKeyMessage);
        Append(std::move(key), std::move(value));
    }
    // Inserts, or replaces the value in place (the entry keeps its position).
    void Set(K key, V value) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_[found->second].value = std::move(value);
            ReportChange();
        } else {
            Append(std::move(key), std::move(value));
        }
    }
    bool Remove(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < entries_.size(); ++i) index_[entries_[i].key] = i;
        ReportChange();
        return true;
    }
    void Reserve(size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Collection
    size_t Count() const override { return entries_.size(); }
    Value At(size_t index) const override {
        if (index >= entries_.size()) throw ArgumentError("dictionary index " + std::to_string(index) + " is out of range");
        return CollectionItem<V>::ToValue(entries_[index].value);
    }
    ValueType ItemType() const override { return CollectionItem<V>::Type(); }
    ValueType KeyType() const override { return CollectionItem<K>::Type(); }
    void ForEach(const Visitor& visit) const override {
        for (const auto& [key, value] : entries_) visit(CollectionItem<K>::ToValue(key), CollectionItem<V>::ToValue(value));
    }
    void Clear() override {
        if (entries_.empty()) return;
        entries_.clear();
        index_.clear();
        ReportChange();
    }
    void AddItem(const Value&) override { throw ArgumentError("a dictionary needs a key: use SetItem"); }
    void SetItem(const Value& key, const Value& item) override {
        Set(CollectionItem<K>::FromValue(key), CollectionItem<V>::FromValue(item));
    }
    Value AddNewItem(const Value& key) override {
        K typedKey = CollectionItem<K>::FromValue(key);
        Set(typedKey, CollectionItem<V>::New());
        return CollectionItem<V>::ToValue(*Find(typedKey));
    }

private:
    static_assert(CollectionItem<K>::IsValue, "dictionary keys are values");

    void Append(K key, V value) {
        index_.emplace(key, entries_.size());
        entries_.push_back(Entry{std::move(key), std::move(value)});
        ReportChange();
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace engine
