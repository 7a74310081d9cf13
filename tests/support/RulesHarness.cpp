/*
 * Writes a small game world to temporary folders and runs the rules service on it. The constructor
 * lays out the tables, template and empty language files; sections gather in memory until Start
 * turns them into JSON, then builds the localization, story graph, tables and save database and
 * hands them to the rules. Sections added after Start therefore reach neither the files nor the
 * graph. Frame and Advance move the fake clock and the runtime in step, and the destructor shuts
 * the rules down before it takes back an installed graph.
 */
#include "tests/support/RulesHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "engine/device/SystemLocale.h"
#include "framework/localization/Language.h"
#include "tests/support/TestSaveKeys.h"

namespace rulestest {

using Vantor::Quillan::TextType;

namespace {

// The section graph, section list and GUID index refer to a node by this same spelling, so 1001 is
// "N1001" in all three.
std::string NodeId(int32_t guid) { return "N" + std::to_string(guid); }

// Goes through engine::Value to get the enumerator's name; the unchecked dereference relies on
// Value holding a TextType as an EnumValue.
std::string TypeName(TextType type) {
    return std::string(engine::Value(type).GetIf<engine::EnumValue>()->Name());
}

// Needs at least one node, because the first is read as the section's start; WriteStory skips
// empty sections before calling it. Children are written as given, even when no such node exists,
// as with 9200 and its child 9999 in the default story.
std::string SectionFile(const std::vector<StoryNode>& nodes) {
    nlohmann::ordered_json file = {{"firstNodeId", NodeId(nodes.front().guid)},
                                   {"nodeDictionary", nlohmann::ordered_json::object()},
                                   {"parentChild", nlohmann::ordered_json::object()}};
    for (const StoryNode& node : nodes) {
        file["nodeDictionary"][NodeId(node.guid)] = {{"GUID", node.guid},
                                                     {"id", NodeId(node.guid)},
                                                     {"textType", TypeName(node.type)},
                                                     {"passageEnd", node.passageEnd}};
        // As in the shipped graphs, a node carries its line itself as well as in the language's texts.
        if (!node.text.empty()) file["nodeDictionary"][NodeId(node.guid)]["text"] = node.text;
        if (!node.animation.empty()) file["nodeDictionary"][NodeId(node.guid)]["Animation"] = node.animation;
        // A leaf gets no parentChild entry at all, rather than an empty array.
        if (node.children.empty()) continue;
        // ordered_json keeps its members in a vector, so this reference holds only until another
        // key is added; it is used up before the next node adds one.
        nlohmann::ordered_json& children = file["parentChild"][NodeId(node.guid)] = nlohmann::ordered_json::array();
        for (const int32_t child : node.children) children.push_back(NodeId(child));
    }
    return file.dump();
}

// A preference file with nothing in it, so the store has nothing to say about a first run.
std::filesystem::path EmptyPreferences(const testsupport::TempFolder& folder) {
    // Runs while the constructor is still initialising members, so the folder passed in must
    // already be constructed.
    folder.WriteFile("Preferences.json", "{}");
    return folder / "Preferences.json";
}

}  // namespace

Lines Described(const engine::List<std::shared_ptr<Vantor::Quillan::Reward>>& rewards) {
    Lines described;
    for (const std::shared_ptr<Vantor::Quillan::Reward>& reward : rewards) {
        // A reward without an item id leaves an empty middle field: Gold with amount 10 becomes
        // "Gold  10", with two spaces.
        described.push_back(engine::Format("{0} {1} {2}", engine::Value(reward->ItemType()),
                                           reward->ItemID().value_or(""), reward->Amount()));
    }
    return described;
}

// Built once and copied into each harness, so AddSection never changes the shared list. A
// section's place here becomes its SectionID: the prologue is 0 and "Kinds" is 4. In "Kinds" each
// case is a parent with its children numbered just after it, such as 9120 with 9121 and 9122.
// Among the edge cases, 9190 ends its passage yet has a child, 9200 points to a missing node, and
// 9301 is left out of the GUID index.
const std::vector<std::pair<std::string, std::vector<StoryNode>>>& RulesHarness::DefaultStory() {
    static const std::vector<std::pair<std::string, std::vector<StoryNode>>> story = {
        {"序章_序章",
         {{1001, TextType::Title, {1002}},
          {1002, TextType::Fox, {1003}},
          {1003, TextType::Fox, {1004, 1005}},
          {1004, TextType::Choice, {1006}},
          {1005, TextType::Choice, {1006}},
          {1006, TextType::Fox}}},
        {"第一章_初见成谜",
         {{2001, TextType::Title, {2002}},
          {2002, TextType::Model, {2003}},
          {2003, TextType::SetPlayInfo, {2004}},
          {2004, TextType::Model, {2005, 2006}},
          {2005, TextType::Model, {2007}},
          {2006, TextType::Identity, {2007}},
          {2007, TextType::Model, {}, true}}},
        {"第一章_曾是水蛇", {}},
        {"第一章_少时苦难", {{4001, TextType::Title, {4002}}, {4002, TextType::Model}}},
        {"Kinds",
         {{9100, TextType::Model, {9101, 9102}}, {9101}, {9102},
          {9110, TextType::Model, {9111, 9112}}, {9111}, {9112, TextType::Choice},
          {9120, TextType::Model, {9121, 9122}}, {9121, TextType::SetPlayInfo}, {9122, TextType::Choice},
          {9130, TextType::Model, {9131, 9132}}, {9131}, {9132, TextType::Identity},
          {9140, TextType::Model, {9141, 9142}}, {9141, TextType::Identity}, {9142, TextType::Choice},
          {9150, TextType::Model, {9151, 9152}}, {9151, TextType::SetPlayInfo}, {9152, TextType::Identity},
          {9160, TextType::Model, {9161}}, {9161, TextType::SetPlayInfo, {9162}}, {9162},
          {9170, TextType::Model, {9171}}, {9171, TextType::SetPlayInfo},
          {9180, TextType::Model, {9181, 9182}}, {9181, TextType::Model, {9183}}, {9182, TextType::SetPlayInfo},
          {9183},
          {9190, TextType::Model, {9191}, true}, {9191},
          {9199},
          {9200, TextType::Model, {9999}},
          {9300, TextType::Model, {9301}}, {9301, TextType::SetPlayInfo, {}, false, false}}},
    };
    return story;
}

// Members are initialised in the order the header declares them, and several depend on it: assets_
// comes before the resources and preferences that use its path, and hub_ is bound before recorder_
// is built on it. ownRuntime_ is filled only when no runtime is joined, so a joined harness does
// not create a second one.
RulesHarness::RulesHarness(engine::DateTime now, Joined joined)
    : resources_(engine::PosixFileSystem::Shared(), assets_.Path()),
      data_(Vantor::DataManager::FileFormat::Json, &resources_),
      preferences_(engine::PosixFileSystem::Shared(), EmptyPreferences(assets_)),
      installStory_(joined.installStory),
      hub_(joined.hub ? *joined.hub : ownHub_),
      clock_(now, engine::TimeSpan(8, 0, 0)),
      runtime_(joined.runtime ? *joined.runtime : ownRuntime_.emplace(kSeed)),
      sections_(DefaultStory()) {
    std::filesystem::create_directories(assets_ / "Data");
    std::filesystem::copy(QUILLAN_FIXTURES_DIR "/GameData/Data", assets_ / "Data", std::filesystem::copy_options::recursive);
    // Comes after the recursive copy, so the shipped template replaces one of the same path from
    // the fixtures.
    UseShippedAsset("Data/Local/NewUserData.json");
    // These three files are valid but hold no entries; CHS matches the language that Start
    // selects.
    WriteAsset("Data/Client/Languages_Key.json", R"({"Keys": []})");
    WriteAsset("Data/Client/Languages_CHS.json", R"({"Values": []})");
    WriteAsset("Dialogue/Language-CHS.json", R"({"Values": []})");

    // When the harness is joined, this object is added to the screen's runtime and not to one of
    // its own.
    engine::SceneObject& host = runtime_.CreateObject("ServerManager");
    host.Attach<Vantor::Quillan::TimeService>();
    runtime_.KeepAcrossLoads(host);
}

RulesHarness::~RulesHarness() {
    // Shutdown comes first, while the graph the rules were given still exists. storyGraph_ is null
    // until Start has built a graph, so a harness that was never started leaves the installed
    // instance alone.
    if (started_) rules_.Shutdown();
    if (installStory_ && storyGraph_) Vantor::Quillan::AllGameData::Install(nullptr);
}

void RulesHarness::AddSection(const std::string& title, std::vector<StoryNode> nodes) {
    sections_.emplace_back(title, std::move(nodes));
}

// The known sections are searched again for each title, so a title repeated within one call is
// added once, and a skipped title uses up no GUIDs. Two new titles on a fresh harness give 50000
// leading to 50001, and 50010 leading to 50011.
void RulesHarness::AddChats(const std::vector<std::string>& titles) {
    for (const std::string& title : titles) {
        const auto known = [&](const auto& section) { return section.first == title; };
        if (std::any_of(sections_.begin(), sections_.end(), known)) continue;
        const int32_t first = nextChatGuid_;
        nextChatGuid_ += 10;
        AddSection(title, {{first, TextType::Model, {first + 1}}, {first + 1}});
    }
}

// Searches the harness's own node lists, not the loaded graph, so it also works before Start; if
// two sections share a GUID, the earlier one is named.
std::string RulesHarness::SectionOf(int32_t guid) const {
    for (const auto& [title, nodes] : sections_) {
        for (const StoryNode& node : nodes) {
            if (node.guid == guid) return title;
        }
    }
    return "";
}

void RulesHarness::WriteAsset(const std::string& path, const std::string& text) const { assets_.WriteFile(path, text); }

// The asset must already exist as JSON, since text that does not parse throws here. The ordered
// type keeps the keys in their original order when the file is written back.
void RulesHarness::EditAsset(const std::string& path, const std::function<void(nlohmann::ordered_json&)>& edit) const {
    nlohmann::ordered_json asset = nlohmann::ordered_json::parse(assets_.ReadFile(path));
    edit(asset);
    WriteAsset(path, asset.dump());
}

void RulesHarness::UseShippedAsset(const std::string& path) const {
    std::filesystem::create_directories((assets_ / path).parent_path());
    std::filesystem::copy_file(std::filesystem::path(QUILLAN_SOURCE_DIR) / "assets" / path, assets_ / path,
                               std::filesystem::copy_options::overwrite_existing);
}

void RulesHarness::WriteTexts(const std::string& path, const std::vector<StoryNode>& nodes) const {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const StoryNode& node : nodes) {
        // Texts are keyed by the bare number, not by the "N" id used in the graph.
        if (!node.text.empty()) values.push_back({{"id", node.guid}, {"value", node.text}});
    }
    if (!values.empty()) WriteAsset(path, nlohmann::ordered_json{{"Values", values}}.dump());
}

