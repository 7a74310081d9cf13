#pragma once
// Registration: one short block per class, one line per property or event; nothing else lists
// the fields.
//
//   // Mover.h
//   class Mover : public engine::Component {
//       ENGINE_OBJECT(Mover, engine::Component)
//   public:
//       float Speed() const;
//       void SetSpeed(float speed);
//       engine::Event<engine::SceneObject&> Arrived;
//   private:
//       static void Describe(engine::TypeBuilder<Mover>& t);
//       std::string label_;
//       engine::Ref<engine::SceneObject> target_;
//   };
//
//   // Mover.cpp
//   ENGINE_REGISTER(Mover)
//   void Mover::Describe(engine::TypeBuilder<Mover>& t) {
//       t.Property("speed", &Mover::Speed, &Mover::SetSpeed);
//       t.Field("label", &Mover::label_).Meta("order", 2);
//       t.Field("target", &Mover::target_);
//       t.Event("Arrived", &Mover::Arrived);
//   }
//
//   mover.SubscribeEvent("Arrived", [](std::span<const engine::Value> arguments) { ... });
//
// Getters and setters may be member functions, data members or callables taking (const T&) and
// (T&, value). A List<T> member (List.h) is registered with Field too. An event is reached the
// same ways, yielding the Event (or another subscriber list with EventTraits, Event.h). A class
// without properties or events needs no Describe. Enumerations and value types:
//
//   enum class Mood { Calm, Happy = 4 };
//   ENGINE_ENUM(Mood, Calm, Happy)           // next to the enum, in its namespace
//   ENGINE_VALUE_TYPE(Money)                 // needs operator==; ToString() is used when present
//   ENGINE_VALUE_TYPE(DateTime, &DateTime::TryParseIso)   // and a reader of its text form

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Returned by the builder's lines, to attach metadata to the property just added; use it in the
// same statement (it refers into the table that the next line grows).
class PropertyEntry {
public:
    explicit PropertyEntry(PropertyInfo& property) : property_(property) {}
    PropertyEntry& Meta(std::string key, Value value) {
        property_.SetMeta(std::move(key), std::move(value));
        return *this;
    }

private:
    PropertyInfo& property_;
};

// A list member that a property writes by copying another collection's items into it.
template <class M>
concept FilledByCopy = std::is_base_of_v<Collection, M> && requires(M& list, const Collection& source) {
    list.AssignFrom(source);
    list.Clear();
};

namespace detail {

// The typed callback that hands an event's arguments to a subscriber by name as values.
template <class Callback>
struct HandlerOf;
template <class... Args>
struct HandlerOf<std::function<void(Args...)>> {
    static std::function<void(Args...)> Wrap(EventHandler handler) {
        return [handler = std::move(handler)](Args... arguments) {
            const std::array<Value, sizeof...(Args)> values{
                EventArgument<std::remove_cvref_t<Args>>::ToValue(arguments)...};
            handler(values);
        };
    }
};

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    // A read-only property.
    template <class Getter>
    PropertyEntry Property(std::string name, Getter getter) {
        using P = PropertyType<Getter>;
        return Add(std::move(name), ValueType::Of<P>(), ReadWith(std::move(getter)), nullptr);
    }

    template <class Getter, class Setter>
    PropertyEntry Property(std::string name, Getter getter, Setter setter) {
        using P = PropertyType<Getter>;
        PropertyInfo::Setter write = [setter = std::move(setter)](Object& target, Value&& value) {
            std::invoke(setter, static_cast<T&>(target), std::move(value).template As<P>());
        };
        return Add(std::move(name), ValueType::Of<P>(), ReadWith(std::move(getter)), std::move(write));
    }

