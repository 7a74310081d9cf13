#pragma once
// BindableComponent: the bindable base of scene components (every screen's view model, and
// managers a screen shows, such as the audio manager or the toast controller). A view model
// registers itself under its class name with BindUtility::AddSource on its first frame and
// removes itself with BindUtility::RemoveSource when destroyed. See BindableSource.h for the
// setters.

#include "engine/scene/Component.h"
#include "framework/binding/BindableSource.h"

namespace Vantor {

class BindableComponent : public BindableSource<engine::Component> {
    ENGINE_OBJECT(BindableComponent, engine::Component)
protected:
    BindableComponent() = default;

private:
    static void Describe(engine::TypeBuilder<BindableComponent>& t);
};

}  // namespace Vantor
