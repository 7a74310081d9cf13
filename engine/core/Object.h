#pragma once
// Object: the base of everything the reflection layer sees (components, scene objects, records,
// bindable sources). It knows its runtime type, has a process-unique instance id, and can be
// referred to weakly: an ObjectRef or a Ref<T> reads nullptr once the object is gone, so a value
// or a field never dangles.
//
// Weak references are for the main thread, like the objects they point at.
//
// A reflected class writes ENGINE_OBJECT(Class, Base) (ENGINE_NESTED_OBJECT(Outer, Class, Base) for
// a class nested in another) as the first line of its body and ENGINE_REGISTER(Class) in its
// source file; its properties and events go in one static Describe
// block (see TypeBuilder.h):
//
//   class Mover : public engine::Component {
//       ENGINE_OBJECT(Mover, engine::Component)
//   public:
//       static void Describe(engine::TypeBuilder<Mover>& t);
//       ...
//   };
//   ENGINE_REGISTER(Mover)   // in Mover.cpp
//
// Names are unique in the registry, so a nested class whose name another class also nests
// registers under its qualified name: ENGINE_NESTED_OBJECT(Splash, Action, engine::Object) is
// "Splash.Action".

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Lifeline.h"

namespace engine {

class TypeInfo;
template <class T>
class TypeBuilder;
class Value;

// A subscriber to an event found by name: the event's arguments as values (see EventInfo).
using EventHandler = std::function<void(std::span<const Value> arguments)>;

namespace detail {
struct ClassAccess;
}

class Object {
public:
    using ReflectedBase = void;
    static constexpr const char* ReflectedName = "Object";

    Object();
    // A copy is another object: it gets its own id, and references to the original stay with it.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;
    bool IsA(const TypeInfo& type) const;
    template <class T>
    bool Is() const { return IsA(T::StaticType()); }

    uint64_t InstanceId() const { return id_; }
    // For logs and Value::ToString: the type name and id, or what a subclass finds more telling.
    virtual std::string DebugName() const;

    // Reflection by property name, through the runtime class and its bases. Both throw
    // ArgumentError for an unknown name; Set throws InvalidCastError for a value of the wrong type
    // and InvalidOperationError for a read-only property. Named apart from SetProperty, which
    // records and bindable sources keep for their own setters.
    Value GetPropertyValue(std::string_view name) const;
    void SetPropertyValue(std::string_view name, const Value& value);

    // Events by name, through the runtime class and its bases: the handler runs at every raise
    // until it is unsubscribed by the returned handle. Both throw ArgumentError "Type {0} has no
    // event {1}" for an unknown name; Subscribe throws ArgumentNullError for an empty handler.
    SubscriptionHandle SubscribeEvent(std::string_view name, EventHandler handler);
    bool UnsubscribeEvent(std::string_view name, SubscriptionHandle handle);

private:
    friend class ObjectRef;
    uint64_t id_;
    Lifeline lifeline_;
};

// A weak reference to any object.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const Object* object)
        : token_(object ? object->lifeline_.TokenFor(const_cast<Object*>(object)) : nullptr) {}

    Object* Get() const { return token_ ? static_cast<Object*>(*token_) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Two references are equal when they read the same object now (two dead ones are equal).
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

private:
    Lifeline::Token token_;
};

// A typed weak reference: the field type for "a pointer to an object" in reflected classes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ref_(object) {}

    T* Get() const { return static_cast<T*>(ref_.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return ref_ == other.ref_; }
    const ObjectRef& Untyped() const { return ref_; }

private:
    ObjectRef ref_;
};

// The object as a T, or nullptr when it is not one.
template <class T>
T* ObjectCast(Object* object) {
    return object && object->Is<T>() ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* ObjectCast(const Object* object) {
    return object && object->Is<T>() ? static_cast<const T*>(object) : nullptr;
}

}  // namespace engine

#define ENGINE_OBJECT(Class, Base) ENGINE_OBJECT_NAMED(Class, Base, #Class)

// A class nested in another, whose own name other classes may nest too (a Config): it is
// registered as "Outer.Class".
#define ENGINE_NESTED_OBJECT(Outer, Class, Base) ENGINE_OBJECT_NAMED(Class, Base, #Outer "." #Class)

#define ENGINE_OBJECT_NAMED(Class, Base, Name)                  \
public:                                                         \
    using ReflectedBase = Base;                                 \
    static constexpr const char* ReflectedName = Name;          \
    static const ::engine::TypeInfo& StaticType();              \
    const ::engine::TypeInfo& GetType() const override;         \
                                                                \
private:                                                        \
    friend struct ::engine::detail::ClassAccess;
