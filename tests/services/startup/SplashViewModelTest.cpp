/*
 * Checks a view model that announces the opening and closing of a splash through two triggers and
 * serves as a binding source while it lives. The fixture counts the triggers, and a recording hook
 * notes the loading flags passed to the companions.
 */
#include "services/startup/SplashViewModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Runtime.h"
#include "framework/binding/BindingManager.h"
#include "framework/screens/CompanionControllerHook.h"

namespace {

using Vantor::CompanionControllerHook;
using Vantor::Quillan::SplashViewModel;

class RecordingController final : public CompanionControllerHook {
public:
    void SetIsLoading(bool loading) override { isLoading.push_back(loading); }
    // Keeps each value in call order, so a test sees both how often the flag was set and to what.
    std::vector<bool> isLoading;
};

class SplashViewModelTest : public testing::Test {
protected:
    SplashViewModelTest() {
        splash.SplashOpenTrigger()->SetEvent.Subscribe([this] { ++opened; });
        splash.SplashCloseTrigger()->SetEvent.Subscribe([this] { ++closed; });
    }

    engine::Runtime runtime{59};
    SplashViewModel& splash = runtime.CreateObject("Splash").Attach<SplashViewModel>();
    int opened = 0;
    int closed = 0;
};

TEST_F(SplashViewModelTest, ItIsTheSceneInstanceAndTheBindingSourceOnceStarted) {
    EXPECT_EQ(SplashViewModel::Instance(), &splash);
    // The instance is available as soon as the component is attached, but the binding source is
    // registered only in the first frame.
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(SplashViewModel::SourceName), nullptr);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(SplashViewModel::SourceName), &splash);
    // Destruction waits for the end of the next frame, after which splash refers to a destroyed
    // object; only its source name is used from there on.
    splash.Owner().DestroyAtFrameEnd();
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(SplashViewModel::SourceName), nullptr);
}

TEST_F(SplashViewModelTest, ClosingCoversTheScreenAndMarksTheCompanionsLoading) {
    RecordingController controller;
    // Declared after controller, so the hook is uninstalled before the controller it points to is
    // destroyed.
    const CompanionControllerHook::Scoped installed(controller);
    splash.SplashClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(controller.isLoading, std::vector<bool>{true});
    splash.SplashOpen();
    EXPECT_EQ(opened, 1);
    // Opening fires its own trigger but leaves the loading flag alone: the one entry is still that
    // of the close.
    EXPECT_EQ(controller.isLoading.size(), 1u);
}

TEST_F(SplashViewModelTest, WithoutACompanionControllerClosingStillFiresItsTrigger) {
    splash.SplashClose();
    EXPECT_EQ(closed, 1);
}

}  // namespace
