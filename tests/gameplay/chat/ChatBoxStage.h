#pragma once
// ChatBoxStage: the chat box run headless, in a scene of its own or in the main scene, with what it
// reads around it: a screen manager whose base state is "MainMenu", the companion controller (not
// loading), the settings, the lead companion with one animator, a story graph written from node
// lists, the fixture's static tables and a server service that keeps every SaveCurrentNode. The
// cursor is pushed to the player copy and the save-node reply raised by hand, as the rules would.
//
//     ChatBoxStage stage({{100, "你好", {101}}, {101, "再见"}});
//     stage.chat.EnterChatViewModel(ENPCType::Lead, false);
//     stage.Answer(100, 101);                      // cursor 100 -> 101, reply Success
//     stage.screen.Step();
//     EXPECT_EQ(stage.chat.Content(), ...);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/common/Result.h"
#include "data/documents/Player.h"
#include "data/story/AllGameData.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/MotionGraph.h"
#include "framework/loading/DataManager.h"
#include "framework/localization/Localization.h"
#include "gameplay/chat/ChatViewModel.h"
#include "gameplay/companion/NPC.h"
#include "gameplay/companion/NPCController.h"
#include "screens/settings/SettingViewModel.h"
#include "tests/support/RecordingServerService.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace chattest {

// A node of the story: GUID, text, children (in order), the animation it names.
struct LineNode {
    int32_t guid = 0;
    std::string text;
    std::vector<int32_t> children = {};
    std::string animation = {};
};

// Keeps the GUID of every node the box saves (0 for none).
class SaveRecorder : public Vantor::Quillan::RecordingServerService {
public:
    void SaveCurrentNode(std::shared_ptr<Vantor::Quillan::Node> node) override {
        saved.push_back(node ? node->GUID() : 0);
        if (onSave) onSave();
    }
    std::vector<int32_t> saved;
    std::function<void()> onSave;
};

class ChatBoxStage {
public:
    enum class SceneKind { OwnScene, MainScene };

    explicit ChatBoxStage(const std::vector<LineNode>& story, SceneKind scene = SceneKind::OwnScene);
    ~ChatBoxStage();
    ChatBoxStage(const ChatBoxStage&) = delete;
    ChatBoxStage& operator=(const ChatBoxStage&) = delete;

    // The rules' player document: change it, then Push, and the copy that the box reads follows.
    Vantor::Quillan::Player& Document() { return document_; }
    void Push();
    // Moves the cursor, pushes it and raises the save-node reply.
    void Answer(int32_t current, int32_t next, Vantor::Quillan::Result result = Vantor::Quillan::Result::Success);
    void Fail() { Answer(0, 0, Vantor::Quillan::Result::Fail); }
    // A tap on the box, then a frame, in which a cleared GameStop sends the save.
    void Tap();
    // Steps game time in frames of `frame` seconds (time scale 1).
    void StepGame(double seconds, double frame);

    std::vector<int32_t>& Saved() { return server_->saved; }
    SaveRecorder& Server() { return *server_; }
    std::string TopState() const;
    // The line as shown, without the indent.
    std::string Line() const;

private:
    // Before the scene is built: its settings read the preference store when created.
    testsupport::TempFolder assets_;
    bool installed_;
    engine::Resources resources_;
    Vantor::DataManager data_;
    std::unique_ptr<Vantor::Localization> localization_;
    std::shared_ptr<SaveRecorder> server_ = std::make_shared<SaveRecorder>();
    Vantor::Quillan::Player document_;

public:
    testsupport::ScreenFixture screen;
    Vantor::Quillan::ChatViewModel& chat;
    Vantor::Quillan::NPCController& controller;
    Vantor::Quillan::SettingViewModel& settings;
    Vantor::Quillan::NPC& lead;
    engine::MotionGraph& leadAnimator;
};

}  // namespace chattest
