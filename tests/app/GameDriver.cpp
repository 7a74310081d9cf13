/*
 * Puts a test in the place of the game's frame loop: Application::Run does the real setup and
 * shutdown, and in between hands the runtime to the test's function. The helpers then step the
 * frames, moving the wall clock by the same time, so timers and dates agree. Each Run is a
 * complete session, and since the data folder belongs to the fixture, a second one finds the save
 * of the first.
 */
#include "tests/app/GameDriver.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "data/common/Config.h"
#include "data/story/AllGameData.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/log/EngineLogger.h"
#include "services/client/ClientService.h"

namespace playtest {

using namespace Vantor::Quillan;

GameDriver::GameDriver() {
    options.headless = true;
    // Only the defaults are set here; a test may change the options until it calls Run.
    options.dataDir = DataFolder();
}

GameDriver::~GameDriver() {
    engine::DataFolder::ResetPath();
    engine::PreferenceStore::Install(nullptr);
    engine::Resources::Install(nullptr);
    Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
    engine::Log::SetLowestSeverity(engine::LogSeverity::Message);
}

int GameDriver::Run(const std::function<void(engine::Runtime&)>& play) {
    std::ostringstream out;
    std::ostringstream errors;
    // The callback stands in for the normal loop and has to return the number of frames it ran,
    // which the runtime has counted itself.
    const int status = Application::Run(options, out, errors, [&](engine::Runtime& runtime) {
        play(runtime);
        return runtime.GetTime().FrameCount();
    });
    // Replaced by each run, not added to, so it speaks of the latest one only.
    err = errors.str();
    return status;
}

void GameDriver::Play(const std::function<void(engine::Runtime&)>& play) {
    EXPECT_EQ(Run(play), Application::kDone);
    EXPECT_EQ(err, "");
}

void GameDriver::Frame(engine::Runtime& runtime, double seconds) {
    // The clock moves first, so the frame already sees the time it leads up to.
    clock.Advance(engine::TimeSpan::FromSeconds(seconds));
    runtime.RunFrame(seconds);
}

void GameDriver::Pass(engine::Runtime& runtime, engine::TimeSpan span) {
    // A span of two and a half minutes gives frames of 60, 60 and 30 seconds; zero or a negative
    // span gives none.
    for (; span > engine::TimeSpan::Zero; span -= engine::TimeSpan::FromMinutes(1)) {
        Frame(runtime, std::min(span, engine::TimeSpan::FromMinutes(1)).TotalSeconds());
    }
}

bool GameDriver::InMainScene(const engine::Runtime& runtime) { return runtime.ActiveScene().Name() == kMainScene; }

void GameDriver::StartUp(engine::Runtime& runtime) {
    for (int frame = 0; frame < 900 && !InMainScene(runtime); ++frame) Frame(runtime);
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(InMainScene(runtime)) << "the start-up did not end, in " << runtime.ActiveScene().Name();
}

// Valid only once the start-up has given the client hub its server service.
IServerService& GameDriver::Server() { return *ClientService::Instance().ServerService(); }

void GameDriver::Read(engine::Runtime& runtime, testsupport::HubRecorder& recorder,
                      const std::function<bool()>& nameEntry, int limit) {
    AllGameData& story = AllGameData::Instance();
    // Replies from before this call are counted in, so only a new one is taken for the name entry.
    size_t entries = recorder.Matching("ReplySetPlayerInfo").size();
    for (int shown = 0; shown < limit && recorder.player.NextNode() != 0; ++shown) {
        const int32_t next = recorder.player.NextNode();
        // At a choice the next node is a marker and not an id to look up, so the first child of
        // the current node is taken.
        const Node* node = next == Config::ChoiceNode ? story.GetChildList(recorder.player.CurrentNode())->front()
                                                      : story.GetNodeById(next);
        ASSERT_NE(node, nullptr) << next;
        // This shared pointer has no owner, so it deletes nothing: the node stays the property of
        // the story data.
        Server().SaveCurrentNode(std::shared_ptr<Node>(std::shared_ptr<void>(), const_cast<Node*>(node)));
        Frame(runtime);
        if (recorder.Matching("ReplySetPlayerInfo").size() == entries) continue;
        ++entries;
        // The node has been sent by now, so a later Read carries on from the one after it.
        if (!nameEntry()) return;
    }
}

}  // namespace playtest
