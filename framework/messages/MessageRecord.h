#pragma once
// MessageRecord: the base of the change-tracked records, and VANTOR_RECORD, which generates a
// record from one list of its members. A record is declared in one place:
//
//   // BookMessage.h (every line of the list but the last ends with a backslash)
//   #define QUILLAN_BOOK_MESSAGE(X)
//       X(Field, Name,           0,      Json, std::optional<std::string>)
//       X(Field, StartTime,      1,      Json, engine::DateTime)
//       X(Field, LearnState,     3,      Json, ::Vantor::Quillan::EBookLearenState)
//       X(Field, Proficiency,    4,      Json, float)
//       X(List,  FavorChatTitle, NoWire, Json, engine::List<std::string>)
//
//   class BookMessage final : public Vantor::MessageRecord {
//       VANTOR_RECORD(BookMessage, QUILLAN_BOOK_MESSAGE)
//   };
//
//   // BookMessage.cpp
//   VANTOR_RECORD_REGISTER(BookMessage)
//
// Each entry is X(kind, Name, wire place, JSON flag, type). The kinds (engine/core/MemberKinds.h):
//   Field       a scalar: bool, 8- to 64-bit integers, float, double, std::optional<std::string>
//               (a text that may be null; null and "" differ, and a null text travels as ""),
//               std::string, engine::DateTime, engine::TimeSpan, an enumeration. Its wire place
//               is its bit in the mask; NoWire for a field only the JSON form has.
//   Dictionary  a dictionary of records (std::shared_ptr<R>) or of plain values: engine::Dictionary
//               on the server side, Vantor::ObservableDictionary on a client copy. Its wire place
//               is its order among the record's dictionaries. A shadow copy comes with it.
//   Record      a nested record, created with the record and never null; its place is its order
//               among the nested records.
//   List        a list (engine::List), present and empty in a new record; JSON only: NoWire.
// Json or NoJson says whether the member is in the JSON form. The combinations that compile:
//   Field       Json or NoJson with a place; Json with NoWire
//   Dictionary  Json or NoJson, with a place (every dictionary travels)
//   Record      Json or NoJson, with a place (every nested record travels)
//   List        Json with NoWire
// Every other one, a member in neither form, a place below NoWire, a Field whose type has no wire
// form, and the words ItemDataField, OptionalList and OptionalRecord (a record implements no row
// interface and holds nothing absent) stop the build with a static_assert naming the member.
// The list's order is the order of the property table, so of the JSON form; the wire places set
// the delta's order, which may differ (Fields, then Dictionaries, then Records, each by place).
// Types whose names contain commas need no parentheses (the type is the last argument). Qualify a
// type whose name is also a member's name (a field PartType of type ::Vantor::Quillan::PartType).
//
// Generated for each entry:
//   Field:       const T& Name() const;  void SetName(const T&)
//   Dictionary:  Live& Name();  const Live& Name() const          (the dictionary itself is kept)
//   Record:      R& Name();  const R& Name() const;  void SetName(std::shared_ptr<R>)
//                (the replacement marks nothing and raises nothing; null is an argument error)
//   List:        L& Name();  const L& Name() const
// and a property of each name in the property table (fields read and write through the getter and
// the setter; the others are references filled in place), with the metadata "json".
//
// The setter of a field on the wire sets the field's bit when the value changes (the dirty-bit
// rule of MarkableObject) and raises PropertyChanged with the field's name on every call, also for
// an equal value. Every field setter that changes its value, and every replacement of a nested
// record by another, is reported to the record's change listener (ChangeSource.h), whatever the
// mask says. The wire form is RecordCodec.h's. Records are changed, written and read on the
// main thread; a record is not copyable (its shadows refer to its own dictionaries).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/ChangeSource.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Error.h"
#include "engine/core/List.h"
#include "engine/core/MemberKinds.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/binding/INotifyPropertyChanged.h"
#include "framework/binding/PropertyNameCheck.h"
#include "framework/messages/IMessage.h"
#include "framework/messages/MarkableObject.h"
#include "framework/messages/RecordCodec.h"

namespace Vantor {

class MessageRecord : public MarkableObject, public IMessage, public INotifyPropertyChanged, public engine::ChangeSource {
    ENGINE_OBJECT(MessageRecord, MarkableObject)
public:
    MessageRecord(const MessageRecord&) = delete;
    MessageRecord& operator=(const MessageRecord&) = delete;

    // Checks every count first: a change set that cannot be written (a dictionary section of
    // 65536 or more entries, here or in a record it carries) throws engine::ArgumentError
    // "Count exceed max value" before anything is written or changed.
    void Serialize(MessageBuffer& buffer) final {
        PrepareSerialize();
        SerializePrepared(buffer);
    }

    // The two halves of Serialize, for the records a delta carries (RecordCodec.h).
    virtual void PrepareSerialize() = 0;
    virtual void SerializePrepared(MessageBuffer& buffer) = 0;

protected:
    MessageRecord() = default;

