#pragma once
// Collection: what a value refers to when it refers to a list (observable lists and dictionaries
// of the layers above derive from it). Read access only; the owner decides how it changes.

#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

class Collection : public Object {
    ENGINE_OBJECT(Collection, Object)
public:
    virtual size_t Count() const = 0;
    // The item at index as a value; ArgumentError when index >= Count().
    virtual Value At(size_t index) const = 0;
};

}  // namespace engine
