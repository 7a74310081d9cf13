#pragma once
// GameDriver: the game played as the executable runs it, on the shipped assets in a fresh data
// folder of its own: the start-up boots through the scenes Boot and Start into the main scene,
// bringing the local server up, and a test then
// drives the game only through the client hub's server service, as the screens will, stepping the
// frames and the clock itself (from 2024-03-05 10:00, +08:00).
//
//     class MyPlayTest : public playtest::GameDriver {};
//     TEST_F(MyPlayTest, ...) {
//         Play([&](engine::Runtime& runtime) {
//             testsupport::HubRecorder recorder(Vantor::Quillan::ClientService::Instance());
//             StartUp(runtime);
//             Server().UnlockNewSection();
//             Frame(runtime);
//         });
//     }

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "engine/loop/Runtime.h"
#include "engine/time/ScopedWallClock.h"
#include "services/client/IServerService.h"
#include "tests/support/HubRecorder.h"
#include "tests/support/TempFolder.h"

namespace playtest {

class GameDriver : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kMainScene = "Main";

    GameDriver();
    ~GameDriver() override;

    // One run of the game, its frames driven by play once the first scene is loaded; the exit
    // status, with what the executable said on its error stream in err.
    int Run(const std::function<void(engine::Runtime&)>& play);
    // A run that ends well and says nothing on stderr.
    void Play(const std::function<void(engine::Runtime&)>& play);
    // A frame that takes seconds, the clock moving with it.
    void Frame(engine::Runtime& runtime, double seconds = kFrame);
    // Frames of a minute each until the clock has moved on by span.
    void Pass(engine::Runtime& runtime, engine::TimeSpan span);
    static bool InMainScene(const engine::Runtime& runtime);
    // Frames until the main scene has taken over: the start-up is over.
    void StartUp(engine::Runtime& runtime);

    static Vantor::Quillan::IServerService& Server();
    std::filesystem::path DataFolder() const { return data.Path() / "quillan"; }

    // As the chat box does: shows the node that follows (the first child at a choice) and sends
    // it, a frame each, until nothing follows or at most limit nodes. At the name entry
    // nameEntry runs; the reading goes on when it returns true.
    void Read(engine::Runtime& runtime, testsupport::HubRecorder& recorder, const std::function<bool()>& nameEntry,
              int limit = 60);

    testsupport::TempFolder data;
    Vantor::Quillan::AppOptions options;
    engine::ScopedWallClock clock{engine::DateTime(2024, 3, 5, 10, 0, 0), engine::TimeSpan(8, 0, 0)};
    std::string err;
};

}  // namespace playtest
