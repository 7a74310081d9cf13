#pragma once
// GameScreenFixture: the screen fixture with the game behind it, for the tests of the game's
// screens. It joins
// - the local rules service (RulesHarness: the fixture tables, the story the test adds, a fake
//   wall clock) to the game's hub, ClientService::Instance(), on the screen's runtime, its story
//   graph being the game's (AllGameData::Instance);
// - a recorder of requests as the hub's server service, in front of the rules' request queue: a
//   request is noted at once and runs at the start of the next frame, as in the game;
// - the two client copies (PlayerCharacter, GameStateManager), made by the global holder through
//   the game's hooks and filled by the login's three document requests;
// - the main scene, its screen manager in its base state;
// - the companion controller no longer loading (as after the home screen's splash), unless the
//   test holds it;
// - a preference store of its own, empty, so that no setting of the machine's player reaches a
//   test (PreferenceStore::Instance; the default one again afterwards).
//
//   testsupport::GameScreenFixture screen;
//   screen.Rules().AddSection("Chat_Hello", {{7001, TextType::Model, {7002}}, {7002, TextType::Model, {}, false, true, "你好"}});
//   screen.Start();
//   screen.Rules()->LoadLearnChat();          // or a tap that asks for it
//   screen.Step(2);
//   EXPECT_EQ(screen.RequestsNamed("SaveCurrentNode").size(), 1u);
//   screen.ScriptReply([](auto& hub) { hub.RaiseReplyBuyItemEvent(InventoryResult::Success, ItemType::Gold, "Gold"); });
//
// One at a time per process (the hub, the copies and the story graph are the game's).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"
#include "services/client/ClientService.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/ScreenFixture.h"

namespace Vantor::Quillan {
class ServerServiceWrapper;
}

namespace testsupport {

class GameScreenFixture : public ScreenFixture {
public:
    struct Options {
        Metrics metrics = Metrics::Font;
        // Leaves NPCController.IsLoading as the scene sets it, until EndLoading.
        bool holdLoading = false;
        // The scene Start loads.
        std::string scene = "Main";
    };

    GameScreenFixture() : GameScreenFixture(Options{}) {}
    explicit GameScreenFixture(Options options);
    ~GameScreenFixture();

    // Before Start: the story, chats and tables the test needs. After: its documents and clock.
    rulestest::RulesHarness& Rules() { return rules_; }
    Vantor::Quillan::ClientService& Hub() { return Vantor::Quillan::ClientService::Instance(); }

    // Starts the rules, makes and fills the client copies, loads the scene and runs its first
    // frame; then clears IsLoading unless held.
    void Start();
    // What the home screen's splash does at its end: NPCController.IsLoading cleared.
    void EndLoading();

    // The requests made since the start (or the last ClearRequests), in order.
    const std::vector<std::string>& Requests() const { return recorder_->lines; }
    // Those of one request ("SaveCurrentNode").
    std::vector<std::string> RequestsNamed(std::string_view request) const;
    void ClearRequests() { recorder_->lines.clear(); }

    // Raises a reply that no rule raises, as an answer arrives: at the start of the next frame.
    void ScriptReply(std::function<void(Vantor::Quillan::ClientService& hub)> raise);

private:
    void OnFrameStart();

    Options options_;
    TempFolder preferencesFolder_;
    engine::Resources sceneResources_;
    rulestest::RulesHarness rules_;
    std::shared_ptr<Vantor::Quillan::ServerServiceWrapper> queue_;
    std::shared_ptr<Vantor::Quillan::RequestRecorder> recorder_;
    std::shared_ptr<Vantor::Quillan::IServerService> previousService_;
    std::vector<std::function<void(Vantor::Quillan::ClientService&)>> scripted_;
    engine::SubscriptionHandle frameStart_;
    bool started_ = false;
};

}  // namespace testsupport
