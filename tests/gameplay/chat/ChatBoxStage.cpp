/*
 * Builds the surroundings that the chat tests need and drives them by hand. The constructor writes
 * the story to a temporary folder and installs the process-wide objects that the scene reads, then
 * loads the scene, looks up its components and adds a lead companion. After that, control comes
 * from the tests: Push sends the document to the player copy through ClientService, Answer adds
 * the save reply, and Tap and StepGame run frames. Because the installed objects are process-wide,
 * one stage must be destroyed before the next is built, or its destructor would clear the newer
 * stage's objects.
 */
#include "tests/gameplay/chat/ChatBoxStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/tables/GameDataSet.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/screens/ScreenManagerEx.h"
#include "gameplay/companion/PlayerCharacter.h"
#include "services/client/ClientService.h"

namespace chattest {
namespace {

using Vantor::Quillan::ChatViewModel;

std::string NodeId(int32_t guid) { return "N" + std::to_string(guid); }

// One section holding every node, the first node first.
void WriteStory(const testsupport::TempFolder& folder, const std::vector<LineNode>& nodes) {
    nlohmann::ordered_json section = {{"firstNodeId", nodes.empty() ? "" : NodeId(nodes.front().guid)},
                                      {"nodeDictionary", nlohmann::ordered_json::object()},
                                      {"parentChild", nlohmann::ordered_json::object()}};
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const LineNode& node : nodes) {
        // ordered_json keeps an object's members in a vector, so adding the next node may move
        // this entry. The reference must not be used past this iteration.
        nlohmann::ordered_json& entry = section["nodeDictionary"][NodeId(node.guid)] = {
            {"GUID", node.guid}, {"id", NodeId(node.guid)}, {"text", node.text}};
        if (!node.animation.empty()) entry["Animation"] = node.animation;
        index[std::to_string(node.guid)] = {{"NodeGUID", node.guid}, {"SectionID", 0}, {"PassageID", 0}, {"NodeID", NodeId(node.guid)}};
        // A leaf gets no parentChild entry at all, not an empty array.
        if (node.children.empty()) continue;
        nlohmann::ordered_json& children = section["parentChild"][NodeId(node.guid)] = nlohmann::ordered_json::array();
        for (const int32_t child : node.children) children.push_back(NodeId(child));
    }
    const int32_t first = nodes.empty() ? 0 : nodes.front().guid;
    // nlohmann reads a brace list as an object only when each element is a pair led by a string.
    // The extra braces therefore make sectionList and passageList arrays of one object each.
    const nlohmann::ordered_json list = {
        {"sectionList",
         {{{"index", 0}, {"path", "Story/S0"}, {"title", "Chat"}, {"passageList", {{{"index", 0}, {"nodeId", NodeId(first)}, {"nodeGUID", first}}}}}}}};
    folder.WriteFile("Dialogue/Story/S0.json", section.dump());
    folder.WriteFile("Dialogue/sectionList.json", list.dump());
    folder.WriteFile("Dialogue/NodeIndentify.json", nlohmann::ordered_json{{"nodeIdentifyDictionary", index}}.dump());
    folder.WriteFile("Dialogue/Language-CHS.json", R"({"Values": []})");
    folder.WriteFile("Data/Client/Languages_Key.json", R"({"Keys": []})");
    folder.WriteFile("Data/Client/Languages_CHS.json", R"({"Values": []})");
    folder.WriteFile("Preferences.json", "{}");
}

// The fixture's static tables, the animation table among them; loaded once for the process.
void LoadStaticTables() {
    // Declared before data, which is given its address: statics are destroyed in reverse order, so
    // data goes first.
    static engine::Resources resources(engine::PosixFileSystem::Shared(), QUILLAN_FIXTURES_DIR "/GameData");
    static Vantor::DataManager data(Vantor::DataManager::FileFormat::Json, &resources);
    Vantor::Quillan::GameDataSet& tables = Vantor::Quillan::GameDataSet::Instance();
    // ADD_FAILURE marks the test as failed but does not stop it, so the stage is still built.
    if (!tables.Init(data)) ADD_FAILURE() << "the fixture tables did not load: " << tables.LoadError();
}

// Returns a value only so that it can initialize installed_, which is declared after assets_ and
// before screen. That places it after the folder exists and before the scene is created.
bool Install(const testsupport::TempFolder& folder, const std::vector<LineNode>& story) {
    WriteStory(folder, story);
    LoadStaticTables();
    engine::PreferenceStore::Install(
        std::make_unique<engine::PreferenceStore>(engine::PosixFileSystem::Shared(), folder / "Preferences.json"));
    Vantor::Quillan::PlayerCharacter::CreateInstance();
    return true;
}

// The chat box's own scene: the screen manager, with an empty panel for the box's state, the
// companion controller, the settings and the box.
constexpr const char* kOwnScene = R"({"objects": [
  {"name": "UI", "components": [{"type": "ScreenManagerEx", "fields": {
     "startState": "MainMenu", "panels": ["UI/MainMenuPanel", "UI/ChatBoxPanel"],
     "screenStates": [{"name": "MainMenu", "panels": ["UI/MainMenuPanel"]},
                      {"name": "ChatBoxMessage", "panels": ["UI/MainMenuPanel", "UI/ChatBoxPanel"]}]}}],
   "children": [{"name": "MainMenuPanel"}, {"name": "ChatBoxPanel"}]},
  {"name": "NPCController", "components": [{"type": "NPCController"}]},
  {"name": "Settings", "components": [{"type": "SettingViewModel"}]},
  {"name": "Chat", "components": [{"type": "ChatViewModel"}]}]})";

