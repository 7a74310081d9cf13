#include "framework/binding/BindableAsset.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableAsset)

void BindableAsset::Describe(engine::TypeBuilder<BindableAsset>& t) {
    t.Event("PropertyChanged", &BindableAsset::PropertyChangedSubscribers);
}

}  // namespace Vantor