void RulesHarness::WriteStory() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (size_t position = 0; position < sections_.size(); ++position) {
        const auto& [title, nodes] = sections_[position];
        const std::string path = "Story/S" + std::to_string(position);
        // A section without nodes is still listed, with GUID 0 and id "N0" as its start, but the
        // loop moves on before writing a graph for it.
        const int32_t first = nodes.empty() ? 0 : nodes.front().guid;
        // Each section gets a single passage with index 0, which is why the index entries below
        // all carry PassageID 0.
        list.push_back({{"index", position},
                        {"path", path},
                        {"title", title},
                        {"passageList", {{{"index", 0}, {"nodeId", NodeId(first)}, {"nodeGUID", first}}}}});
        if (nodes.empty()) continue;
        WriteAsset("Dialogue/" + path + ".json", SectionFile(nodes));
        WriteTexts("Dialogue/" + path + "-CHS.json", nodes);
        for (const StoryNode& node : nodes) {
            if (!node.indexed) continue;
            index[std::to_string(node.guid)] = {
                {"NodeGUID", node.guid}, {"SectionID", position}, {"PassageID", 0}, {"NodeID", NodeId(node.guid)}};
        }
    }
    WriteAsset("Dialogue/sectionList.json", nlohmann::ordered_json{{"sectionList", list}}.dump());
    WriteAsset("Dialogue/NodeIndentify.json", nlohmann::ordered_json{{"nodeIdentifyDictionary", index}}.dump());
}

