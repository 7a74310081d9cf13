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
// Each entry is X(kind, Name, type); the JSON key is Name. The kinds:
//   Field   a value: a number, bool, enumeration, DateTime, TimeSpan, or a text that may be
//           absent (std::optional<std::string>).        const T& Name() const
//           A Field may also be an engine::List or engine::Dictionary held by value: present
//           (empty) in every record and filled in place.
//   Item    a Field that implements IItemData.          const T& Name() const override
//   List    an engine::List, absent (null) until the JSON names it, which is not the same as an
//           empty list.                                 const L* Name() const;  L* Name()
//   Object  a nested record, absent until the JSON names it.
//                                                        const R* Name() const;  R* Name()
// A member the JSON leaves out keeps its zero: 0, false, no text, no list, no record. The
// non-const List and Object accessors exist for the loader's in-place sorts; readers get rows as
// const. QUILLAN_WRITABLE_RECORD adds setters, for the few records that code builds itself:
//   Field, Item: void SetName(T)    List: void SetName(std::unique_ptr<L>)
//   Object: void SetName(std::shared_ptr<R>)
// Qualify a type whose name is also a member's name (a member ItemType of type
// ::Vantor::Quillan::ItemType). Types whose names contain commas need no parentheses.

#include <memory>
#include <utility>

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
#define QUILLAN_RECORD_ACCESSOR_Item(Name, ...) \
    const __VA_ARGS__& Name() const override { return Name##_; }
#define QUILLAN_RECORD_ACCESSOR_List(Name, ...)             \
    const __VA_ARGS__* Name() const { return Name##_.get(); } \
    __VA_ARGS__* Name() { return Name##_.get(); }
#define QUILLAN_RECORD_ACCESSOR_Object(Name, ...) QUILLAN_RECORD_ACCESSOR_List(Name, __VA_ARGS__)

#define QUILLAN_RECORD_STORAGE(kind, Name, ...) QUILLAN_RECORD_STORAGE_##kind(Name, __VA_ARGS__)
#define QUILLAN_RECORD_STORAGE_Field(Name, ...) __VA_ARGS__ Name##_{};
#define QUILLAN_RECORD_STORAGE_Item(Name, ...) __VA_ARGS__ Name##_{};
#define QUILLAN_RECORD_STORAGE_List(Name, ...) std::unique_ptr<__VA_ARGS__> Name##_;
#define QUILLAN_RECORD_STORAGE_Object(Name, ...) std::shared_ptr<__VA_ARGS__> Name##_;

#define QUILLAN_RECORD_SETTER(kind, Name, ...) QUILLAN_RECORD_SETTER_##kind(Name, __VA_ARGS__)
#define QUILLAN_RECORD_SETTER_Field(Name, ...) \
    void Set##Name(__VA_ARGS__ value) { Name##_ = std::move(value); }
#define QUILLAN_RECORD_SETTER_Item(Name, ...) QUILLAN_RECORD_SETTER_Field(Name, __VA_ARGS__)
#define QUILLAN_RECORD_SETTER_List(Name, ...) \
    void Set##Name(std::unique_ptr<__VA_ARGS__> value) { Name##_ = std::move(value); }
#define QUILLAN_RECORD_SETTER_Object(Name, ...) \
    void Set##Name(std::shared_ptr<__VA_ARGS__> value) { Name##_ = std::move(value); }

#define QUILLAN_RECORD_PROPERTY(kind, Name, ...) t.Field(#Name, &Self::Name##_);
