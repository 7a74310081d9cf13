#pragma once
// QUILLAN_DOCUMENT: the members of a document generated from its record's member list (the list
// the record was declared with, MessageRecord.h), so the record's fields are named in one place.
//
//   class Player final : public Document {
//       ENGINE_OBJECT(Player, Document)
//       QUILLAN_DOCUMENT(Player, PlayerMessage, QUILLAN_PLAYER_MESSAGE)
//       ...
//   };
//   void Player::Describe(engine::TypeBuilder<Player>& t) {
//       t.Property("LastLogin", ...);               // the document's own members first
//       QUILLAN_PLAYER_MESSAGE(QUILLAN_DOCUMENT_PROPERTY)
//   }
//
// Every member of the list that is in the JSON form gets a forwarder, and each forwarder has a bit
// of the document's own mask (its MarkableObject flags, apart from the record's): the forwarders
// numbered in the list's order from 0, so a Player field's bit is also its bit in the record. A
// setter that changes nothing marks nothing; GetMessageBuffer clears the record's marks and leaves
// the document's. Generated for each kind:
//   Field       const T& Name() const;  void SetName(const T&): an equal value does nothing (no
//               record setter, no notification); another one goes through the record's setter,
//               which marks the record's bit when the field travels, and marks the forwarder's bit
//   Record      R& Name();  const R& Name() const;  void SetName(std::shared_ptr<R>): another
//               object replaces the nested record (null is an argument error) and marks the
//               forwarder's bit, not the record. The new record's shadow copies are empty, so its
//               next change set sends its dictionaries whole: replace nested records only before
//               the first push
//   Dictionary  D& Name();  const D& Name() const: the record's dictionary, whose entries change
//               in place; void SetName(const D&): another dictionary object replaces the entries
//               (the record keeps its own dictionary object, which the client copy's observers
//               and the shadow copy follow) and marks the forwarder's bit, not the record; the
//               next change set sends the difference from what the client has
// A member the JSON form leaves out (NoJson) gets no document member: it is private to the
// record. A List in the JSON form stops the build: a document forwards no list. The document
// also gets Message(), the record itself. QUILLAN_DOCUMENT_PROPERTY makes the property table
// entry of each forwarder, in the list's order, which is the JSON order.

#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/MemberKinds.h"
#include "engine/core/TypeBuilder.h"

#define QUILLAN_DOCUMENT(Class, Record, MEMBERS)                                              \
    using QuillanDocumentSelf = Class;                                                        \
    enum QuillanDocumentBit : int { MEMBERS(QUILLAN_DOCUMENT_BIT) QuillanDocumentForwarders }; \
    static_assert(QuillanDocumentForwarders <= 32, "a document's own mask has 32 bits, one per forwarder"); \
                                                                                              \
public:                                                                                       \
    Record& Message() { return message_; }                                                    \
    const Record& Message() const { return message_; }                                        \
    MEMBERS(QUILLAN_DOCUMENT_ACCESSORS)                                                       \
                                                                                              \
private:                                                                                      \
    ::Vantor::IMessage& ChangeTracked() override { return message_; }                         \
    Record message_;

// Only the members in the JSON form have forwarders: the others expand to nothing.
#define QUILLAN_DOCUMENT_IN_Json(...) __VA_ARGS__
#define QUILLAN_DOCUMENT_IN_NoJson(...)

#define QUILLAN_DOCUMENT_BIT(kind, name, wire, json, ...) QUILLAN_DOCUMENT_IN_##json(QuillanDocumentBit_##name, )
#define QUILLAN_DOCUMENT_ACCESSORS(kind, name, wire, json, ...) \
    QUILLAN_DOCUMENT_IN_##json(QUILLAN_DOCUMENT_ACCESSORS_##kind(name, __VA_ARGS__))
#define QUILLAN_DOCUMENT_PROPERTY(kind, name, wire, json, ...) \
    QUILLAN_DOCUMENT_IN_##json(QUILLAN_DOCUMENT_PROPERTY_##kind(name))

#define QUILLAN_DOCUMENT_ACCESSORS_Field(name, ...)                                                        \
    const __VA_ARGS__& name() const { return message_.name(); }                                            \
    void Set##name(const __VA_ARGS__& value) {                                                             \
        SetProperty(message_.name(), value, [this](const __VA_ARGS__& v) { message_.Set##name(v); },       \
                    QuillanDocumentBit_##name);                                                            \
    }
#define QUILLAN_DOCUMENT_ACCESSORS_Record(name, ...)                               \
    __VA_ARGS__& name() { return message_.name(); }                                \
    const __VA_ARGS__& name() const { return message_.name(); }                    \
    void Set##name(std::shared_ptr<__VA_ARGS__> value) {                           \
        if (!value) throw ::engine::ArgumentNullError(#name " is null");           \
        if (value.get() == &message_.name()) return;                               \
        message_.Set##name(std::move(value));                                      \
        Mark(QuillanDocumentBit_##name);                                           \
    }
#define QUILLAN_DOCUMENT_ACCESSORS_Dictionary(name, ...)            \
    __VA_ARGS__& name() { return message_.name(); }                 \
    const __VA_ARGS__& name() const { return message_.name(); }     \
    void Set##name(const __VA_ARGS__& value) {                      \
        if (&value == &message_.name()) return;                     \
        message_.name() = value;                                    \
        Mark(QuillanDocumentBit_##name);                            \
    }
#define QUILLAN_DOCUMENT_ACCESSORS_List(name, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(List, name, "a document forwards no list: give it NoJson or keep it in a nested record")
// The record refuses these words itself (VANTOR_RECORD_CHECK).
#define QUILLAN_DOCUMENT_ACCESSORS_ItemDataField(name, ...)
#define QUILLAN_DOCUMENT_ACCESSORS_OptionalList(name, ...)
#define QUILLAN_DOCUMENT_ACCESSORS_OptionalRecord(name, ...)

#define QUILLAN_DOCUMENT_PROPERTY_Field(name) \
    t.Property(#name, &QuillanDocumentSelf::name, &QuillanDocumentSelf::Set##name);
#define QUILLAN_DOCUMENT_PROPERTY_Record(name) \
    t.Property(#name, [](const QuillanDocumentSelf& document) { return &document.name(); });
#define QUILLAN_DOCUMENT_PROPERTY_Dictionary QUILLAN_DOCUMENT_PROPERTY_Record
#define QUILLAN_DOCUMENT_PROPERTY_List(name)
#define QUILLAN_DOCUMENT_PROPERTY_ItemDataField(name)
#define QUILLAN_DOCUMENT_PROPERTY_OptionalList(name)
#define QUILLAN_DOCUMENT_PROPERTY_OptionalRecord(name)