// Throws instead of returning null because the constructor binds the result to reference members
// in its initializer list, where a gtest ASSERT cannot return.
template <class T>
T& Only(testsupport::ScreenFixture& screen) {
    T* component = screen.Runtime().FindInScenes<T>(true);
    if (!component) throw std::runtime_error("the scene has no " + std::string(T::StaticType().Name()));
    return *component;
}

// Hands the same fixture back so that the load can happen inside the initializer of chat. The
// controller and settings members come later and find the scene already loaded.
testsupport::ScreenFixture& Loaded(testsupport::ScreenFixture& screen, ChatBoxStage::SceneKind scene) {
    if (scene == ChatBoxStage::SceneKind::MainScene) screen.LoadScene("Main");
    else screen.LoadSceneText(kOwnScene, "ChatBox");
    return screen;
}

// The lead companion, with one animator.
Vantor::Quillan::NPC& MakeLead(testsupport::ScreenFixture& screen) {
    engine::SceneObject& object = screen.Runtime().CreateObject("Lead");
    engine::MotionGraph& animator = object.Attach<engine::MotionGraph>();
    Vantor::Quillan::NPC& lead = object.Attach<Vantor::Quillan::NPC>();
    lead.SetNpcType(Vantor::Quillan::ENPCType::Lead);
    // leadAnimator is this same component, found through the lead's owner, so tests can read there
    // the triggers that the lead's animators receive.
    lead.Animators().Add(&animator);
    return lead;
}

}  // namespace

// Members are initialized in the header's order, not in this list's: screen is default-constructed
// after document_ and before chat, when Install has already run.
ChatBoxStage::ChatBoxStage(const std::vector<LineNode>& story, SceneKind scene)
    : installed_(Install(assets_, story)),
      resources_(engine::PosixFileSystem::Shared(), assets_.Path()),
      data_(Vantor::DataManager::FileFormat::Json, &resources_),
      chat(Only<ChatViewModel>(Loaded(screen, scene))),
      controller(Only<Vantor::Quillan::NPCController>(screen)),
      settings(Only<Vantor::Quillan::SettingViewModel>(screen)),
      lead(MakeLead(screen)),
      leadAnimator(*lead.Owner().Find<engine::MotionGraph>()) {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    preferences.SetInt(Vantor::Localization::kLanguagePreferenceKey, static_cast<int>(Vantor::Language::CHS));
    localization_ = std::make_unique<Vantor::Localization>(preferences, engine::SystemLocale{engine::SystemLanguage::Chinese, ""},
                                                           data_, resources_);
    // Given references to resources_ and *localization_, so the destructor uninstalls it before
    // those members go.
    Vantor::Quillan::AllGameData::Install(std::make_unique<Vantor::Quillan::AllGameData>(resources_, *localization_));
    Vantor::Quillan::ClientService::Instance().SetServerService(server_);
    controller.SetIsLoading(false);
    controller.SetLeadNPC(&lead);
    lead.SetCurActionState(Vantor::Quillan::NPCActionState::Activing);
    Push();  // the first change set
    screen.Step();
}

// The body runs while every member, the scene included, is still alive. The static tables are left
// in place.
ChatBoxStage::~ChatBoxStage() {
    Vantor::Quillan::ClientService::Instance().SetServerService(nullptr);
    Vantor::Quillan::AllGameData::Install(nullptr);
    Vantor::Quillan::PlayerCharacter::ClearInstance();
    engine::PreferenceStore::Install(nullptr);
}

void ChatBoxStage::Push() { Vantor::Quillan::ClientService::Instance().RaisePushPlayerDataEvent(document_.GetMessageBuffer()); }

// The cursor is pushed before the reply, since the box follows the cursor in the player copy when
// it acts on a success.
void ChatBoxStage::Answer(int32_t current, int32_t next, Vantor::Quillan::Result result) {
    document_.SetCurrentNode(current);
    document_.SetNextNode(next);
    Push();
    Vantor::Quillan::ClientService::Instance().RaiseReplySaveCurrentNodeEvent(result);
}

void ChatBoxStage::Tap() {
    chat.CloseCommand()->Execute();
    screen.Step();
}

void ChatBoxStage::StepGame(double seconds, double frame) {
    // Adding 0.5 rounds to the nearest frame count. Plain truncation could lose a frame: 0.3 / 0.1
    // comes out just under 3 and would give 2.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    screen.Step(frames, frame);
}

std::string ChatBoxStage::TopState() const { return screen.ScreenManager().GetPeekStateName(); }

// The marker makes a comparison with the bare text fail when the indent is absent, so a lost
// indent cannot go unnoticed.
std::string ChatBoxStage::Line() const {
    const std::string& content = chat.Content();
    return content.starts_with(ChatViewModel::kIndent) ? content.substr(ChatViewModel::kIndent.size()) : "<no indent>" + content;
}

}  // namespace chattest
