#pragma once
// Table records: the rows of the static tables and the small records they hold. A record is plain
// data that the data loader fills from JSON and that every other part only reads. It is declared
// once, as a list of its members; the macros below make from that list the stored members, the
// accessors and the property table, which is what the JSON form reads:
//
//   // QueryData.h (every line of the list but the last ends with a backslash)
//   #define QUILLAN_QUERY_DATA_MEMBERS(X)
//       X(Field, Name,   std::optional<std::string>)
//       X(Field, Answer, std::optional<std::string>)
//
//   class QueryData final : public engine::Object {
//       QUILLAN_TABLE_RECORD(QueryData, engine::Object, QUILLAN_QUERY_DATA_MEMBERS)
//   };
//
//   // QueryData.cpp
//   ENGINE_REGISTER(QueryData)
//
// Each entry is X(kind, Name, type); the JSON key is Name. The kinds (engine/core/MemberKinds.h):
//   Field           a value: a number, bool, enumeration, DateTime, TimeSpan, or a text that may
//                   be absent (std::optional<std::string>).      const T& Name() const
//   ItemDataField   a Field that implements IItemData.            const T& Name() const override
//   List            an engine::List held by value, and
//   Dictionary      an engine::Dictionary held by value: present (empty) in every record and
//                   filled in place.                              const T& Name() const
//   OptionalList    an engine::List, absent (null) until the JSON names it, which is not the same
//                   as an empty list.                             const L* Name() const;  L* Name()
//   OptionalRecord  a nested record, absent until the JSON names it.
//                                                                 const R* Name() const;  R* Name()
// A row has no Record (a nested record always present): its nested records are OptionalRecord.
// A member the JSON leaves out keeps its zero: 0, false, no text, no list, no record. The
// non-const OptionalList and OptionalRecord accessors exist for the loader's in-place sorts;
// readers get rows as const. QUILLAN_WRITABLE_RECORD adds setters, for the few records that code
// builds itself:
//   Field, ItemDataField, List, Dictionary: void SetName(T)
//   OptionalList: void SetName(std::unique_ptr<L>)    OptionalRecord: void SetName(std::shared_ptr<R>)
// Qualify a type whose name is also a member's name (a member ItemType of type
// ::Vantor::Quillan::ItemType). Types whose names contain commas need no parentheses.

#include <memory>
#include <utility>

#include "engine/core/MemberKinds.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

#define QUILLAN_TABLE_RECORD(Class, Base, MEMBERS)  \
    ENGINE_OBJECT(Class, Base)                      \
    using Self = Class;                             \
                                                    \
public:                                             \
    MEMBERS(QUILLAN_RECORD_ACCESSOR)                \
                                                    \
private:                                            \
    static void Describe(::engine::TypeBuilder<Class>& t) { MEMBERS(QUILLAN_RECORD_PROPERTY) } \
    MEMBERS(QUILLAN_RECORD_STORAGE)

#define QUILLAN_WRITABLE_RECORD(Class, Base, MEMBERS) \
    QUILLAN_TABLE_RECORD(Class, Base, MEMBERS)        \
                                                      \
public:                                               \
    MEMBERS(QUILLAN_RECORD_SETTER)                    \
                                                      \
private:

#define QUILLAN_RECORD_ACCESSOR(kind, Name, ...) QUILLAN_RECORD_ACCESSOR_##kind(Name, __VA_ARGS__)
#define QUILLAN_RECORD_ACCESSOR_Field(Name, ...) \
    const __VA_ARGS__& Name() const { return Name##_; }
#define QUILLAN_RECORD_ACCESSOR_ItemDataField(Name, ...) \
    const __VA_ARGS__& Name() const override { return Name##_; }
#define QUILLAN_RECORD_ACCESSOR_List QUILLAN_RECORD_ACCESSOR_Field
#define QUILLAN_RECORD_ACCESSOR_Dictionary QUILLAN_RECORD_ACCESSOR_Field
#define QUILLAN_RECORD_ACCESSOR_OptionalList(Name, ...)             \
    const __VA_ARGS__* Name() const { return Name##_.get(); } \
    __VA_ARGS__* Name() { return Name##_.get(); }
#define QUILLAN_RECORD_ACCESSOR_OptionalRecord QUILLAN_RECORD_ACCESSOR_OptionalList
// Record is refused (QUILLAN_RECORD_STORAGE_Record); its other parts are OptionalRecord's, so that
// the static_assert is the one error the build reports.
#define QUILLAN_RECORD_ACCESSOR_Record QUILLAN_RECORD_ACCESSOR_OptionalList

#define QUILLAN_RECORD_STORAGE(kind, Name, ...) QUILLAN_RECORD_STORAGE_##kind(Name, __VA_ARGS__)
#define QUILLAN_RECORD_STORAGE_Field(Name, ...) ENGINE_MEMBER_CHECK_SCALAR(Name, __VA_ARGS__) __VA_ARGS__ Name##_{};
#define QUILLAN_RECORD_STORAGE_ItemDataField QUILLAN_RECORD_STORAGE_Field
#define QUILLAN_RECORD_STORAGE_List(Name, ...) \
    ENGINE_MEMBER_CHECK_COLLECTION(List, Name, __VA_ARGS__) __VA_ARGS__ Name##_{};
#define QUILLAN_RECORD_STORAGE_Dictionary(Name, ...) \
    ENGINE_MEMBER_CHECK_COLLECTION(Dictionary, Name, __VA_ARGS__) __VA_ARGS__ Name##_{};
#define QUILLAN_RECORD_STORAGE_OptionalList(Name, ...) std::unique_ptr<__VA_ARGS__> Name##_;
#define QUILLAN_RECORD_STORAGE_OptionalRecord(Name, ...) std::shared_ptr<__VA_ARGS__> Name##_;
#define QUILLAN_RECORD_STORAGE_Record(Name, ...)                                                          \
    ENGINE_MEMBER_NOT_SUPPORTED(Record, Name,                                                             \
                                "a table row's nested record is absent until the JSON names it: declare " \
                                "it OptionalRecord")                                                      \
    QUILLAN_RECORD_STORAGE_OptionalRecord(Name, __VA_ARGS__)

#define QUILLAN_RECORD_SETTER(kind, Name, ...) QUILLAN_RECORD_SETTER_##kind(Name, __VA_ARGS__)
#define QUILLAN_RECORD_SETTER_Field(Name, ...) \
    void Set##Name(__VA_ARGS__ value) { Name##_ = std::move(value); }
#define QUILLAN_RECORD_SETTER_ItemDataField QUILLAN_RECORD_SETTER_Field
#define QUILLAN_RECORD_SETTER_List QUILLAN_RECORD_SETTER_Field
#define QUILLAN_RECORD_SETTER_Dictionary QUILLAN_RECORD_SETTER_Field
#define QUILLAN_RECORD_SETTER_OptionalList(Name, ...) \
    void Set##Name(std::unique_ptr<__VA_ARGS__> value) { Name##_ = std::move(value); }
#define QUILLAN_RECORD_SETTER_OptionalRecord(Name, ...) \
    void Set##Name(std::shared_ptr<__VA_ARGS__> value) { Name##_ = std::move(value); }
#define QUILLAN_RECORD_SETTER_Record QUILLAN_RECORD_SETTER_OptionalRecord

#define QUILLAN_RECORD_PROPERTY(kind, Name, ...) t.Field(#Name, &Self::Name##_);
