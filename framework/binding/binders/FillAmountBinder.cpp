/*
 * Sends the value at path_ straight to fillAmount on the object's Picture, with no clamping here,
 * and binds nothing when that widget is absent.
 */
#include "framework/binding/binders/FillAmountBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(FillAmountBinder)

void FillAmountBinder::Describe(engine::TypeBuilder<FillAmountBinder>& t) { t.Field("path", &FillAmountBinder::path_); }

void FillAmountBinder::OnStarted() {
    target_ = RequireWidget<engine::Picture>("Require Image Component");
    if (!target_) return;
    MakeBinding(path_, target_.Get(), "fillAmount");
    AddBindings();
}

}  // namespace Vantor
