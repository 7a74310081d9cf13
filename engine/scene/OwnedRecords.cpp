/*
 * Tells owned records from references by type alone; IsHeldRecord rests on HoldsRecords, which
 * rests on IsRecordClass.
 */
#include "engine/scene/OwnedRecords.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool OwnedRecords::IsRecordClass(const TypeInfo& type) {
    // Object is ruled out by address, because an IsA test against it would also rule out the
    // classes derived from it.
    return type.Kind() == TypeKind::Class && &type != &Object::StaticType() && !type.IsA(SceneObject::StaticType()) &&
           !type.IsA(Component::StaticType()) && !type.IsA(Collection::StaticType());
}

bool OwnedRecords::HoldsRecords(const ValueType& itemType) {
    return itemType.kind == ValueKind::Object && itemType.type && IsRecordClass(*itemType.type);
}

bool OwnedRecords::IsHeldRecord(const PropertyInfo& property) {
    return property.HoldsMember() && !property.IsWritable() && HoldsRecords(property.Type());
}

}  // namespace engine
