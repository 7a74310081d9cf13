/*
 * Run-time half of the encoder: it picks an encoding from a value's or type's kind, where the
 * header's templates pick it at compile time. Boxed writing dispatches on the payload held and
 * boxed reading on the type the caller passes, and both end in the same WireCodec, so the two
 * sides agree only if the reader asks for the type that was written. Objects pass through BSON
 * bytes, which a length-prefixed block carries.
 */
#include "framework/messages/NetBufferExtension.h"

#include <any>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

std::string TypeName(const engine::ValueType& type) {
    return type.type ? type.type->Name() : std::string(engine::ToString(type.kind));
}

// The boxed types with an encoding of their own: calls visit(std::type_identity<T>{}) for the one
// that type is, and says whether there was one.
template <class Visit>
bool VisitBoxedType(const engine::TypeInfo* type, Visit&& visit) {
    // The tuple type only carries the list and is never constructed. The fold stops at the first
    // match, and the comma makes a match count as true whatever visit does; a null or unlisted
    // type gives false without calling visit.
    return [&]<class... T>(std::type_identity<std::tuple<T...>>) {
        return ((type == &engine::TypeOf<T>() && (visit(std::type_identity<T>{}), true)) || ...);
    }(std::type_identity<std::tuple<engine::DateTime, engine::TimeSpan, ObjectWrapper>>{});
}

}  // namespace

void NetBufferExtension::WriteEnum(MessageBuffer& buffer, const engine::Value& value) {
    const auto* enumValue = value.GetIf<engine::EnumValue>();
    if (!enumValue) throw engine::ArgumentError("WriteEnum takes an enumeration, not " + value.Type().ToString());
    buffer.WriteI32(static_cast<std::int32_t>(enumValue->number));
}

// With no enumeration type to attach, the result is a plain number; ReadBoxedObject is the reader
// that restores the type.
engine::Value NetBufferExtension::ReadEnum(MessageBuffer& buffer) { return engine::Value(buffer.ReadI32()); }

void NetBufferExtension::WriteObject(MessageBuffer& buffer, const engine::Object* obj) {
    WriteBson(buffer, JsonExtension::ToBson(obj));
}

std::unique_ptr<engine::Object> NetBufferExtension::ReadObject(MessageBuffer& buffer, const engine::TypeInfo& type) {
    return JsonExtension::FromBson(LoadBson(buffer), type);
}

void NetBufferExtension::WriteBson(MessageBuffer& buffer, std::span<const std::uint8_t> block) {
    // Must come before the narrowing cast: 65536 would become length 0, and the reader would take
    // the block's bytes for the next values.
    if (block.size() > kMaxObjectBytes) throw engine::ArgumentError("Object exceed max size");
    buffer.WriteU16(static_cast<std::uint16_t>(block.size()));
    buffer.WriteBytes(block);
}

std::vector<std::uint8_t> NetBufferExtension::LoadBson(MessageBuffer& buffer) {
    const std::uint16_t length = buffer.ReadU16();
    return buffer.ReadBytes(length);
}

void NetBufferExtension::WriteBoxedObject(MessageBuffer& buffer, const engine::Value& value) {
    const bool written = value.Visit([&](const auto& stored) -> bool {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
            throw engine::ArgumentNullError("a boxed value must not be null");
        } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
            WriteEnum(buffer, value);
            return true;
        } else if constexpr (WireValue<T>) {
            WireCodec<T>::Write(buffer, stored);
            return true;
        } else if constexpr (std::is_same_v<T, engine::BoxedValue>) {
            return VisitBoxedType(stored.type, [&]<class B>(std::type_identity<B>) {
                // The held value must be of exactly the type that stored.type names, otherwise
                // any_cast throws std::bad_any_cast.
                WireCodec<B>::Write(buffer, std::any_cast<const B&>(stored.value));
            });
        } else {
            return false;
        }
    });
    if (!written) throw engine::ArgumentError("Failed to find write method for type " + TypeName(value.Type()));
}

engine::Value NetBufferExtension::ReadBoxedObject(MessageBuffer& buffer, const engine::ValueType& type) {
    std::optional<engine::Value> read = engine::VisitKind(type.kind, [&](auto kind) -> std::optional<engine::Value> {
        using T = typename decltype(kind)::Payload;
        if constexpr (std::is_same_v<T, engine::EnumValue>) {
            if (type.type) return engine::Value(engine::EnumValue{type.type, buffer.ReadI32()});
        } else if constexpr (WireValue<T>) {
            return engine::Value(WireCodec<T>::Read(buffer));
        } else if constexpr (std::is_same_v<T, engine::BoxedValue>) {
            // Stays empty when no boxed type matches, which the caller sees as no encoding.
            std::optional<engine::Value> boxed;
            VisitBoxedType(type.type, [&]<class B>(std::type_identity<B>) { boxed.emplace(WireCodec<B>::Read(buffer)); });
            return boxed;
        }
        return std::nullopt;
    });
    // The branches that end here have read nothing, so the buffer has not moved.
    if (!read) throw engine::ArgumentError("Failed to find read method for type " + TypeName(type));
    return std::move(*read);
}

// Mirrors the branches of ReadBoxedObject without a buffer; a kind added to one must be added to
// the other.
bool NetBufferExtension::IsSerializableType(const engine::ValueType& type) {
    return engine::VisitKind(type.kind, [&](auto kind) {
        using T = typename decltype(kind)::Payload;
        if constexpr (std::is_same_v<T, engine::EnumValue>) return type.type != nullptr;
        else if constexpr (std::is_same_v<T, engine::BoxedValue>) return VisitBoxedType(type.type, [](auto) {});
        else return WireValue<T>;
    });
}

}  // namespace Vantor
