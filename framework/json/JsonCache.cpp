#include "framework/json/JsonCache.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/IChangeListener.h"
#include "engine/core/Value.h"
#include "framework/json/JsonExtension.h"
#include "framework/json/ObjectJson.h"

namespace Vantor {
namespace {

// The place of a slot that is a part's own: an object written whole, or a split dictionary.
constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
// How deep a property's value and a dictionary's entry sit in the whole text.
constexpr int kPropertyDepth = 1;
constexpr int kEntryDepth = 2;

std::string Dump(const JsonNode& node) { return JsonExtension::Dump(node, JsonFormatting::None); }
std::string Quoted(const std::string& text) { return Dump(JsonNode(text)); }

// Whether a dictionary key is the one whose text was kept, without making the text of a text key.
bool SameKey(const engine::Value& key, const std::string& text) {
    if (const auto* own = key.GetIf<std::string>()) return *own == text;
    return ObjectJson::KeyText(key) == text;
}

const engine::Object* ObjectIn(const engine::Value& value) {
    const engine::ValueKind kind = value.Kind();
    if (kind != engine::ValueKind::Object && kind != engine::ValueKind::Collection) return nullptr;
    return value.As<engine::Object*>();
}

}  // namespace

// What one part or entry was written from. The objects written are linked to it, and the first
// change of any of them queues it until the next Refresh.
class JsonCache::Slot final : public engine::IChangeListener {
public:
    // New until a Refresh keeps it; dropped when the cache no longer keeps it (or a Refresh
    // failed), so that what still links it is heard by no one.
    enum class State { New, Kept, Dropped };

    Slot(JsonCache& owner, Identity written, std::size_t partIndex) : cache(owner), object(written), part(partIndex) {}

    void OnChanged() override {
        if (changed || state != State::Kept) return;
        changed = true;
        cache.changed_.push_back(this);
    }

    JsonCache& cache;
    const Identity object;
    std::string key;  // an entry's key text
    std::size_t part;
    std::size_t entry = kWhole;
    State state = State::New;
    bool changed = false;
    bool untracked = false;
};

// The listener of an object written into more than one part: each of them hears it.
class JsonCache::Fan final : public engine::IChangeListener {
public:
    Fan(std::shared_ptr<engine::IChangeListener> first, SlotPtr second) : listeners_{std::move(first), std::move(second)} {}

    void OnChanged() override {
        for (const auto& listener : listeners_) listener->OnChanged();
    }
    void Add(const SlotPtr& slot) {
        std::erase_if(listeners_, [](const auto& listener) {
            const auto* other = dynamic_cast<const Slot*>(listener.get());
            return other && other->state == Slot::State::Dropped;
        });
        if (std::find(listeners_.begin(), listeners_.end(), slot) == listeners_.end()) listeners_.push_back(slot);
    }

private:
    std::vector<std::shared_ptr<engine::IChangeListener>> listeners_;
};

// A Refresh's results, made to the side and taken over whole by Commit.
struct JsonCache::Pending {
    struct Written {
        SlotPtr slot;  // null for a scalar
        Piece text;
        bool untracked = false;
    };
    struct Value {
        std::size_t part;
        Written written;
    };
    struct Entries {
        std::size_t part;
        Written dictionary;  // no text: the entries are the text
        std::vector<Written> entries;  // their texts are in texts
        std::vector<Piece> texts;
    };

