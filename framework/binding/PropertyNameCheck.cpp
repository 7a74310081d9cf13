#include "framework/binding/PropertyNameCheck.h"

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/Format.h"

namespace Vantor {

void PropertyNameCheck::Require(const engine::Object& sender, PropertyName name) {
    const engine::TypeInfo& type = sender.GetType();
    if (!name || type.FindProperty(*name)) return;
    throw engine::ArgumentError(engine::Format("Type {0} has no property {1}", type.Name(), *name));
}

}  // namespace Vantor
