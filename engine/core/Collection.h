#pragma once
// Collection: what a value refers to when it refers to a list or a dictionary. The forms that walk
// property tables (JSON, bindings) see every list and dictionary through this one interface, so
// the std-backed List and Dictionary beside this file and the observable collections of the
// layers above plug in alike.
//
// Items are the elements of a list or the values of a dictionary, in enumeration order. Keys are
// the dictionary's keys; a list has none (KeyType is null). An item type that is an object class
// means the collection owns its items: AddNewItem makes one, and the returned reference is filled
// in place; such items cannot be added from a value, which never owns.
//
// The write side throws InvalidOperationError on a collection that does not allow it (the
// default), ArgumentError for the wrong shape (a key given to a list, none to a dictionary) and
// InvalidCastError for an item or key that does not convert to the collection's types.

#include <cstddef>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

struct ValueType;

class Collection : public Object {
    ENGINE_OBJECT(Collection, Object)
public:
    using Visitor = std::function<void(const Value& key, const Value& item)>;

    virtual size_t Count() const = 0;
    // The item at index as a value; ArgumentError when index >= Count().
    virtual Value At(size_t index) const = 0;

    // Null when the collection does not say.
    virtual ValueType ItemType() const;
    // Null for a list.
    virtual ValueType KeyType() const;
    bool IsDictionary() const;

    // Every entry in enumeration order; a list passes the index (uint64) as the key. The
    // collection must not change during the walk.
    virtual void ForEach(const Visitor& visit) const;

    virtual void Clear();
    // Appends to a list.
    virtual void AddItem(const Value& item);
    // Inserts or replaces the item under key in a dictionary.
    virtual void SetItem(const Value& key, const Value& item);
    // A new default item, appended to a list (key null) or stored under key in a dictionary
    // (replacing the item there); returns it, for an object a reference to the new object.
    virtual Value AddNewItem(const Value& key);

protected:
    [[noreturn]] void ThrowReadOnly(const char* operation) const;
};

}  // namespace engine