// The order matters: the story files are written before the graph is built from them, and the
// language preference is set before Localization receives the preferences.
void RulesHarness::Start(bool beginGame) {
    WriteStory();
    preferences_.SetInt(Vantor::Localization::kLanguagePreferenceKey, static_cast<int>(Vantor::Language::CHS));
    localization_ = std::make_unique<Vantor::Localization>(
        preferences_, engine::SystemLocale{engine::SystemLanguage::Chinese, ""}, data_, resources_);
    story_ = std::make_unique<Vantor::Quillan::AllGameData>(resources_, *localization_);
    // Taken before the move below, which leaves story_ empty; the raw pointer serves both the
    // owned and the installed graph.
    storyGraph_ = story_.get();
    if (installStory_) Vantor::Quillan::AllGameData::Install(std::move(story_));
    // ADD_FAILURE marks the test as failed but does not stop it, so the start carries on and later
    // errors may only follow from this one.
    if (!gameData_.Init(data_)) ADD_FAILURE() << "the fixture tables did not load: " << gameData_.LoadError();

    Vantor::Quillan::DatabaseService::Settings settings;
    settings.folder = saveFolder_.Path();
    settings.encryption = savetest::TestEncryption(true);
    // The database keeps to the harness's data_, which is declared earlier and so is destroyed
    // after it.
    settings.data = &data_;
    database_ = std::make_unique<Vantor::Quillan::DatabaseService>(std::move(settings));

    // Services, client and random source are all set before Init. started_ turns true only after
    // Init returns, so the destructor does not shut down rules whose Init threw.
    rules_.SetServices({database_.get(), &gameData_, storyGraph_});
    rules_.SetClientService(hub_);
    rules_.SetRandom(&random_);
    rules_.Init();
    started_ = true;
    if (beginGame) rules_.BeginGame();
    recorder_.Clear();
}

