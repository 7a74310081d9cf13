#pragma once
// The words of a member list. Table rows (data/tables/TableRecord.h), change-tracked records
// (framework/messages/MessageRecord.h), the documents over them (data/documents/DocumentMembers.h)
// and payload records (services/client/PayloadRecord.h) are each declared as a list of
// X(kind, Name, ..., type) entries, and every list says what a member is with the same words:
//
//   Field           a scalar: a number, bool, enumeration, DateTime, TimeSpan or a text
//   ItemDataField   a Field that implements the accessor of the same name of an interface of the
//                   class (IItemData's ItemType and ItemID of an item row)
//   List            a list held by value: present, empty, in every new record
//   Dictionary      a dictionary held by value: present, empty, in every new record
//   Record          a nested record, made with its owner and never null
//   OptionalList    a list that is absent (null) until the JSON names it, which is not the same
//                   as an empty list
//   OptionalRecord  a nested record that is absent until the JSON names it
//
// Each of those headers lists the words it takes and, for the change-tracked records, the JSON
// and wire combinations. A word or combination a list does not take stops the build with a
// static_assert that names the member and says what to write instead.

#include <type_traits>

#include "engine/core/Collection.h"

// A word or combination the list's kind of record does not take.
#define ENGINE_MEMBER_NOT_SUPPORTED(kind, Name, why) static_assert(false, #kind " " #Name ": " why);

// A Field holds no collection: lists and dictionaries have words of their own.
#define ENGINE_MEMBER_CHECK_SCALAR(Name, ...)                                  \
    static_assert(!std::is_base_of_v<::engine::Collection, __VA_ARGS__>,       \
                  "Field " #Name " holds a list or a dictionary: declare it List or Dictionary");

#define ENGINE_MEMBER_CHECK_COLLECTION(kind, Name, ...)                        \
    static_assert(std::is_base_of_v<::engine::Collection, __VA_ARGS__>,        \
                  #kind " " #Name " is neither a list nor a dictionary: declare it Field");