    bool rebuilt = false;
    Identity root;
    std::vector<PartSource> parts;
    std::vector<TextPart> text;
    std::vector<Value> values;
    std::vector<Entries> dictionaries;
    std::vector<Written> entries;
    std::vector<bool> partDone;  // parts that need nothing from the queue
    std::vector<SlotPtr> made;
};

JsonCache::Identity JsonCache::Identity::Of(const engine::Object* object) {
    return object ? Identity{object, object->InstanceId()} : Identity{};
}

JsonCache::JsonCache(JsonEnums enums) : settings_{JsonFormatting::None, enums, false} {}

JsonCache::~JsonCache() { RetireAll(); }

void JsonCache::Refresh(const engine::Object& object) {
    if (engine::ObjectCast<engine::Collection>(&object)) {
        throw engine::ArgumentError("a JSON cache keeps the text of an object, not of a collection");
    }
    Pending pending;
    try {
        Compute(object, pending);
    } catch (...) {
        for (const SlotPtr& slot : pending.made) slot->state = Slot::State::Dropped;
        throw;
    }
    Commit(pending);
}

std::string JsonCache::Text() const {
    std::vector<TextPart> text;
    {
        const std::lock_guard lock(mutex_);
        if (!written_) return {};
        text = text_;
    }
    std::size_t size = 1 + text.size();
    for (const TextPart& part : text) {
        size += part.head.size() + (part.split ? 1 + part.entries.size() : part.value->size());
        for (const Piece& entry : part.entries) size += entry->size();
    }
    std::string joined;
    joined.reserve(size);
    joined += '{';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const TextPart& part = text[i];
        if (i) joined += ',';
        joined += part.head;
        if (!part.split) {
            joined += *part.value;
            continue;
        }
        joined += '{';
        for (std::size_t j = 0; j < part.entries.size(); ++j) {
            if (j) joined += ',';
            joined += *part.entries[j];
        }
        joined += '}';
    }
    joined += '}';
    return joined;
}

void JsonCache::Compute(const engine::Object& object, Pending& pending) {
    if (Identity::Of(&object) != root_) Rebuild(object, pending);
    pending.partDone.assign(pending.rebuilt ? pending.parts.size() : parts_.size(), false);
    for (std::size_t part = 0; part < pending.partDone.size(); ++part) RefreshPart(object, part, pending);
    RefreshEntries(pending);
}

// Another object than the last one: every part is new. The old slots are dropped first, so that
// nothing written again is taken for shared with them, and with them the old object: after a
// failure the next Refresh starts here again, whichever object it is given.
void JsonCache::Rebuild(const engine::Object& object, Pending& pending) {
    RetireAll();
    root_ = {};
    pending.rebuilt = true;
    pending.root = Identity::Of(&object);
    object.GetType().ForEachProperty([&](const engine::PropertyInfo& property) {
        if (!ObjectJson::InJson(property)) return;
        std::string head = Quoted(property.Name()) + ':';
        // A name a base class has too keeps its first place and takes the last value.
        const auto same = std::find_if(pending.text.begin(), pending.text.end(),
                                       [&](const TextPart& part) { return part.head == head; });
        if (same != pending.text.end()) {
            pending.parts[static_cast<std::size_t>(same - pending.text.begin())].property = &property;
            return;
        }
        pending.text.push_back({std::move(head), nullptr, {}, false});
        pending.parts.push_back({&property, nullptr, {}, false});
    });
}

void JsonCache::RefreshPart(const engine::Object& object, std::size_t part, Pending& pending) {
    const PartSource& source = pending.rebuilt ? pending.parts[part] : parts_[part];
    const engine::Value value = source.property->Get(object);
    const engine::Object* target = ObjectIn(value);
    if (!target) {
        const Piece text = std::make_shared<const std::string>(Dump(ObjectJson::WriteValue(value, settings_)));
        pending.values.push_back({part, {nullptr, text}});
        pending.partDone[part] = true;
        return;
    }
    const bool split = Splits(*target);
    const bool kept = source.slot && source.slot->object == Identity::Of(target) && source.split == split;
    if (kept && !source.slot->changed) return;  // the entries told, if any, come from the queue
    const SlotPtr slot = kept ? source.slot : NewSlot(target, part, pending);
    if (split) {
        Reconcile(part, static_cast<const engine::Collection&>(*target), slot, kept, pending);
    } else {
        bool untracked = false;
        const Piece text = WriteWhole(*target, slot, untracked);
        pending.values.push_back({part, {slot, text, untracked}});
    }
    pending.partDone[part] = true;
}

