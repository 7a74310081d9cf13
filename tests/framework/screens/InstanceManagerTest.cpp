// The scene's registry of view models: the last one made, found again when it goes, and wired by
// the scene.

#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "framework/binding/BindableComponent.h"
#include "framework/screens/InstanceManager.h"
#include "tests/support/CapturingLogSink.h"

namespace instancemanagertest {

class HomeViewModel final : public Vantor::BindableComponent {
    ENGINE_OBJECT(HomeViewModel, Vantor::BindableComponent)
};
ENGINE_REGISTER(HomeViewModel)

}  // namespace instancemanagertest

namespace {

using engine::SceneObject;
using Vantor::InstanceManager;

constexpr double kFrame = 1.0 / 60;

TEST(InstanceManagerTest, TheLastOneMadeIsTheInstanceAndAnotherIsFoundWhenItGoes) {
    testsupport::CapturingLogSink log;
    engine::Runtime runtime(1);
    auto& first = runtime.CreateObject("First").Attach<InstanceManager>();
    auto& second = runtime.CreateObject("Second").Attach<InstanceManager>();
    EXPECT_EQ(InstanceManager::Instance(), &second);
    second.Owner().DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    EXPECT_EQ(InstanceManager::Instance(), &first) << "searched among the loaded scenes";
    first.Owner().DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    EXPECT_EQ(InstanceManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find InstanceManager instance"), 1u);
}

TEST(InstanceManagerTest, TheSceneWiresTheViewModelsAndObjectsItHolds) {
    engine::Runtime runtime(1);
    const engine::SceneFile file = engine::SceneFile::Parse(R"({"objects": [
        {"name": "Events"},
        {"name": "Home", "components": [{"type": "MotionGraph"}, {"type": "HomeViewModel"}]},
        {"name": "Registry", "components": [{"type": "InstanceManager", "fields": {
            "isMainMenu": true, "eventSystem": "Events", "mainMenuAnimator": "Home", "mainMenu": "Home"}}]}]})",
                                                            "Home.json");
    engine::SceneBuilder builder(runtime, file);
    engine::Scene& scene = builder.Build("Home");
    builder.Activate();
    const InstanceManager& registry = *InstanceManager::Instance();
    EXPECT_EQ(&registry.Owner(), &scene.RootAt(2));
    EXPECT_TRUE(registry.isMainMenu);
    EXPECT_EQ(registry.eventSystem.Get(), &scene.RootAt(0));
    EXPECT_EQ(registry.mainMenuAnimator.Get(), scene.RootAt(1).Find<engine::MotionGraph>());
    EXPECT_EQ(engine::ObjectCast<instancemanagertest::HomeViewModel>(registry.mainMenu.Get()),
              scene.RootAt(1).Find<instancemanagertest::HomeViewModel>());
    EXPECT_EQ(registry.preview.Get(), nullptr);
}

}  // namespace
