#pragma once
// DictionaryDelta<K, V>: the shadow copy of one dictionary of a record, and the delta that brings
// the other side from the shadow to the live dictionary. The shadow holds what the other side
// already has; writing a delta sends the difference and then makes the shadow current.
//
// Two forms, chosen by the value type:
// - values are records (std::shared_ptr<R> of an IMessage + IMarkable class): three sections,
//   removed keys, added entries (key and the record's change set) and updated entries (records
//   that are the same instance in both and have marked fields). A record replaced by another
//   instance under its key is a removal plus an addition. The shadow shares the instances.
// - values are plain (numbers, texts, ...): two sections, removed keys (changed keys included)
//   and added entries (new and changed keys with their values).
// Each section is a 16-bit count and its entries in ascending key order: numbers by value, texts
// by their bytes (a fixed ordinal order, the same on every device). Keys travel as WireCodec
// writes them.
//
// Writing is two steps, so that a record can check all its counts before it writes anything.
// Prepare works the sections out and prepares the change sets of the records they carry, leaving
// the shadow as it is; it throws engine::ArgumentError "Count exceed max value" for a section of
// 65536 or more entries. It costs O(n) for the walk (the shadow keeps its entries in the live
// order of the last write, so an unchanged order is matched key by key without hashing; any other
// order falls back to lookups) and a sort of the k changes. WritePrepared writes the sections and
// updates the shadow. Neither allocates once its scratch has grown, except the shadow's room for
// newly added keys. The live dictionary must not change between the two.
//
// Read applies a delta to the live dictionary through its ordinary operations (Remove, Add), so
// an observable dictionary reports each change: removed keys go (missing ones are ignored); added
// records are made new and filled from their change sets, then added in order; updates are
// applied to the records held. Untrusted input: a key added twice is a decode error with the
// duplicate-key text, an update for a key the dictionary lacks is the decode error
// "Invalid key <key>"; the sections before stay applied.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "framework/messages/ContainerAccess.h"
#include "framework/messages/IMarkable.h"
#include "framework/messages/IMessage.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/WireCodec.h"

namespace Vantor {

// A record whose change set can be checked before it is written (see MessageRecord.h).
template <class R>
concept PreparedMessage = requires(R& record, MessageBuffer& buffer) {
    record.PrepareSerialize();
    record.SerializePrepared(buffer);
};

template <class V>
concept MessagePointer = requires {
    typename SharedPointee<V>::type;
    requires std::derived_from<typename SharedPointee<V>::type, IMessage> &&
                 std::derived_from<typename SharedPointee<V>::type, IMarkable>;
};

struct DeltaLimits {
    static constexpr std::size_t kMaxCount = 65535;
    static constexpr const char* kCountExceeded = "Count exceed max value";

    static void CheckCount(std::size_t count) {
        if (count > kMaxCount) throw engine::ArgumentError(kCountExceeded);
    }
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return key;
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::int64_t>(key));
        else return std::to_string(key);
    }
};

// A record's change set: the prepared one when the record can check itself first.
template <class R>
void WriteChangeSet(MessageBuffer& buffer, R& record) {
    if constexpr (PreparedMessage<R>) record.SerializePrepared(buffer);
    else record.Serialize(buffer);
}

template <class K, class V>
class DictionaryDelta {
public:
    using Shadow = std::unordered_map<K, V>;
    static constexpr bool kOfRecords = MessagePointer<V>;

    const Shadow& ShadowCopy() const { return shadow_; }

    template <class Live>
    void Prepare(const Live& live);
    template <class Live>
    void WritePrepared(MessageBuffer& buffer, const Live& live);
    template <class Live>
    void Write(MessageBuffer& buffer, const Live& live) {
        Prepare(live);
        WritePrepared(buffer, live);
    }
    template <class Live>
    static void Read(MessageBuffer& buffer, Live& live);

    // The difference as values, ascending by key, and the shadow made current (no buffer).
    template <class Live>
    void Sync(const Live& live, std::vector<std::pair<K, V>>& added, std::vector<K>& removedKeys,
              std::vector<std::pair<K, V>>& updated);

