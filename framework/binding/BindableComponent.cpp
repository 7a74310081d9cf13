#include "framework/binding/BindableComponent.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableComponent)

void BindableComponent::Describe(engine::TypeBuilder<BindableComponent>& t) {
    t.Event("PropertyChanged", &BindableComponent::PropertyChangedSubscribers);
}

}  // namespace Vantor