    void NotifyPropertyChanged(PropertyName propertyName) {
        PropertyNameCheck::Check(*this, propertyName);
        propertyChanged_.Invoke(*this, propertyName);
    }

    // A field's setter: fieldIndex is the field's bit, or negative for a field off the wire.
    template <class T, class U>
    void SetField(T& storage, U&& value, int fieldIndex, const char* propertyName) {
        if (fieldIndex >= 0) {
            if (SetProperty(storage, std::forward<U>(value), fieldIndex)) ReportChange();
        } else if (!PropertyEquals(storage, value)) {
            storage = std::forward<U>(value);
            ReportChange();
        }
        NotifyPropertyChanged(propertyName);
    }

private:
    static void Describe(engine::TypeBuilder<MessageRecord>& t);
    PropertyChangedEvent& PropertyChangedSubscribers() final { return propertyChanged_; }

    PropertyChangedEvent propertyChanged_{RemoveMatch::Last};
};

}  // namespace Vantor

// ---- the generated members (see the top of this file) ----

#define VANTOR_RECORD(Class, MEMBERS)                                                            \
    ENGINE_OBJECT(Class, ::Vantor::MessageRecord)                                                \
    friend struct ::Vantor::RecordCodec<Class>;                                                  \
    using VantorRecordSelf = Class;                                                              \
    static constexpr int NoWire = -1;                                                            \
    static constexpr bool Json = true;                                                           \
    static constexpr bool NoJson = false;                                                        \
    MEMBERS(VANTOR_RECORD_CHECK)                                                                 \
    static constexpr auto VantorRecordMembers() { return std::tuple{MEMBERS(VANTOR_RECORD_ENTRY)}; }   \
    static void Describe(::engine::TypeBuilder<Class>& t);                                       \
                                                                                                 \
public:                                                                                          \
    Class() = default;                                                                           \
    MEMBERS(VANTOR_RECORD_ACCESSORS)                                                             \
    void Deserialize(::Vantor::MessageBuffer& buffer) override;                                  \
    void PrepareSerialize() override;                                                            \
    void SerializePrepared(::Vantor::MessageBuffer& buffer) override;                            \
                                                                                                 \
private:                                                                                         \
    MEMBERS(VANTOR_RECORD_STORAGE)

// In the record's source file, at the namespace of the record: the registration and the codec.
#define VANTOR_RECORD_REGISTER(Class)                                                            \
    ENGINE_REGISTER(Class)                                                                       \
    void Class::Describe(::engine::TypeBuilder<Class>& t) { ::Vantor::RecordCodec<Class>::Describe(t); } \
    void Class::Deserialize(::Vantor::MessageBuffer& buffer) {                                   \
        ::Vantor::RecordCodec<Class>::Deserialize(*this, buffer);                                \
    }                                                                                            \
    void Class::PrepareSerialize() { ::Vantor::RecordCodec<Class>::PrepareSerialize(*this); }    \
    void Class::SerializePrepared(::Vantor::MessageBuffer& buffer) {                             \
        ::Vantor::RecordCodec<Class>::SerializePrepared(*this, buffer);                          \
    }

