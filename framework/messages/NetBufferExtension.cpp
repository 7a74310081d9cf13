#include "framework/messages/NetBufferExtension.h"

#include <string>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

using engine::ValueKind;

const engine::TypeInfo* BoxedType(const engine::ValueType& type) {
    return type.kind == ValueKind::Boxed ? type.type : nullptr;
}

std::string TypeName(const engine::ValueType& type) {
    return type.type ? type.type->Name() : std::string(engine::ToString(type.kind));
}

}  // namespace

void NetBufferExtension::WriteEnum(MessageBuffer& buffer, const engine::Value& value) {
    const auto* enumValue = value.GetIf<engine::EnumValue>();
    if (!enumValue) throw engine::ArgumentError("WriteEnum takes an enumeration, not " + value.Type().ToString());
    buffer.WriteI32(static_cast<std::int32_t>(enumValue->number));
}

engine::Value NetBufferExtension::ReadEnum(MessageBuffer& buffer) { return engine::Value(buffer.ReadI32()); }

void NetBufferExtension::WriteObject(MessageBuffer& buffer, const engine::Object* obj) {
    WriteBson(buffer, JsonExtension::ToBson(obj));
}

std::unique_ptr<engine::Object> NetBufferExtension::ReadObject(MessageBuffer& buffer, const engine::TypeInfo& type) {
    return JsonExtension::FromBson(LoadBson(buffer), type);
}

void NetBufferExtension::WriteBson(MessageBuffer& buffer, std::span<const std::uint8_t> block) {
    if (block.size() > kMaxObjectBytes) throw engine::ArgumentError("Object exceed max size");
    buffer.WriteU16(static_cast<std::uint16_t>(block.size()));
    buffer.WriteBytes(block);
}

std::vector<std::uint8_t> NetBufferExtension::LoadBson(MessageBuffer& buffer) {
    const std::uint16_t length = buffer.ReadU16();
    return buffer.ReadBytes(length);
}

void NetBufferExtension::WriteBoxedObject(MessageBuffer& buffer, const engine::Value& value) {
    switch (value.Kind()) {
        case ValueKind::Null: throw engine::ArgumentNullError("a boxed value must not be null");
        case ValueKind::Enum: return WriteEnum(buffer, value);
        case ValueKind::Bool: return buffer.WriteBool(*value.GetIf<bool>());
        case ValueKind::Int8: return buffer.WriteI8(*value.GetIf<std::int8_t>());
        case ValueKind::UInt8: return buffer.WriteU8(*value.GetIf<std::uint8_t>());
        case ValueKind::Int16: return buffer.WriteI16(*value.GetIf<std::int16_t>());
        case ValueKind::UInt16: return buffer.WriteU16(*value.GetIf<std::uint16_t>());
        case ValueKind::Int32: return buffer.WriteI32(*value.GetIf<std::int32_t>());
        case ValueKind::UInt32: return buffer.WriteU32(*value.GetIf<std::uint32_t>());
        case ValueKind::Int64: return buffer.WriteI64(*value.GetIf<std::int64_t>());
        case ValueKind::UInt64: return buffer.WriteU64(*value.GetIf<std::uint64_t>());
        case ValueKind::Float: return buffer.WriteF32(*value.GetIf<float>());
        case ValueKind::Double: return buffer.WriteF64(*value.GetIf<double>());
        case ValueKind::Text: return buffer.WriteString(std::string_view(*value.GetIf<std::string>()));
        case ValueKind::Boxed: {
            const engine::TypeInfo* type = value.Type().type;
            if (type == &engine::TypeOf<engine::DateTime>()) return Write(buffer, value.As<engine::DateTime>());
            if (type == &engine::TypeOf<engine::TimeSpan>()) return Write(buffer, value.As<engine::TimeSpan>());
            if (type == &engine::TypeOf<ObjectWrapper>()) return Write(buffer, value.As<ObjectWrapper>());
            break;
        }
        default: break;
    }
    throw engine::ArgumentError("Failed to find write method for type " + TypeName(value.Type()));
}

engine::Value NetBufferExtension::ReadBoxedObject(MessageBuffer& buffer, const engine::ValueType& type) {
    switch (type.kind) {
        case ValueKind::Enum:
            if (!type.type) break;
            return engine::Value(engine::EnumValue{type.type, buffer.ReadI32()});
        case ValueKind::Bool: return buffer.ReadBool();
        case ValueKind::Int8: return buffer.ReadI8();
        case ValueKind::UInt8: return buffer.ReadU8();
        case ValueKind::Int16: return buffer.ReadI16();
        case ValueKind::UInt16: return buffer.ReadU16();
        case ValueKind::Int32: return buffer.ReadI32();
        case ValueKind::UInt32: return buffer.ReadU32();
        case ValueKind::Int64: return buffer.ReadI64();
        case ValueKind::UInt64: return buffer.ReadU64();
        case ValueKind::Float: return buffer.ReadF32();
        case ValueKind::Double: return buffer.ReadF64();
        case ValueKind::Text: return engine::Value(buffer.ReadString());
        case ValueKind::Boxed: {
            const engine::TypeInfo* boxed = BoxedType(type);
            if (boxed == &engine::TypeOf<engine::DateTime>()) return ReadDateTime(buffer);
            if (boxed == &engine::TypeOf<engine::TimeSpan>()) return ReadTimeSpan(buffer);
            if (boxed == &engine::TypeOf<ObjectWrapper>()) return ReadObjectWrapper(buffer);
            break;
        }
        default: break;
    }
    throw engine::ArgumentError("Failed to find read method for type " + TypeName(type));
}

bool NetBufferExtension::IsSerializableType(const engine::ValueType& type) {
    switch (type.kind) {
        case ValueKind::Enum: return type.type != nullptr;
        case ValueKind::Bool:
        case ValueKind::Int8:
        case ValueKind::UInt8:
        case ValueKind::Int16:
        case ValueKind::UInt16:
        case ValueKind::Int32:
        case ValueKind::UInt32:
        case ValueKind::Int64:
        case ValueKind::UInt64:
        case ValueKind::Float:
        case ValueKind::Double:
        case ValueKind::Text: return true;
        case ValueKind::Boxed: {
            const engine::TypeInfo* boxed = BoxedType(type);
            return boxed == &engine::TypeOf<engine::DateTime>() || boxed == &engine::TypeOf<engine::TimeSpan>() ||
                   boxed == &engine::TypeOf<ObjectWrapper>();
        }
        default: return false;
    }
}

}  // namespace Vantor
