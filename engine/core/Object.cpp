#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

uint64_t NextInstanceId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

const PropertyInfo& RequireProperty(const Object& object, std::string_view name) {
    const PropertyInfo* property = object.GetType().FindProperty(name);
    if (!property) {
        throw ArgumentError(object.GetType().Name() + " has no property '" + std::string(name) + "'");
    }
    return *property;
}

const EventInfo& RequireEvent(const Object& object, std::string_view name) {
    const EventInfo* event = object.GetType().FindEvent(name);
    if (!event) throw ArgumentError(Format("Type {0} has no event {1}", object.GetType().Name(), name));
    return *event;
}

}  // namespace

Object::Object() : id_(NextInstanceId()) {}
Object::Object(const Object&) : id_(NextInstanceId()) {}
Object::~Object() = default;

const TypeInfo& Object::StaticType() {
    static const TypeInfo& type = TypeRegistry::Global().Add(std::make_unique<TypeInfo>("Object", TypeKind::Class));
    return type;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

bool Object::IsA(const TypeInfo& type) const { return GetType().IsA(type); }

std::string Object::DebugName() const { return Format("{0} #{1}", GetType().Name(), id_); }

Value Object::GetPropertyValue(std::string_view name) const { return RequireProperty(*this, name).Get(*this); }

void Object::SetPropertyValue(std::string_view name, const Value& value) {
    RequireProperty(*this, name).Set(*this, value);
}

SubscriptionHandle Object::SubscribeEvent(std::string_view name, EventHandler handler) {
    return RequireEvent(*this, name).Subscribe(*this, std::move(handler));
}

bool Object::UnsubscribeEvent(std::string_view name, SubscriptionHandle handle) {
    return RequireEvent(*this, name).Unsubscribe(*this, handle);
}

}  // namespace engine