    // Reads the updated-entries section into the records the dictionary holds.
    template <class Live>
    static void PopulateRecords(MessageBuffer& buffer, Live& live);

private:
    using ShadowEntry = typename Shadow::value_type;
    struct Change {
        const K* key;
        const V* value;
    };

    const ShadowEntry* FindInShadow(const K& key, std::size_t position, bool& inOrder) const;
    void Collect(const K& key, const V& value, const ShadowEntry* found);
    template <class Live>
    void CollectRemovedKeys(const Live& live, std::size_t matched);
    void Sort();
    void PrepareRecords();
    template <class Live>
    void ApplyToShadow(const Live& live);
    static void WriteKeys(MessageBuffer& buffer, const std::vector<const K*>& keys);
    static void WriteEntries(MessageBuffer& buffer, const std::vector<Change>& changes);

    Shadow shadow_;
    // The shadow's entries in the live dictionary's order at the last write (nodes of an
    // unordered_map keep their address).
    std::vector<const ShadowEntry*> order_;
    std::vector<const K*> removed_;  // keys inside the shadow
    std::vector<Change> added_;      // entries inside the live dictionary
    std::vector<Change> updated_;
    bool inOrder_ = true;
    bool prepared_ = false;
};

// ---- implementation ----

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::Prepare(const Live& live) {
    prepared_ = false;
    removed_.clear();
    added_.clear();
    updated_.clear();
    std::size_t matched = 0;
    inOrder_ = ContainerAccess::Count(live) == order_.size();
    for (const auto& entry : live) {
        const ShadowEntry* found = FindInShadow(entry.key, matched, inOrder_);
        Collect(entry.key, entry.value, found);
        if (found) ++matched;
    }
    CollectRemovedKeys(live, matched);
    DeltaLimits::CheckCount(removed_.size());
    DeltaLimits::CheckCount(added_.size());
    DeltaLimits::CheckCount(updated_.size());
    Sort();
    if constexpr (kOfRecords) PrepareRecords();
    prepared_ = true;
}

template <class K, class V>
auto DictionaryDelta<K, V>::FindInShadow(const K& key, std::size_t position, bool& inOrder) const
    -> const ShadowEntry* {
    if (inOrder && position < order_.size() && order_[position]->first == key) return order_[position];
    inOrder = false;
    const auto found = shadow_.find(key);
    return found == shadow_.end() ? nullptr : &*found;
}

