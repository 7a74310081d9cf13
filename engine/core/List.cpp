#include "engine/core/List.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"

namespace engine {

ENGINE_REGISTER(ListBase)

void ListBase::AssignFrom(const Collection& source) {
    if (&source == this) return;
    std::vector<Value> values;
    values.reserve(source.Count());
    for (size_t i = 0; i < source.Count(); ++i) values.push_back(source.At(i));
    Assign(values);
}

void ListBase::FailIndex(size_t index) { throw ArgumentError(Format("list has no item {0}", index)); }

}  // namespace engine