#define VANTOR_RECORD_CHECK(kind, name, wire, json, ...)                                        \
    static_assert(wire >= NoWire, #kind " " #name ": a wire place is NoWire or 0, 1, ...");         \
    static_assert(json || wire != NoWire,                                                        \
                  #kind " " #name " is NoJson and NoWire: a member is in the JSON form, on the wire or both"); \
    VANTOR_RECORD_CHECK_##kind(name, wire, __VA_ARGS__)
#define VANTOR_RECORD_CHECK_Field(name, wire, ...)                                              \
    ENGINE_MEMBER_CHECK_SCALAR(name, __VA_ARGS__)                                                \
    static_assert(wire == NoWire || ::Vantor::WireValue<__VA_ARGS__>,                            \
                  "Field " #name ": its type has no wire form (WireCodec.h): give it NoWire");
#define VANTOR_RECORD_CHECK_Dictionary(name, wire, ...) \
    static_assert(wire != NoWire, "Dictionary " #name " is NoWire: a record's dictionaries always travel");
#define VANTOR_RECORD_CHECK_Record(name, wire, ...) \
    static_assert(wire != NoWire, "Record " #name " is NoWire: a record's nested records always travel");
#define VANTOR_RECORD_CHECK_List(name, wire, ...) \
    ENGINE_MEMBER_CHECK_COLLECTION(List, name, __VA_ARGS__) \
    static_assert(wire == NoWire, "List " #name " has a wire place: a list has no wire form, give it NoWire");
#define VANTOR_RECORD_CHECK_ItemDataField(name, wire, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(ItemDataField, name, "only a table row implements IItemData: declare it Field")
#define VANTOR_RECORD_CHECK_OptionalList(name, wire, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(OptionalList, name, "a record's lists are always present: declare it List")
#define VANTOR_RECORD_CHECK_OptionalRecord(name, wire, ...) \
    ENGINE_MEMBER_NOT_SUPPORTED(OptionalRecord, name, "a record's nested records are never null: declare it Record")

#define VANTOR_RECORD_ACCESSORS(kind, name, wire, json, ...) VANTOR_RECORD_ACCESSORS_##kind(name, wire, __VA_ARGS__)
#define VANTOR_RECORD_STORAGE(kind, name, wire, json, ...) VANTOR_RECORD_STORAGE_##kind(name, __VA_ARGS__)
#define VANTOR_RECORD_ENTRY(kind, name, wire, json, ...) VANTOR_RECORD_ENTRY_##kind(name, wire, json, __VA_ARGS__)

#define VANTOR_RECORD_ACCESSORS_Field(name, wire, ...)                                          \
    const __VA_ARGS__& name() const { return name##_; }                                          \
    void Set##name(const __VA_ARGS__& value) { SetField(name##_, value, wire, #name); }
#define VANTOR_RECORD_ACCESSORS_Dictionary(name, wire, ...)                                     \
    __VA_ARGS__& name() { return name##_; }                                                      \
    const __VA_ARGS__& name() const { return name##_; }
#define VANTOR_RECORD_ACCESSORS_Record(name, wire, ...)                                         \
    __VA_ARGS__& name() { return *name##_; }                                                     \
    const __VA_ARGS__& name() const { return *name##_; }                                         \
    void Set##name(std::shared_ptr<__VA_ARGS__> value) {                                         \
        if (!value) throw ::engine::ArgumentNullError(#name " is null");                         \
        if (value == name##_) return;                                                            \
        name##_ = std::move(value);                                                              \
        ReportChange();                                                                          \
    }
#define VANTOR_RECORD_ACCESSORS_List(name, wire, ...)                                           \
    __VA_ARGS__& name() { return name##_; }                                                      \
    const __VA_ARGS__& name() const { return name##_; }

#define VANTOR_RECORD_STORAGE_Field(name, ...) __VA_ARGS__ name##_{};
#define VANTOR_RECORD_STORAGE_Dictionary(name, ...)                                             \
    __VA_ARGS__ name##_;                                                                         \
    ::Vantor::RecordShadow<__VA_ARGS__> name##Shadow_;
#define VANTOR_RECORD_STORAGE_Record(name, ...) std::shared_ptr<__VA_ARGS__> name##_ = std::make_shared<__VA_ARGS__>();
#define VANTOR_RECORD_STORAGE_List(name, ...) __VA_ARGS__ name##_;

#define VANTOR_RECORD_ENTRY_Field(name, wire, json, ...)                                        \
    ::Vantor::RecordField<VantorRecordSelf, __VA_ARGS__>{&VantorRecordSelf::name##_, #name, wire, json},
#define VANTOR_RECORD_ENTRY_Dictionary(name, wire, json, ...)                                   \
    ::Vantor::RecordDictionary<VantorRecordSelf, __VA_ARGS__>{                                  \
        {&VantorRecordSelf::name##_, #name, wire, json}, &VantorRecordSelf::name##Shadow_},
#define VANTOR_RECORD_ENTRY_Record(name, wire, json, ...)                                       \
    ::Vantor::RecordNested<VantorRecordSelf, __VA_ARGS__>{&VantorRecordSelf::name##_, #name, wire, json},
#define VANTOR_RECORD_ENTRY_List(name, wire, json, ...)                                         \
    ::Vantor::RecordList<VantorRecordSelf, __VA_ARGS__>{&VantorRecordSelf::name##_, #name, wire, json},

// The refused words (VANTOR_RECORD_CHECK) generate what their nearest kind would, so that their
// static_assert is the one error the build reports.
#define VANTOR_RECORD_ACCESSORS_ItemDataField VANTOR_RECORD_ACCESSORS_Field
#define VANTOR_RECORD_STORAGE_ItemDataField VANTOR_RECORD_STORAGE_Field
#define VANTOR_RECORD_ENTRY_ItemDataField VANTOR_RECORD_ENTRY_Field
#define VANTOR_RECORD_ACCESSORS_OptionalList VANTOR_RECORD_ACCESSORS_List
#define VANTOR_RECORD_STORAGE_OptionalList VANTOR_RECORD_STORAGE_List
#define VANTOR_RECORD_ENTRY_OptionalList VANTOR_RECORD_ENTRY_List
#define VANTOR_RECORD_ACCESSORS_OptionalRecord VANTOR_RECORD_ACCESSORS_Record
#define VANTOR_RECORD_STORAGE_OptionalRecord VANTOR_RECORD_STORAGE_Record
#define VANTOR_RECORD_ENTRY_OptionalRecord VANTOR_RECORD_ENTRY_Record