template <class K, class V>
void DictionaryDelta<K, V>::Collect(const K& key, const V& value, const ShadowEntry* found) {
    if (!found) {
        added_.push_back({&key, &value});
        return;
    }
    if constexpr (kOfRecords) {
        if (found->second != value) {
            removed_.push_back(&found->first);
            added_.push_back({&key, &value});
        } else if (value && value->DirtyFlags() != 0) {
            updated_.push_back({&key, &value});
        }
    } else if (!(found->second == value)) {
        removed_.push_back(&found->first);
        added_.push_back({&key, &value});
    }
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::CollectRemovedKeys(const Live& live, std::size_t matched) {
    if (matched == shadow_.size()) return;  // every shadow key is still live
    for (const ShadowEntry& entry : shadow_) {
        if (!live.Find(entry.first)) removed_.push_back(&entry.first);
    }
}

template <class K, class V>
void DictionaryDelta<K, V>::Sort() {
    std::sort(removed_.begin(), removed_.end(), [](const K* a, const K* b) { return *a < *b; });
    const auto byKey = [](const Change& a, const Change& b) { return *a.key < *b.key; };
    std::sort(added_.begin(), added_.end(), byKey);
    std::sort(updated_.begin(), updated_.end(), byKey);
}

template <class K, class V>
void DictionaryDelta<K, V>::PrepareRecords() {
    for (const std::vector<Change>* changes : {&added_, &updated_}) {
        for (const Change& change : *changes) {
            if (!*change.value) throw engine::ArgumentNullError("a dictionary of records holds a null record");
            if constexpr (PreparedMessage<typename SharedPointee<V>::type>) (*change.value)->PrepareSerialize();
        }
    }
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::WritePrepared(MessageBuffer& buffer, const Live& live) {
    if (!prepared_) Prepare(live);
    prepared_ = false;
    WriteKeys(buffer, removed_);
    WriteEntries(buffer, added_);
    if constexpr (kOfRecords) WriteEntries(buffer, updated_);
    ApplyToShadow(live);
}

template <class K, class V>
void DictionaryDelta<K, V>::WriteKeys(MessageBuffer& buffer, const std::vector<const K*>& keys) {
    buffer.WriteU16(static_cast<std::uint16_t>(keys.size()));
    for (const K* key : keys) WireCodec<K>::Write(buffer, *key);
}

template <class K, class V>
void DictionaryDelta<K, V>::WriteEntries(MessageBuffer& buffer, const std::vector<Change>& changes) {
    buffer.WriteU16(static_cast<std::uint16_t>(changes.size()));
    for (const Change& change : changes) {
        WireCodec<K>::Write(buffer, *change.key);
        if constexpr (kOfRecords) WriteChangeSet(buffer, **change.value);
        else WireCodec<V>::Write(buffer, *change.value);
    }
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::ApplyToShadow(const Live& live) {
    const bool sameEntries = removed_.empty() && added_.empty();
    for (const K* key : removed_) shadow_.erase(shadow_.find(*key));
    for (const Change& change : added_) shadow_.insert_or_assign(*change.key, *change.value);
    removed_.clear();
    added_.clear();
    updated_.clear();
    if (sameEntries && inOrder_) return;
    order_.clear();
    for (const auto& entry : live) order_.push_back(&*shadow_.find(entry.key));
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::Sync(const Live& live, std::vector<std::pair<K, V>>& added, std::vector<K>& removedKeys,
                                 std::vector<std::pair<K, V>>& updated) {
    Prepare(live);
    for (const K* key : removed_) removedKeys.push_back(*key);
    for (const Change& change : added_) added.emplace_back(*change.key, *change.value);
    for (const Change& change : updated_) updated.emplace_back(*change.key, *change.value);
    prepared_ = false;
    ApplyToShadow(live);
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::Read(MessageBuffer& buffer, Live& live) {
    // Each section is read whole before it is applied; the vectors grow as entries really arrive,
    // so a count that the bytes do not back costs nothing.
    std::vector<K> removed;
    for (std::uint16_t i = 0, count = buffer.ReadU16(); i < count; ++i) removed.push_back(WireCodec<K>::Read(buffer));
    for (const K& key : removed) live.Remove(key);

    std::vector<std::pair<K, V>> added;
    for (std::uint16_t i = 0, count = buffer.ReadU16(); i < count; ++i) {
        K key = WireCodec<K>::Read(buffer);
        if constexpr (kOfRecords) {
            auto record = std::make_shared<typename SharedPointee<V>::type>();
            record->Deserialize(buffer);
            added.emplace_back(std::move(key), std::move(record));
        } else {
            added.emplace_back(std::move(key), WireCodec<V>::Read(buffer));
        }
    }
    for (auto& [key, value] : added) ContainerAccess::AddReceived(live, std::move(key), std::move(value));

    if constexpr (kOfRecords) PopulateRecords(buffer, live);
}

template <class K, class V>
template <class Live>
void DictionaryDelta<K, V>::PopulateRecords(MessageBuffer& buffer, Live& live) {
    const std::uint16_t count = buffer.ReadU16();
    K key{};
    for (std::uint16_t i = 0; i < count; ++i) {
        WireCodec<K>::Read(buffer, key);
        const V* record = live.Find(key);
        if (!record || !*record) throw engine::DecodeError("Invalid key " + DeltaLimits::KeyText(key));
        (*record)->Deserialize(buffer);
    }
}

}  // namespace Vantor
