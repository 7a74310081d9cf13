#include "framework/binding/BindableObject.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableObject)

void BindableObject::Describe(engine::TypeBuilder<BindableObject>& t) {
    t.Event("PropertyChanged", &BindableObject::PropertyChangedSubscribers);
}

}  // namespace Vantor
