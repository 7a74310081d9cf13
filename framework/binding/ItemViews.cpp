#include "framework/binding/ItemViews.h"

#include <functional>
#include <string>
#include <type_traits>

namespace Vantor {
namespace {

template <class T>
size_t HashOf(const T& value) {
    return std::hash<T>()(value);
}

size_t Combine(size_t seed, size_t hash) { return seed ^ (hash + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2)); }

}  // namespace

engine::Object* ItemObject(const engine::Value& item) {
    if (const auto* object = item.GetIf<engine::ObjectRef>()) return object->Get();
    if (const auto* collection = item.GetIf<engine::CollectionRef>()) return collection->Get();
    return nullptr;
}

ItemKey ItemKey::Of(const engine::Value& item) {
    if (item.Kind() == engine::ValueKind::Object || item.Kind() == engine::ValueKind::Collection) {
        return {ItemObject(item), engine::Value()};
    }
    return {nullptr, item};
}

size_t ItemKeyHash::operator()(const ItemKey& key) const {
    if (key.object) return HashOf(key.object);
    const size_t kind = static_cast<size_t>(key.value.Kind());
    return Combine(kind, key.value.Visit([](const auto& stored) -> size_t {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return HashOf(stored);
        } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
            return HashOf(stored.number);
        } else if constexpr (std::is_same_v<T, engine::Vector2>) {
            return Combine(HashOf(stored.x), HashOf(stored.y));
        } else {
            return 0;  // rare as items; equality tells them apart
        }
    }));
}

}  // namespace Vantor
