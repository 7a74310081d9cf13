/*
 * Runs a one-shot timer across the component's callbacks: OnEnabled arms it, OnFrame fires it and
 * OnDisabled disarms it, with pending_ as their shared state. The delay comes from the binding to
 * FloatValue.
 */
#include "framework/binding/binders/DelayEnableObjectBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {

ENGINE_REGISTER(DelayEnableObjectBinder)

void DelayEnableObjectBinder::Describe(engine::TypeBuilder<DelayEnableObjectBinder>& t) {
    t.Field("path", &DelayEnableObjectBinder::path_);
    t.Field("objects", &DelayEnableObjectBinder::objects_);
    t.Property("FloatValue", &DelayEnableObjectBinder::FloatValue, &DelayEnableObjectBinder::SetFloatValue);
}

void DelayEnableObjectBinder::OnStarted() {
    MakeBinding(path_, this, "FloatValue");
    AddBindings();
}

void DelayEnableObjectBinder::OnEnabled() {
    SetObjectsActive(false);
    startTime_ = GetRuntime().GetTime().RealSeconds();
    pending_ = true;
}

void DelayEnableObjectBinder::OnFrame() {
    // delay_ is read on each pending frame, so a value written during the wait still counts from
    // the same startTime_: start 10 and delay 2 fire at 12 or later.
    if (!pending_ || GetRuntime().GetTime().RealSeconds() - startTime_ < delay_) return;
    pending_ = false;
    SetObjectsActive(true);
}

void DelayEnableObjectBinder::OnDisabled() {
    SetObjectsActive(false);
    pending_ = false;
}

void DelayEnableObjectBinder::SetObjectsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objects_.Items()) {
        if (object) object->SetActiveSelf(active);
    }
}

}  // namespace Vantor
