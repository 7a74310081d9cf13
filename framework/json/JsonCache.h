#pragma once
// JsonCache: the compact JSON text of one object (a document), kept between calls so that
// bringing it up to date costs what changed, not the size of the object. The text is the one
// JsonExtension::ToJson writes of the object with no formatting, byte for byte.
//
//     JsonCache cache(JsonEnums::Names);
//     cache.Refresh(state);                 // on the object's thread, once it has changed
//     const std::string text = cache.Text();  // on any thread
//
// The text is kept in parts, one per property of the object in the JSON order; a dictionary
// whose items are objects is kept as one part per entry. Refresh writes again only:
//   - the scalar properties of the object itself (cheap, and they report nothing);
//   - a part whose object was replaced (another address or instance id) or reported a change: a
//     part links every object and collection it was written from (ChangeSource.h), so a change
//     anywhere below it, however deep, reaches it;
//   - the entries of a dictionary that gained, lost or replaced entries, matched again by key
//     and object (a walk of that dictionary's entries, the unchanged ones kept as they were);
//   - at every Refresh, a part written from an object that is not a ChangeSource.
// Whatever order the changes, the pushes (which clear the records' masks) and the Refreshes come
// in, the text is the object's as it stood at the last Refresh.
//
// Refresh runs on the object's thread, never during a change of it. It throws what ObjectJson
// throws for an object with no JSON form, and then keeps nothing of what it wrote: the text stays
// the one of the last Refresh that completed. Text may run on any thread at any time; it is ""
// before the first Refresh. The object must not be a collection.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/ChangeSource.h"
#include "engine/core/Collection.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "framework/json/Json.h"

namespace Vantor {

class JsonCache {
public:
    explicit JsonCache(JsonEnums enums);
    ~JsonCache();
    JsonCache(const JsonCache&) = delete;
    JsonCache& operator=(const JsonCache&) = delete;

    void Refresh(const engine::Object& object);
    std::string Text() const;

private:
    class Slot;
    class Fan;
    struct Pending;
    using Piece = std::shared_ptr<const std::string>;
    using SlotPtr = std::shared_ptr<Slot>;

    // Which object, so that another one made at the same address is not taken for it.
    struct Identity {
        const engine::Object* object = nullptr;
        std::uint64_t id = 0;
        static Identity Of(const engine::Object* object);
        bool operator==(const Identity&) const = default;
    };

    // What Text joins, one per property; only Commit changes it, under mutex_.
    struct TextPart {
        std::string head;  // the quoted name and ':'
        Piece value;
        std::vector<Piece> entries;  // when split: each the quoted key, ':' and the item
        bool split = false;
    };
    // What each part was written from; the Refresh thread's own.
    struct PartSource {
        const engine::PropertyInfo* property = nullptr;
        SlotPtr slot;  // the object written whole, or the dictionary whose entries are written
        std::vector<SlotPtr> entries;
        bool split = false;
    };

    void Compute(const engine::Object& object, Pending& pending);
    void Rebuild(const engine::Object& object, Pending& pending);
    void RefreshPart(const engine::Object& object, std::size_t part, Pending& pending);
    void Reconcile(std::size_t part, const engine::Collection& dictionary, const SlotPtr& slot, bool kept,
                   Pending& pending);
    void RefreshEntries(Pending& pending);
    void Commit(Pending& pending);

    SlotPtr NewSlot(const engine::Object* object, std::size_t part, Pending& pending);
    // The text of an object written whole, or of an entry; both link what they wrote to slot.
    Piece WriteWhole(const engine::Object& object, const SlotPtr& slot, bool& untracked) const;
    Piece WriteEntry(const SlotPtr& slot, bool& untracked) const;
    // Links the object to slot; false when it is not a ChangeSource.
    static bool Link(const engine::Object& object, const SlotPtr& slot);
    void RetireAll();
    static bool Splits(const engine::Object& object);

    const JsonSettings settings_;
    Identity root_;
    std::vector<PartSource> parts_;
    // The slots told of a change since the last Refresh, and those written from an object that
    // cannot tell (they stay here).
    std::vector<Slot*> changed_;

    mutable std::mutex mutex_;
    std::vector<TextPart> text_;
    bool written_ = false;
};

}  // namespace Vantor
