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
// Generated for each member of the list that is in the JSON form:
//   Field       const T& Name() const;  void SetName(const T&): an equal value does nothing (no
//               record setter, no notification); another one goes through the record's setter,
//               which marks the record's bit, and marks the same bit of the document's own mask
//   Record      R& Name();  const R& Name() const;  void SetName(std::shared_ptr<R>): another
//               object replaces the nested record (null is an argument error). The new record's
//               shadow copies are empty, so its next change set sends its dictionaries whole:
//               replace nested records only before the first push
//   Dictionary  D& Name();  const D& Name() const: the record's dictionary, whose entries change;
//               the dictionary object itself is the record's for life
// A member the JSON form leaves out (NoJson) gets no document member: it is private to the
// record. The document also gets Message(), the record itself. QUILLAN_DOCUMENT_PROPERTY makes
// the property table entry of each member, in the list's order, which is the JSON order.

#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"

#define QUILLAN_DOCUMENT(Class, Record, MEMBERS)                                     \
    using QuillanDocumentSelf = Class;                                               \
                                                                                     \
public:                                                                              \
    Record& Message() { return message_; }                                           \
    const Record& Message() const { return message_; }                               \
    MEMBERS(QUILLAN_DOCUMENT_ACCESSORS)                                              \
                                                                                     \
private:                                                                             \
    ::Vantor::IMessage& ChangeTracked() override { return message_; }                \
    Record message_;

#define QUILLAN_DOCUMENT_ACCESSORS(kind, name, wire, json, ...) \
    QUILLAN_DOCUMENT_ACCESSORS_##kind##_##json(name, wire, __VA_ARGS__)
#define QUILLAN_DOCUMENT_PROPERTY(kind, name, wire, json, ...) QUILLAN_DOCUMENT_PROPERTY_##kind##_##json(name)

#define QUILLAN_DOCUMENT_ACCESSORS_Field_Json(name, wire, ...)                                      \
    const __VA_ARGS__& name() const { return message_.name(); }                                     \
    void Set##name(const __VA_ARGS__& value) {                                                      \
        SetProperty(message_.name(), value, [this](const __VA_ARGS__& v) { message_.Set##name(v); }, wire); \
    }
#define QUILLAN_DOCUMENT_ACCESSORS_Record_Json(name, wire, ...)                    \
    __VA_ARGS__& name() { return message_.name(); }                                \
    const __VA_ARGS__& name() const { return message_.name(); }                    \
    void Set##name(std::shared_ptr<__VA_ARGS__> value) {                           \
        if (!value) throw ::engine::ArgumentNullError(#name " is null");           \
        if (value.get() == &message_.name()) return;                               \
        message_.Set##name(std::move(value));                                      \
        Mark(wire);                                                                \
    }
#define QUILLAN_DOCUMENT_ACCESSORS_Dictionary_Json(name, wire, ...) \
    __VA_ARGS__& name() { return message_.name(); }                 \
    const __VA_ARGS__& name() const { return message_.name(); }
#define QUILLAN_DOCUMENT_ACCESSORS_Dictionary_NoJson(name, wire, ...)

#define QUILLAN_DOCUMENT_PROPERTY_Field_Json(name) \
    t.Property(#name, &QuillanDocumentSelf::name, &QuillanDocumentSelf::Set##name);
#define QUILLAN_DOCUMENT_PROPERTY_Record_Json(name) \
    t.Property(#name, [](const QuillanDocumentSelf& document) { return &document.name(); });
#define QUILLAN_DOCUMENT_PROPERTY_Dictionary_Json(name) \
    t.Property(#name, [](const QuillanDocumentSelf& document) { return &document.name(); });
#define QUILLAN_DOCUMENT_PROPERTY_Dictionary_NoJson(name)