    // A data member, read and written directly. A List member (List.h), or another list that is
    // filled from a collection (AssignFrom and Clear, as the observable list), is written by
    // copying the items of another collection. Any other member that is an object or collection itself, or
    // owns one through a std::unique_ptr or std::shared_ptr, is a read-only reference to it; the
    // smart pointer kinds can Create a new one (PropertyInfo::Create).
    template <class M, class C>
    PropertyEntry Field(std::string name, M C::*field) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
        if constexpr (FilledByCopy<M>) {
            return ListField(std::move(name), field);
        } else if constexpr (std::is_base_of_v<Object, M>) {
            PropertyInfo::Getter read = [field](const Object& target) { return Value(&(static_cast<const T&>(target).*field)); };
            return Add(std::move(name), ValueType::Of<M*>(), std::move(read), nullptr, nullptr, true);
        } else if constexpr (detail::IsOwningPointer<M>::value) {
            using Element = typename M::element_type;
            PropertyInfo::Creator create = nullptr;
            if constexpr (std::is_default_constructible_v<Element> && !std::is_abstract_v<Element>) {
                create = [field](Object& target) {
                    M& slot = static_cast<T&>(target).*field;
                    slot = M(new Element());
                    return Value(slot.get());
                };
            }
            return Add(std::move(name), ValueType::Of<M>(), ReadWith(field), nullptr, std::move(create), true);
        } else {
            PropertyInfo::Setter write = [field](Object& target, Value&& value) {
                static_cast<T&>(target).*field = std::move(value).template As<M>();
            };
            return Add(std::move(name), ValueType::Of<M>(), ReadWith(field), std::move(write));
        }
    }

    // An event: a data member, a member function or a callable taking T& that yields it. Each
    // subscriber by name is one subscription of the event (EventInfo).
    template <class Accessor>
    void Event(std::string name, Accessor accessor) {
        using Reached = std::invoke_result_t<Accessor&, T&>;
        static_assert(std::is_lvalue_reference_v<Reached>, "reach the object's own event, not a copy");
        using Traits = EventTraits<std::remove_reference_t<Reached>>;
        EventInfo::Subscriber subscribe = [accessor](Object& target, EventHandler handler) {
            return Traits::Subscribe(std::invoke(accessor, static_cast<T&>(target)),
                                     detail::HandlerOf<typename Traits::Callback>::Wrap(std::move(handler)));
        };
        EventInfo::Unsubscriber unsubscribe = [accessor](Object& target, SubscriptionHandle handle) {
            return Traits::Unsubscribe(std::invoke(accessor, static_cast<T&>(target)), handle);
        };
        type_.AddEvent(EventInfo(std::move(name), type_, std::move(subscribe), std::move(unsubscribe)));
    }

private:
    template <class Getter>
    using PropertyType = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

    template <class Getter>
    static PropertyInfo::Getter ReadWith(Getter getter) {
        return [getter = std::move(getter)](const Object& target) {
            return Value(std::invoke(getter, static_cast<const T&>(target)));
        };
    }

    template <class M, class C>
    PropertyEntry ListField(std::string name, M C::*field) {
        PropertyInfo::Getter read = [field](const Object& target) {
            return Value(static_cast<const Collection*>(&(static_cast<const T&>(target).*field)));
        };
        PropertyInfo::Setter write = [field](Object& target, Value&& value) {
            M& list = static_cast<T&>(target).*field;
            if (const Collection* source = value.As<Collection*>()) list.AssignFrom(*source);
            else list.Clear();
        };
        return Add(std::move(name), ValueType::Of<M*>(), std::move(read), std::move(write));
    }

    PropertyEntry Add(std::string name, ValueType type, PropertyInfo::Getter read, PropertyInfo::Setter write,
                      PropertyInfo::Creator create = nullptr, bool holdsMember = false) {
        return PropertyEntry(type_.AddProperty(PropertyInfo(std::move(name), type, type_, std::move(read),
                                                            std::move(write), std::move(create), holdsMember)));
    }

    TypeInfo& type_;
};

namespace detail {

// A friend of every reflected class (ENGINE_OBJECT), so Describe may be private.
struct ClassAccess {
    template <class T>
    static void Describe(TypeBuilder<T>& builder) {
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    }
};

template <class T>
const TypeInfo& NewClassType() {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<typename T::ReflectedBase>) {
        static_assert(std::is_base_of_v<typename T::ReflectedBase, T>, "ENGINE_OBJECT names a class that is not a base");
        base = &T::ReflectedBase::StaticType();
    }
    auto type = std::make_unique<TypeInfo>(T::ReflectedName, TypeKind::Class, base);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        type->SetFactory([]() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
    }
    type->SetDescriber([](TypeInfo& info) {
        TypeBuilder<T> builder(info);
        ClassAccess::Describe(builder);
    });
    return TypeRegistry::Global().Add(std::move(type));
}

