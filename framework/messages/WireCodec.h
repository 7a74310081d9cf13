#pragma once
// WireCodec<T>: how one value of a static C++ type goes onto a message buffer and comes back,
// without naming its type on the wire. It is the typed, allocation-free path under
// NetBufferExtension's boxed values and under the records' fields and dictionary keys:
//
//   bool                         1 bit
//   8/16/32/64-bit integers      their full width, least significant bit first
//   float, double                their IEEE-754 bits
//   std::string, optional text   UTF-8 length-prefixed; null travels as the empty text and every
//                                text arrives as a text (never null)
//   enumerations                 the numeric value as a signed 32-bit integer, whatever the
//                                underlying type
//   engine::DateTime             one signed 64-bit value: bits 62-63 the kind (0 unspecified,
//                                1 universal, 2 local), bits 0-61 the ticks; a local time travels
//                                as its universal ticks and arrives in the reader's time zone
//   engine::TimeSpan             its ticks as a signed 64-bit value
//   ObjectWrapper                see ObjectWrapper.h
//
// Reads are bounds-checked by the buffer; a date-time whose ticks leave the calendar throws
// engine::DecodeError.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/messages/MessageBuffer.h"

namespace Vantor {

class ObjectWrapper;

template <class T>
struct WireCodec;  // no wire form: a type missing here does not compile

template <class T>
concept WireValue = requires(MessageBuffer& buffer, const T& value, T& out) {
    WireCodec<T>::Write(buffer, value);
    WireCodec<T>::Read(buffer, out);
};

namespace detail {

template <class T, void (MessageBuffer::*WriteMethod)(T), T (MessageBuffer::*ReadMethod)()>
struct BufferCodec {
    static void Write(MessageBuffer& buffer, T value) { (buffer.*WriteMethod)(value); }
    static void Read(MessageBuffer& buffer, T& out) { out = (buffer.*ReadMethod)(); }
    static T Read(MessageBuffer& buffer) { return (buffer.*ReadMethod)(); }
};

}  // namespace detail

template <> struct WireCodec<bool> : detail::BufferCodec<bool, &MessageBuffer::WriteBool, &MessageBuffer::ReadBool> {};
template <> struct WireCodec<std::int8_t> : detail::BufferCodec<std::int8_t, &MessageBuffer::WriteI8, &MessageBuffer::ReadI8> {};
template <> struct WireCodec<std::uint8_t> : detail::BufferCodec<std::uint8_t, &MessageBuffer::WriteU8, &MessageBuffer::ReadU8> {};
template <> struct WireCodec<std::int16_t> : detail::BufferCodec<std::int16_t, &MessageBuffer::WriteI16, &MessageBuffer::ReadI16> {};
template <> struct WireCodec<std::uint16_t> : detail::BufferCodec<std::uint16_t, &MessageBuffer::WriteU16, &MessageBuffer::ReadU16> {};
template <> struct WireCodec<std::int32_t> : detail::BufferCodec<std::int32_t, &MessageBuffer::WriteI32, &MessageBuffer::ReadI32> {};
template <> struct WireCodec<std::uint32_t> : detail::BufferCodec<std::uint32_t, &MessageBuffer::WriteU32, &MessageBuffer::ReadU32> {};
template <> struct WireCodec<std::int64_t> : detail::BufferCodec<std::int64_t, &MessageBuffer::WriteI64, &MessageBuffer::ReadI64> {};
template <> struct WireCodec<std::uint64_t> : detail::BufferCodec<std::uint64_t, &MessageBuffer::WriteU64, &MessageBuffer::ReadU64> {};
template <> struct WireCodec<float> : detail::BufferCodec<float, &MessageBuffer::WriteF32, &MessageBuffer::ReadF32> {};
template <> struct WireCodec<double> : detail::BufferCodec<double, &MessageBuffer::WriteF64, &MessageBuffer::ReadF64> {};

template <>
struct WireCodec<std::string> {
    static void Write(MessageBuffer& buffer, const std::string& value) { buffer.WriteString(std::string_view(value)); }
    static void Read(MessageBuffer& buffer, std::string& out) { buffer.ReadString(out); }
    static std::string Read(MessageBuffer& buffer) { return buffer.ReadString(); }
};

template <>
struct WireCodec<std::optional<std::string>> {
    static void Write(MessageBuffer& buffer, const std::optional<std::string>& value) {
        buffer.WriteString(value ? std::string_view(*value) : std::string_view());
    }
    static void Read(MessageBuffer& buffer, std::optional<std::string>& out) {
        if (!out) out.emplace();
        buffer.ReadString(*out);
    }
    static std::optional<std::string> Read(MessageBuffer& buffer) { return buffer.ReadString(); }
};

template <class E>
    requires std::is_enum_v<E>
struct WireCodec<E> {
    static void Write(MessageBuffer& buffer, E value) { buffer.WriteI32(static_cast<std::int32_t>(value)); }
    static void Read(MessageBuffer& buffer, E& out) { out = Read(buffer); }
    static E Read(MessageBuffer& buffer) { return static_cast<E>(buffer.ReadI32()); }
};

template <>
struct WireCodec<engine::DateTime> {
    static void Write(MessageBuffer& buffer, engine::DateTime value);
    static void Read(MessageBuffer& buffer, engine::DateTime& out) { out = Read(buffer); }
    static engine::DateTime Read(MessageBuffer& buffer);

    // The packed 64-bit form and back (the reader's time zone applies to local values).
    static std::int64_t ToBinary(engine::DateTime value);
    static engine::DateTime FromBinary(std::int64_t packed);
};

template <>
struct WireCodec<engine::TimeSpan> {
    static void Write(MessageBuffer& buffer, engine::TimeSpan value) { buffer.WriteI64(value.Ticks()); }
    static void Read(MessageBuffer& buffer, engine::TimeSpan& out) { out = Read(buffer); }
    static engine::TimeSpan Read(MessageBuffer& buffer) { return engine::TimeSpan(buffer.ReadI64()); }
};

template <>
struct WireCodec<ObjectWrapper> {
    static void Write(MessageBuffer& buffer, const ObjectWrapper& value);
    static void Read(MessageBuffer& buffer, ObjectWrapper& out);
    static ObjectWrapper Read(MessageBuffer& buffer);
};

}  // namespace Vantor