// The pointer returned keeps nothing alive, so it must not be used once the graph is gone.
std::shared_ptr<Vantor::Quillan::Node> RulesHarness::NodeOf(int32_t guid) {
    const Vantor::Quillan::Node* node = storyGraph_->GetNodeById(guid);
    // Shares nothing: the graph owns its nodes for its whole life.
    return node ? std::shared_ptr<Vantor::Quillan::Node>(std::shared_ptr<void>(), const_cast<Vantor::Quillan::Node*>(node))
                : nullptr;
}

// The clock moves first, so code run in the frame already reads the new time.
void RulesHarness::Frame() {
    clock_.Advance(engine::TimeSpan::FromSeconds(kFrame));
    runtime_.RunFrame(kFrame);
}

// The last stride is cut to what remains: 150 seconds at the default step run as frames of 60, 60
// and 30 seconds. A zero or negative span runs no frame. The step must be above zero, or the span
// would never shrink and the loop would not end.
void RulesHarness::Advance(engine::TimeSpan span, engine::TimeSpan step) {
    while (span > engine::TimeSpan::Zero) {
        const engine::TimeSpan stride = std::min(span, step);
        clock_.Advance(stride);
        runtime_.RunFrame(stride.TotalSeconds());
        span -= stride;
    }
}

}  // namespace rulestest