// Splits the stringified enumerator list of ENGINE_ENUM.
std::vector<std::string> SplitEnumeratorNames(std::string_view list);

template <class E, size_t N>
const TypeInfo& NewEnumType(const char* name, std::string_view list, const std::array<E, N>& values) {
    const std::vector<std::string> names = SplitEnumeratorNames(list);
    auto type = std::make_unique<TypeInfo>(name, TypeKind::Enum);
    for (size_t i = 0; i < N && i < names.size(); ++i) type->AddEnumerator(names[i], static_cast<int64_t>(values[i]));
    return TypeRegistry::Global().Add(std::move(type));
}

template <class T>
using ValueParser = std::optional<T> (*)(std::string_view);

template <class T, auto Parse>
std::optional<Value> ParseBoxed(std::string_view text) {
    std::optional<T> parsed = Parse(text);
    if (!parsed) return std::nullopt;
    return Value(*parsed);
}

template <class T, auto Parse = nullptr>
const TypeInfo& NewValueType(const char* name) {
    auto type = std::make_unique<TypeInfo>(name, TypeKind::ValueType);
    TypeInfo::ValueOps ops;
    ops.equals = [](const std::any& a, const std::any& b) {
        return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
    };
    ops.text = [](const std::any& a) -> std::string {
        const T& value = std::any_cast<const T&>(a);
        if constexpr (requires { std::string(value.ToString()); }) return std::string(value.ToString());
        else if constexpr (requires { std::string(ToString(value)); }) return std::string(ToString(value));
        else return EngineValueTypeInfo(static_cast<const T*>(nullptr)).Name();
    };
    // By the parameter's type, not its value: comparing a function's address is no constant
    // expression under the sanitizers.
    if constexpr (!std::is_same_v<decltype(Parse), std::nullptr_t>) {
        static_assert(std::is_convertible_v<decltype(Parse), ValueParser<T>>,
                      "a value type's reader is std::optional<T> (*)(std::string_view)");
        ops.parse = &ParseBoxed<T, static_cast<ValueParser<T>>(Parse)>;
    }
    type->SetValueOps(ops);
    return TypeRegistry::Global().Add(std::move(type));
}

}  // namespace detail
}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// In the class's source file, at the namespace of the class.
#define ENGINE_REGISTER(Class)                                                                    \
    const ::engine::TypeInfo& Class::StaticType() {                                              \
        static const ::engine::TypeInfo& type = ::engine::detail::NewClassType<Class>();         \
        return type;                                                                              \
    }                                                                                             \
    const ::engine::TypeInfo& Class::GetType() const { return StaticType(); }                     \
    [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engineRegistered_, __COUNTER__) = \
        Class::StaticType();

// Next to the enumeration, in its namespace; lists the enumerators by name.
#define ENGINE_ENUM(Enum, ...)                                                                    \
    [[maybe_unused]] inline const ::engine::TypeInfo& EngineEnumTypeInfo(const Enum*) {          \
        static const ::engine::TypeInfo& type = ::engine::detail::NewEnumType<Enum>(              \
            #Enum, #__VA_ARGS__, [] {                                                             \
                using enum Enum;                                                                  \
                return std::array{__VA_ARGS__};                                                   \
            }());                                                                                 \
        return type;                                                                              \
    }

// Next to the value type, in its namespace; optionally with the reader of its text form, a
// std::optional<Type> (*)(std::string_view).
#define ENGINE_VALUE_TYPE(Type, ...)                                                              \
    [[maybe_unused]] inline const ::engine::TypeInfo& EngineValueTypeInfo(const Type*) {         \
        static const ::engine::TypeInfo& type =                                                   \
            ::engine::detail::NewValueType<Type __VA_OPT__(, __VA_ARGS__)>(#Type);                \
        return type;                                                                              \
    }
