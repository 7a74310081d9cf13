#pragma once
// Payload records: the plain records that replies and a few requests carry whole (as an object:
// a BSON document keyed by the member names). They have no change tracking; every member is
// public, and lists and dictionaries start empty. A record is declared once, as a list of its
// members, from which the macro makes the members and the property table:
//
//   // StyleListMessage.h (every line of the list but the last ends with a backslash)
//   #define QUILLAN_STYLE_LIST_MESSAGE(X)
//       X(StyleList, engine::List<std::string>)
//
//   class StyleListMessage final : public engine::Object {
//       QUILLAN_PAYLOAD_RECORD(StyleListMessage, QUILLAN_STYLE_LIST_MESSAGE)
//   };
//
//   // StyleListMessage.cpp
//   ENGINE_REGISTER(StyleListMessage)
//
// Each entry is X(Name, type); the key is Name. Types whose names contain commas need no
// parentheses.

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

#define QUILLAN_PAYLOAD_RECORD(Class, MEMBERS)                                          \
    ENGINE_OBJECT(Class, ::engine::Object)                                              \
    using Self = Class;                                                                 \
                                                                                        \
public:                                                                                 \
    MEMBERS(QUILLAN_PAYLOAD_MEMBER)                                                     \
                                                                                        \
private:                                                                                \
    static void Describe(::engine::TypeBuilder<Class>& t) { MEMBERS(QUILLAN_PAYLOAD_PROPERTY) }

#define QUILLAN_PAYLOAD_MEMBER(Name, ...) __VA_ARGS__ Name{};
#define QUILLAN_PAYLOAD_PROPERTY(Name, ...) t.Field(#Name, &Self::Name);
