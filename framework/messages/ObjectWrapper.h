#pragma once
// ObjectWrapper: an object of any allowed class, travelling with the name of its class. On the
// wire it is two texts: the class name with the module ("JsonBook, Quillan", the form
// "{0}, {1}"), then the object's JSON text. The reader creates the object only when its class is
// in AllowedTypes; any other name is a decode error, so a peer cannot make the game build an
// arbitrary registered class. A wrapper of no object travels as two empty texts and comes back
// empty. A boxed value (engine::Value) can hold a wrapper.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class ObjectWrapper {
public:
    static constexpr const char* kModuleName = "Quillan";

    ObjectWrapper() = default;
    explicit ObjectWrapper(std::shared_ptr<engine::Object> object) : obj(std::move(object)) {}

    // "[object={0}, type={1}]", with "Null" for the type of no object.
    std::string ToString() const;
    bool operator==(const ObjectWrapper&) const = default;  // the same object

    std::shared_ptr<engine::Object> obj;
};

ENGINE_VALUE_TYPE(ObjectWrapper)

}  // namespace Vantor
