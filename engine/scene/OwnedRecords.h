#pragma once
// OwnedRecords: how scene files and copies tell the records a component owns (plain objects
// other than scene objects and components: the entries of a list of settings, a style inside
// one) from references to objects of the scene. A record is never referred to by path: a list
// of them is filled item by item, and one held as a member is filled in place.

#include "engine/core/TypeInfo.h"

namespace engine {

class OwnedRecords {
public:
    // A class of its own (not Object itself) that is neither a scene object, a component nor a
    // collection.
    static bool IsRecordClass(const TypeInfo& type);
    // The items of a list of that type are records the list owns (made by AddNewItem).
    static bool HoldsRecords(const ValueType& itemType);
    // A read-only property that reads a record its owner holds as a member, to be filled in place.
    static bool IsHeldRecord(const PropertyInfo& property);
};

}  // namespace engine