// The dictionary gained, lost or replaced entries: each entry of the same key and object as
// before keeps its text unless it was told of a change; the others are written anew. Entries
// mostly keep their order, so the one before is looked for where the last one was found, a few
// removed ones on, and only then by key.
void JsonCache::Reconcile(std::size_t part, const engine::Collection& dictionary, const SlotPtr& slot, bool kept,
                          Pending& pending) {
    static const std::vector<SlotPtr> kNoSlots;
    static const std::vector<Piece> kNoTexts;
    constexpr std::size_t kLookAhead = 8;
    const std::vector<SlotPtr>& before = kept ? parts_[part].entries : kNoSlots;
    const std::vector<Piece>& beforeText = kept ? text_[part].entries : kNoTexts;
    Pending::Entries result{part, {slot, nullptr, !Link(dictionary, slot)}, {}, {}};
    result.entries.reserve(dictionary.Count());
    result.texts.reserve(dictionary.Count());

    std::unordered_map<std::string_view, std::size_t> byKey;
    std::size_t next = 0;
    const auto find = [&](const engine::Value& key) -> const SlotPtr* {
        for (std::size_t i = next; i < before.size() && i < next + kLookAhead; ++i) {
            if (SameKey(key, before[i]->key)) {
                next = i + 1;
                return &before[i];
            }
        }
        if (next >= before.size()) return nullptr;  // every entry before was passed: a new one
        if (byKey.empty()) {
            for (std::size_t i = 0; i < before.size(); ++i) byKey.emplace(before[i]->key, i);
        }
        const auto found = byKey.find(ObjectJson::KeyText(key));
        return found == byKey.end() ? nullptr : &before[found->second];
    };
    dictionary.ForEach([&](const engine::Value& key, const engine::Value& item) {
        const Identity object = Identity::Of(ObjectIn(item));
        const SlotPtr* old = find(key);
        if (old && (*old)->object != object) old = nullptr;
        if (old && !(*old)->changed) {
            result.entries.push_back({*old, nullptr, false});
            result.texts.push_back(beforeText[(*old)->entry]);
            return;
        }
        SlotPtr entry = old ? *old : NewSlot(object.object, part, pending);
        if (!old) entry->key = ObjectJson::KeyText(key);
        bool untracked = false;
        result.texts.push_back(WriteEntry(entry, untracked));
        result.entries.push_back({std::move(entry), nullptr, untracked});
    });
    pending.dictionaries.push_back(std::move(result));
}

// The entries told of a change, in parts whose dictionary did not change: each is where it was.
void JsonCache::RefreshEntries(Pending& pending) {
    for (const Slot* told : changed_) {
        if (told->state != Slot::State::Kept || told->entry == kWhole || pending.partDone[told->part]) continue;
        const SlotPtr& slot = parts_[told->part].entries[told->entry];
        bool untracked = false;
        const Piece text = WriteEntry(slot, untracked);
        pending.entries.push_back({slot, text, untracked});
    }
}

