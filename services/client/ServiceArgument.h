#pragma once
// How each kind of argument of the service operations is passed, kept, carried on the wire and
// written in a log line. The operation tables (ServerServiceOperations.h,
// ClientServiceOperations.h) name each argument by its kind:
//
//   kind                              passed as                 on the wire
//   bool, std::int32_t, std::uint32_t  the value                one bit, 32 bits
//   std::int64_t                       the value                64 bits
//   an enumeration                     the value                its number as signed 32-bit
//   engine::DateTime                   the value                the packed signed 64-bit form
//   std::string                        const std::string&       a text (null and "" alike)
//   SecretText                         const std::string&       a text
//   Record<R> (std::shared_ptr<R>)     std::shared_ptr<R>       an object: u16 byte length, then
//                                                               BSON; length 0 for null
//   ChangeSet                          (see below)              the document's change set
//
// A record (a payload record, or the story node) may be null, and is shared with the caller, not
// copied: a queued request sees what the caller changes in it before the request runs.
//
// SecretText is a password or a token. It is carried like any text, but a log line shows it as
// "***": every line that shows arguments is made by Describe.
//
// ChangeSet is a push's message buffer: the rules raise it with a buffer of their own, which goes
// back to the network pool once the subscribers have read it; from the network, the handler hands
// on the incoming message itself, read position just after the 16-bit type. It is never queued or
// written by these helpers.
//
// For a kind K, ServiceArgument<K> gives: Param (parameter of a request or a raise method), Stored
// (what a queued request or a decoded reply holds), EventArg (what a subscriber receives),
// Write(buffer, value), Read(buffer) and Describe(value). Reads throw engine::DecodeError on bad
// bytes (MessageBuffer, NetBufferExtension).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Value.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetBufferExtension.h"
#include "framework/messages/WireCodec.h"

namespace Vantor::Quillan {

struct SecretText {};
struct ChangeSet {};
template <class R>
using Record = std::shared_ptr<R>;

template <class Kind>
struct ServiceArgument;

// bool, 32- and 64-bit integers, enumerations, DateTime.
template <class T>
    requires std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
             std::is_same_v<T, std::int64_t> ||
             std::is_enum_v<T> || std::is_same_v<T, engine::DateTime>
struct ServiceArgument<T> {
    using Param = T;
    using Stored = T;
    using EventArg = T;

    static void Write(MessageBuffer& buffer, T value) { WireCodec<T>::Write(buffer, value); }
    static T Read(MessageBuffer& buffer) { return WireCodec<T>::Read(buffer); }
    static std::string Describe(T value) {
        if constexpr (std::is_enum_v<T>)
            return engine::Format("{0}", engine::Value(value));  // the enumerator's name
        else
            return engine::Format("{0}", value);
    }
};

template <>
struct ServiceArgument<std::string> {
    using Param = const std::string&;
    using Stored = std::string;
    using EventArg = const std::string&;

    static void Write(MessageBuffer& buffer, const std::string& value) { WireCodec<std::string>::Write(buffer, value); }
    static std::string Read(MessageBuffer& buffer) { return WireCodec<std::string>::Read(buffer); }
    static std::string Describe(const std::string& value) { return "\"" + value + "\""; }
};

template <>
struct ServiceArgument<SecretText> : ServiceArgument<std::string> {
    static std::string Describe(const std::string&) { return "***"; }
};

template <class R>
struct ServiceArgument<std::shared_ptr<R>> {
    using Param = std::shared_ptr<R>;
    using Stored = std::shared_ptr<R>;
    using EventArg = const std::shared_ptr<R>&;

    static void Write(MessageBuffer& buffer, const std::shared_ptr<R>& value) {
        NetBufferExtension::WriteObject(buffer, value.get());
    }
    static std::shared_ptr<R> Read(MessageBuffer& buffer) { return NetBufferExtension::ReadObject<R>(buffer); }
    // The contents stay out of logs: a record may hold what a log must not show.
    static std::string Describe(const std::shared_ptr<R>& value) { return value ? "(object)" : "null"; }
};

template <>
struct ServiceArgument<ChangeSet> {
    using Param = std::unique_ptr<MessageBuffer>;
    using Stored = MessageBuffer&;  // decoded from the network: the message itself
    using EventArg = MessageBuffer&;

    static MessageBuffer& Read(MessageBuffer& message) { return message; }
    static std::string Describe(const MessageBuffer&) { return "(change set)"; }
};

}  // namespace Vantor::Quillan
