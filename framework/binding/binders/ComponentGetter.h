#pragma once
// ComponentGetter: hands a component of the screen to its view model: on its first frame it binds
// its target (a component set in the scene) into the view-model property at path, one way to the
// source, so a view model can reach, say, the list's content rectangle. Scene fields: path,
// target.

#include <string>

#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ComponentGetter final : public Binder {
    ENGINE_OBJECT(ComponentGetter, Binder)
public:
    engine::Component* Target() const { return target_.Get(); }

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ComponentGetter>& t);

    std::string path_;
    engine::Ref<engine::Component> target_;
};

}  // namespace Vantor