void JsonCache::Commit(Pending& pending) {
    {
        const std::lock_guard lock(mutex_);
        if (pending.rebuilt) text_ = std::move(pending.text);
        // Swapped, not copied: what they replace goes with pending, after the lock.
        for (Pending::Value& value : pending.values) {
            TextPart& part = text_[value.part];
            std::swap(part.value, value.written.text);
            part.entries.clear();
            part.split = false;
        }
        for (Pending::Entries& dictionary : pending.dictionaries) {
            TextPart& part = text_[dictionary.part];
            part.value = nullptr;
            part.entries.swap(dictionary.texts);
            part.split = true;
        }
        for (Pending::Written& entry : pending.entries) {
            std::swap(text_[entry.slot->part].entries[entry.slot->entry], entry.text);
        }
        written_ = true;
    }

    // What the old parts held stays alive until the queue, which may name it, is emptied.
    std::vector<PartSource> released;
    if (pending.rebuilt) {
        released = std::move(parts_);
        parts_ = std::move(pending.parts);
        root_ = pending.root;
    }
    changed_.clear();
    const auto keep = [this](const Pending::Written& written) {
        Slot& slot = *written.slot;
        slot.state = Slot::State::Kept;
        slot.changed = written.untracked;
        slot.untracked = written.untracked;
        if (written.untracked) changed_.push_back(&slot);
    };
    // The part is now written from slot; whatever else it was written from is let go.
    const auto release = [&](PartSource& source, const SlotPtr& slot, bool split) {
        if (source.slot && source.slot != slot) source.slot->state = Slot::State::Dropped;
        for (const SlotPtr& entry : source.entries) entry->state = Slot::State::Dropped;
        released.push_back({source.property, std::exchange(source.slot, slot), std::exchange(source.entries, {}), source.split});
        source.split = split;
    };
    for (const Pending::Value& value : pending.values) {
        release(parts_[value.part], value.written.slot, false);
        if (value.written.slot) keep(value.written);
    }
    for (Pending::Entries& dictionary : pending.dictionaries) {
        PartSource& source = parts_[dictionary.part];
        release(source, dictionary.dictionary.slot, true);
        keep(dictionary.dictionary);
        source.entries.reserve(dictionary.entries.size());
        for (Pending::Written& entry : dictionary.entries) {
            entry.slot->part = dictionary.part;
            entry.slot->entry = source.entries.size();
            keep(entry);
            source.entries.push_back(std::move(entry.slot));
        }
    }
    for (const Pending::Written& entry : pending.entries) keep(entry);
}

JsonCache::SlotPtr JsonCache::NewSlot(const engine::Object* object, std::size_t part, Pending& pending) {
    pending.made.push_back(std::make_shared<Slot>(*this, Identity::Of(object), part));
    return pending.made.back();
}

JsonCache::Piece JsonCache::WriteWhole(const engine::Object& object, const SlotPtr& slot, bool& untracked) const {
    const ObjectJson::Visitor link = [&](const engine::Object& written) { untracked |= !Link(written, slot); };
    return std::make_shared<const std::string>(Dump(ObjectJson::WritePart(object, settings_, kPropertyDepth, link)));
}

JsonCache::Piece JsonCache::WriteEntry(const SlotPtr& slot, bool& untracked) const {
    std::string text = Quoted(slot->key) + ':';
    if (const engine::Object* object = slot->object.object) {
        const ObjectJson::Visitor link = [&](const engine::Object& written) { untracked |= !Link(written, slot); };
        text += Dump(ObjectJson::WritePart(*object, settings_, kEntryDepth, link));
    } else {
        text += "null";
    }
    return std::make_shared<const std::string>(std::move(text));
}

bool JsonCache::Link(const engine::Object& object, const SlotPtr& slot) {
    const auto* source = dynamic_cast<const engine::ChangeSource*>(&object);
    if (!source) return false;
    const std::shared_ptr<engine::IChangeListener>& current = source->ChangeListener();
    if (current == slot) return true;
    const auto* other = dynamic_cast<const Slot*>(current.get());
    if (!current || (other && other->state == Slot::State::Dropped)) {
        source->SetChangeListener(slot);
    } else if (auto* fan = dynamic_cast<Fan*>(current.get())) {
        fan->Add(slot);
    } else {
        source->SetChangeListener(std::make_shared<Fan>(current, slot));
    }
    return true;
}

void JsonCache::RetireAll() {
    for (const PartSource& part : parts_) {
        if (part.slot) part.slot->state = Slot::State::Dropped;
        for (const SlotPtr& entry : part.entries) entry->state = Slot::State::Dropped;
    }
}

bool JsonCache::Splits(const engine::Object& object) {
    const auto* collection = engine::ObjectCast<engine::Collection>(&object);
    if (!collection || !collection->IsDictionary()) return false;
    const engine::ValueKind items = collection->ItemType().kind;
    return items == engine::ValueKind::Object || items == engine::ValueKind::Collection;
}

}  // namespace Vantor
