#pragma once
// InstanceManager: the scene's registry of a few view models and objects that code outside their
// screens reaches: the home screen's, the level start's and the item preview's view models, the
// home screen's animator and the input event object, all set in the scene. The view models are
// components of the game above the framework, held here by their base for their users to cast. Instance is the last one created, or else the first found in the loaded scenes
// (SceneInstance.h).

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/MotionGraph.h"
#include "framework/binding/BindableComponent.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class InstanceManager : public engine::Component {
    ENGINE_OBJECT(InstanceManager, engine::Component)
public:
    bool isMainMenu = false;
    engine::Ref<engine::SceneObject> eventSystem;
    engine::Ref<engine::MotionGraph> mainMenuAnimator;
    engine::Ref<BindableComponent> mainMenu;
    engine::Ref<BindableComponent> levelBegin;
    engine::Ref<BindableComponent> preview;

    static InstanceManager* Instance() { return instance_.Get(); }

protected:
    void OnCreated() override { instance_.Set(this); }
    void OnDestroyed() override { instance_.Clear(this); }

private:
    static void Describe(engine::TypeBuilder<InstanceManager>& t);

    static SceneInstance<InstanceManager> instance_;
};

}  // namespace Vantor
