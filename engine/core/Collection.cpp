#include "engine/core/Collection.h"

#include <string>

#include "engine/core/CollectionItem.h"
#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"

namespace engine {

ENGINE_REGISTER(Collection)

ValueType Collection::ItemType() const { return {}; }
ValueType Collection::KeyType() const { return {}; }

bool Collection::IsDictionary() const { return KeyType().kind != ValueKind::Null; }

void Collection::ForEach(const Visitor& visit) const {
    const size_t count = Count();
    for (size_t i = 0; i < count; ++i) visit(Value(static_cast<uint64_t>(i)), At(i));
}

void Collection::Clear() { ThrowReadOnly("Clear"); }
void Collection::AddItem(const Value&) { ThrowReadOnly("AddItem"); }
void Collection::SetItem(const Value&, const Value&) { ThrowReadOnly("SetItem"); }
Value Collection::AddNewItem(const Value&) { ThrowReadOnly("AddNewItem"); }

void FailCollectionItem(size_t index, const InvalidCastError& error) {
    throw InvalidCastError(Format("item {0}: {1}", index, error.what()));
}

void Collection::ThrowReadOnly(const char* operation) const {
    throw InvalidOperationError(DebugName() + " does not support " + operation);
}

}  // namespace engine
