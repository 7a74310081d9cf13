/*
 * Runs the start-up login step by step and records the frame in which each step happens. StartTask
 * brings the network up at once; its Initialized event installs the recording server service in
 * the hub, through which the later requests arrive. The following frames make the global holder,
 * request the three sets of data and begin the game. The steps list receives notes from the
 * network event, the service and the beginGame part alike, so it shows their common order.
 */
#include "services/startup/StartLogin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "services/startup/GlobalManager.h"
#include "tests/support/RecordingServerService.h"

namespace {

using Vantor::Quillan::ClientService;
using Vantor::Quillan::GlobalManager;
using Vantor::Quillan::NetworkCore;
using Vantor::Quillan::RecordingServerService;
using Vantor::Quillan::StartLogin;

constexpr double kFrame = 1.0 / 60;

// The login's steps, each with the frame it ran in. The network's Init stands in for the host,
// which installs the server service when the network reports that it is up.
class StartLoginTest : public testing::Test {
protected:
    StartLoginTest() {
        // Subscribed before a test calls StartTask, because the event comes during that call and
        // the requests need the service it installs.
        initialized = network.Initialized().SubscribeScoped([this] {
            Note("network up");
            hub.SetServerService(requests);
        });
        requests->react = [this](std::string_view request) { Note(std::string(request)); };
        StartLogin::Parts parts;
        parts.network = &network;
        parts.hub = &hub;
        parts.beginGame = [this] { Note("BeginGame"); };
        login.SetParts(std::move(parts));
    }

    // Puts the frame count in front, so comparing steps checks both the order and the timing.
    void Note(const std::string& step) {
        steps.push_back(std::to_string(runtime.GetTime().FrameCount()) + " " + step);
    }

    // The network and the hub are declared before the runtime and so outlive login, which is given
    // pointers to both.
    NetworkCore network;
    ClientService hub;
    std::shared_ptr<RecordingServerService> requests = std::make_shared<RecordingServerService>();
    engine::ScopedSubscription initialized;
    engine::Runtime runtime{19};
    StartLogin& login = runtime.CreateObject("Login").Attach<StartLogin>();
    std::vector<std::string> steps;
};

TEST_F(StartLoginTest, TheStepsRunOneFrameApartAndTheGameBeginsLast) {
    runtime.RunFrame(kFrame);
    login.StartTask();
    // The network comes up inside StartTask itself, so it carries the number of the frame already
    // run, 1.
    EXPECT_EQ(steps, std::vector<std::string>{"1 network up"});
    // These five runs are frames 2 to 6. Frame 2 leaves no note, since making the holder isn't
    // recorded; the requests follow in 3, 4 and 5 and BeginGame in 6. Progress stays at 0 until
    // then and jumps to 1, with no values between.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(login.IsDone());
        EXPECT_EQ(login.Progress(), 0.0f);
        runtime.RunFrame(kFrame);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1 network up", "3 GetInventoryData", "4 GetPlayerData", "5 GetStateData",
                                               "6 BeginGame"}));
    EXPECT_TRUE(login.IsDone());
    EXPECT_EQ(login.Progress(), 1.0f);
}

// The holder comes with the second step, once, and stays across scene loads.
TEST_F(StartLoginTest, TheGlobalHolderIsMadeOnceAndKeptAcrossLoads) {
    login.StartTask();
    // StartTask alone makes no holder; it appears with the first frame after it.
    EXPECT_EQ(runtime.PersistentScene().RootCount(), 0u);
    runtime.RunFrame(kFrame);
    GlobalManager* holder = GlobalManager::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Owner().Name(), "GlobalManager");
    // Being in the persistent scene is what keeps the holder when other scenes are loaded or
    // replaced.
    EXPECT_EQ(&holder->Owner().GetScene(), &runtime.PersistentScene());
    EXPECT_EQ(GlobalManager::Instance(), holder);
    EXPECT_EQ(runtime.FindAllInScenes<GlobalManager>().size(), 1u);
}

}  // namespace
