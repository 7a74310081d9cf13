/*
 * Checks that closing the splash marks an NPC controller as loading, and that the close event
 * still fires when the scene has no controller.
 */
#include "gameplay/companion/NPCControllerFlags.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "gameplay/GameHooks.h"
#include "gameplay/companion/NPCController.h"
#include "services/startup/SplashViewModel.h"

namespace {

using Vantor::Quillan::GameHooks;
using Vantor::Quillan::NPCController;
using Vantor::Quillan::SplashViewModel;

class NPCControllerFlagsTest : public testing::Test {
protected:
    // The body runs after runtime and splash exist, so the hooks are installed over a live runtime
    // here; the destructor removes them before the runtime goes.
    NPCControllerFlagsTest() { GameHooks::Install(); }
    ~NPCControllerFlagsTest() override { GameHooks::Uninstall(); }

    engine::Runtime runtime{31};
    SplashViewModel& splash = runtime.CreateObject("Splash").Attach<SplashViewModel>();
};

// Installed at start-up, the splash covering the screen reaches the scene's controller.
TEST_F(NPCControllerFlagsTest, TheSplashCoveringTheScreenMarksTheScenesControllerLoading) {
    NPCController& controller = runtime.CreateObject("NPCController").Attach<NPCController>();
    // Cleared first, so that true can come only from SplashClose.
    controller.SetIsLoading(false);
    splash.SplashClose();
    EXPECT_TRUE(controller.IsLoading());
}

TEST_F(NPCControllerFlagsTest, WithoutAControllerTheSplashStillCloses) {
    int closed = 0;
    splash.SplashCloseTrigger()->SetEvent.Subscribe([&closed] { ++closed; });
    splash.SplashClose();
    EXPECT_EQ(closed, 1);
}

}  // namespace
