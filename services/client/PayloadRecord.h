#pragma once
// Payload records: the plain records that replies and a few requests carry whole (as an object:
// a BSON document keyed by the member names). They have no change tracking; every member is
// public, and lists and dictionaries start empty. A record is declared once, as a list of its
// members, from which the macro makes the members and the property table:
//
//   // StyleListMessage.h (every line of the list but the last ends with a backslash)
//   #define QUILLAN_STYLE_LIST_MESSAGE(X)
//       X(List, StyleList, engine::List<std::string>)
//
//   class StyleListMessage final : public engine::Object {
//       QUILLAN_PAYLOAD_RECORD(StyleListMessage, QUILLAN_STYLE_LIST_MESSAGE)
//   };
//
//   // StyleListMessage.cpp
//   ENGINE_REGISTER(StyleListMessage)
//
// Each entry is X(kind, Name, type); the key is Name. The kinds (engine/core/MemberKinds.h) a
// payload takes: Field (a scalar), List and Dictionary (held by value, starting empty); it
// implements no interface and holds no nested record, so ItemDataField, Record, OptionalList and
// OptionalRecord do not compile. Types whose names contain commas need no parentheses.

#include "engine/core/MemberKinds.h"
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

#define QUILLAN_PAYLOAD_MEMBER(kind, Name, ...) QUILLAN_PAYLOAD_CHECK_##kind(Name, __VA_ARGS__) __VA_ARGS__ Name{};
#define QUILLAN_PAYLOAD_PROPERTY(kind, Name, ...) t.Field(#Name, &Self::Name);

#define QUILLAN_PAYLOAD_CHECK_Field(Name, ...) ENGINE_MEMBER_CHECK_SCALAR(Name, __VA_ARGS__)
#define QUILLAN_PAYLOAD_CHECK_List(Name, ...) ENGINE_MEMBER_CHECK_COLLECTION(List, Name, __VA_ARGS__)
#define QUILLAN_PAYLOAD_CHECK_Dictionary(Name, ...) ENGINE_MEMBER_CHECK_COLLECTION(Dictionary, Name, __VA_ARGS__)
#define QUILLAN_PAYLOAD_CHECK_ItemDataField(Name, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(ItemDataField, Name, "a payload record implements no interface: declare it Field")
#define QUILLAN_PAYLOAD_CHECK_Record(Name, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(Record, Name, "a payload record holds no nested record: carry it in a List")
#define QUILLAN_PAYLOAD_CHECK_OptionalRecord(Name, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(OptionalRecord, Name, "a payload record holds no nested record: carry it in a List")
#define QUILLAN_PAYLOAD_CHECK_OptionalList(Name, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(OptionalList, Name, "a payload record's lists start empty: declare it List")
