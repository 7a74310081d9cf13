/*
 * Checks how AllGameData turns GUIDs, titles and section positions into nodes, children and texts.
 * The fixture writes a small story into a temporary asset folder and counts file reads, so the
 * tests can tell a cached answer from a new read. A GUID goes through the index to a section and
 * node id, then to that section's graph, or to its text table for the current language; both are
 * loaded on first use. Failed lookups answer none, and captured log lines show which of them are
 * reported. The last test runs the same lookups over the real assets.
 */
#include "data/story/AllGameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/PosixFileSystem.h"
#include "framework/loading/DataManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::FileStep;
using Vantor::Language;
using Vantor::Localization;
using Vantor::Quillan::AllGameData;
using Vantor::Quillan::Node;
using Vantor::Quillan::TextType;

// Four sections. A: a title, a line with line breaks, then a choice between a leaf and a node whose
// child the graph lacks. B and C share a title (C, the later, wins); C has no texts. The last
// section breaks the rules on purpose: a negative index and no graph asset. The index also holds
// a GUID whose node A lacks and one that names a section past the list.
constexpr const char* kSectionList = R"({"sectionList": [
  {"index": 0, "path": "Story/A", "title": "甲", "passageList": [{"index": 0, "nodeId": "N001", "nodeGUID": 1001}]},
  {"index": 1, "path": "Story/B", "title": "Shared", "passageList": [{"index": 0, "nodeId": "N001", "nodeGUID": 2001}]},
  {"index": 2, "path": "Story/C", "title": "Shared", "passageList": [{"index": 0, "nodeId": "N001", "nodeGUID": 3001}]},
  {"index": -1, "path": "Story/Gone", "title": "Negative"}]})";
// Entries lead from a GUID to a section position and a node id. The node id alone is not enough:
// N001 exists in sections 0, 1 and 2, under the GUIDs 1001, 2001 and 3001.
constexpr const char* kIndex = R"({"nodeIdentifyDictionary": {
  "1001": {"NodeGUID": 1001, "SectionID": 0, "PassageID": 0, "NodeID": "N001"},
  "1002": {"NodeGUID": 1002, "SectionID": 0, "PassageID": 0, "NodeID": "N002"},
  "1003": {"NodeGUID": 1003, "SectionID": 0, "PassageID": 0, "NodeID": "N003"},
  "1004": {"NodeGUID": 1004, "SectionID": 0, "PassageID": 0, "NodeID": "N004"},
  "1099": {"NodeGUID": 1099, "SectionID": 0, "PassageID": 0, "NodeID": "N099"},
  "2001": {"NodeGUID": 2001, "SectionID": 1, "PassageID": 0, "NodeID": "N001"},
  "3001": {"NodeGUID": 3001, "SectionID": 2, "PassageID": 0, "NodeID": "N001"},
  "5001": {"NodeGUID": 5001, "SectionID": 7, "PassageID": 0, "NodeID": "N001"}}})";
// Three details matter to the tests. N002 lists its children as N004, N003, against the order of
// the dictionary; N003 has no parentChild entry, which makes it a leaf; N004 gives its textType as
// the number 4, where the others use names, and must still decode as Choice.
constexpr const char* kSectionA = R"({"firstNodeId": "N001",
  "nodeDictionary": {
    "N001": {"GUID": 1001, "id": "N001", "text": "甲", "textType": "Title"},
    "N002": {"GUID": 1002, "id": "N002", "text": "第一行\r\n第二行", "roleName": "沧漪", "textType": "Model",
             "showTime": 1.5, "Animation": "Wave"},
    "N003": {"GUID": 1003, "id": "N003", "text": "好", "textType": "Choice", "passageEnd": true},
    "N004": {"GUID": 1004, "id": "N004", "text": "不", "textType": 4}},
  "parentChild": {"N001": ["N002"], "N002": ["N004", "N003"], "N004": ["N009"]}})";
constexpr const char* kSectionB = R"({"firstNodeId": "N001",
  "nodeDictionary": {"N001": {"GUID": 2001, "id": "N001", "textType": "Title"}}, "parentChild": {}})";
constexpr const char* kSectionC = R"({"firstNodeId": "N001",
  "nodeDictionary": {"N001": {"GUID": 3001, "id": "N001", "textType": "Title"}}, "parentChild": {}})";

// Builds the assets and the localization in the constructor but leaves the story itself to
// Story(), so a test can first replace or delete files that AllGameData reads when it is created.
class AllGameDataTest : public ::testing::Test {
protected:
    AllGameDataTest() {
        // Takes an asset path without its extension and places the file under the folder that
        // resources_ reads from.
        const auto write = [this](const std::string& path, const char* text) {
            folder_.WriteFile("assets/" + path + ".json", text);
        };
        write("Data/Client/Languages_Key", R"({"Keys": []})");
        write("Data/Client/Languages_CHS", R"({"Values": []})");
        write("Data/Client/Languages_ENU", R"({"Values": []})");
        write("Dialogue/sectionList", kSectionList);
        write("Dialogue/NodeIndentify", kIndex);
        // The same id appears twice on purpose: a lookup has to return the first value.
        write("Dialogue/Language-CHS", R"({"Values": [{"id": "甲", "value": "甲章"}, {"id": "甲", "value": "又一个"}]})");
        write("Dialogue/Language-ENU", R"({"Values": [{"id": "甲", "value": "Part A"}]})");
        write("Dialogue/Story/A", kSectionA);
        // Has no text for 1001 and two for 1002, the first of them with line breaks inside and at
        // its end. The English table below does have 1001, so the two languages can be told apart
        // by what they lack as well.
        write("Dialogue/Story/A-CHS", R"({"Values": [{"id": 1002, "value": "第一行\r\n第二行\n"}, {"id": 1002, "value": "后"}]})");
        write("Dialogue/Story/A-ENU", R"({"Values": [{"id": 1001, "value": "A"}, {"id": 1002, "value": "Line one\r\nline two"}]})");
        write("Dialogue/Story/B", kSectionB);
        // B has Chinese texts only and C has no text table at all; tests for missing texts rely on
        // these gaps.
        write("Dialogue/Story/B-CHS", R"({"Values": [{"id": 2001, "value": "乙"}]})");
        write("Dialogue/Story/C", kSectionC);
        // The preference has to be stored before Localization is created below, which then starts
        // in Chinese.
        preferences_.SetInt(Localization::kLanguagePreferenceKey, static_cast<int>(Language::CHS));
        localization_ = std::make_unique<Localization>(preferences_, engine::SystemLocale{engine::SystemLanguage::Chinese, ""},
                                                       data_, resources_);
    }

    // Creates the story on the first call and returns the same one afterwards. The section list
    // and index are read at that moment, so changes to those two files must come before the first
    // call.
    AllGameData& Story() {
        if (!story_) story_ = std::make_unique<AllGameData>(resources_, *localization_);
        return *story_;
    }
    // Counts reads of exactly one asset: "Story/A" means A.json and leaves out the text table
    // A-CHS.json.
    int Reads(const std::string& asset) const { return files_.Calls(FileStep::Read, "Dialogue/" + asset + ".json"); }

    // The order of these members matters. Each one is built from those above it, and destruction
    // runs in reverse, so the folder and the file system outlast everything that uses them.
    testsupport::TempFolder folder_;
    testsupport::FaultyFileSystem files_;
    engine::PreferenceStore preferences_{files_, folder_ / "Preferences.json"};
    engine::Resources resources_{files_, folder_ / "assets"};
    Vantor::DataManager data_{Vantor::DataManager::FileFormat::Json, &resources_};
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<AllGameData> story_;  // goes before the Localization it follows
};

TEST_F(AllGameDataTest, ReadsTheListAndTheIndexAtOnceAndSectionsOnFirstUse) {
    AllGameData& story = Story();
    EXPECT_EQ(Reads("sectionList"), 1);
    EXPECT_EQ(Reads("NodeIndentify"), 1);
    EXPECT_EQ(Reads("Story/A"), 0);
    ASSERT_EQ(story.SectionList().size(), 4u);
    EXPECT_EQ(story.GetSection(1)->title(), "Shared");
    // Positions run from 0 to 3. GetSection and GetPassageData answer null outside their range;
    // section 3 has no passageList at all, so even its passage 0 is null.
    EXPECT_EQ(story.GetSection(4), nullptr);
    EXPECT_EQ(story.GetSection(-1), nullptr);
    EXPECT_EQ(story.GetPassageData(0, 0)->nodeGUID(), 1001);
    EXPECT_EQ(story.GetPassageData(0, 1), nullptr);
    EXPECT_EQ(story.GetPassageData(3, 0), nullptr);

    const Node* first = story.GetNodeById(1001);
    const Node* second = story.GetNodeById(1002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->textType(), TextType::Title);
    EXPECT_EQ(second->roleName(), "沧漪");
    EXPECT_FLOAT_EQ(second->showTime(), 1.5f);
    EXPECT_EQ(second->Animation(), "Wave");
    EXPECT_EQ(story.GetNodeByNodeID(0, "N003")->GUID(), 1003);
    EXPECT_EQ(story.GetNodeByNodeID(0, "N042"), nullptr);
    // The start node is the very object that the GUID lookup returned, since both come from the
    // one loaded graph.
    EXPECT_EQ(story.GetSectionStartNode(0, 0), first);
    EXPECT_EQ(story.GetSectionData(0)->firstNodeId(), "N001");
    EXPECT_EQ(Reads("Story/A"), 1);  // one read across every lookup of the section

    // The node defaults hold for members the asset leaves out.
    const Node* plain = story.GetNodeById(1004);
    // N004 stored this as the number 4; the three values after it are absent from the asset and
    // come from the node's defaults.
    EXPECT_EQ(plain->textType(), TextType::Choice);
    EXPECT_FLOAT_EQ(plain->showTime(), 0.2f);
    EXPECT_EQ(plain->reduceMinute(), 10);
    EXPECT_EQ(plain->wordsPerSecond(), 50);
}

TEST_F(AllGameDataTest, TitlesMapToTheLaterSectionAndNegativeIndexesToNone) {
    AllGameData& story = Story();
    EXPECT_EQ(*story.Title2IndexDic().Find("Shared"), 2);
    // Every section calls its first node N001, so the GUID tells which graph was opened: 3001
    // belongs to C, while B would give 2001.
    EXPECT_EQ(story.GetSectionData("Shared")->nodeDictionary().Find("N001")->get()->GUID(), 3001);
    EXPECT_EQ(story.GetSectionData("甲"), story.GetSectionData(0));
    testsupport::CapturingLogSink log;
    // The title leads to index -1, which counts as no section. An unknown title is treated the
    // same way, and neither logs an error, unlike a numeric position outside the list.
    EXPECT_EQ(story.GetSectionData("Negative"), nullptr);
    EXPECT_EQ(story.GetSectionData("Nobody"), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(AllGameDataTest, ChildrenKeepTheirOrderAndALeafHasNone) {
    AllGameData& story = Story();
    // The optional separates two answers: no value means that the lookup failed, and an empty list
    // means that the node exists but has no children.
    const std::optional<std::vector<const Node*>> choices = story.GetChildList(1002);
    ASSERT_TRUE(choices);
    ASSERT_EQ(choices->size(), 2u);
    // The order is that of parentChild, N004 before N003, and neither GUID order nor dictionary
    // order. Choices shown from this list depend on it.
    EXPECT_EQ((*choices)[0]->GUID(), 1004);
    EXPECT_EQ((*choices)[1]->GUID(), 1003);
    EXPECT_EQ(story.GetChildList(1001)->front(), story.GetNodeById(1002));

    const std::optional<std::vector<const Node*>> leaf = story.GetChildList(1003);
    ASSERT_TRUE(leaf);
    EXPECT_TRUE(leaf->empty());
}

// Lookups that meet missing or broken content answer none and say why, without stopping.
TEST_F(AllGameDataTest, UnknownGuidsAndBrokenContentAreReportedAndAnsweredWithNone) {
    AllGameData& story = Story();
    {
        testsupport::CapturingLogSink log;
        // Zero is accepted silently by the node and text lookups only. GetChildList(0) is among
        // the error cases below.
        EXPECT_EQ(story.GetNodeById(0), nullptr);
        EXPECT_EQ(story.GetNodeTextById(0), std::nullopt);
        EXPECT_EQ(log.Lines().size(), 0u) << "GUID 0 names no node and is not an error";
    }
    struct Case {
        const char* what;
        // Kept as a function so that the lookup runs inside the loop, while that case's own log
        // sink is listening.
        std::function<bool()> answers;  // whether the lookup gave something
        const char* error;
    };
    // The cases follow a lookup step by step: the GUID in the index, the section position in the
    // list, the passage, the assets, and the node in the graph. GUID 5001, for example, is found
    // in the index but names section 7 of 4, so it fails at the second step. For node 1004 the
    // graph is there and only the child N009 is not, which gives no list at all and not an empty
    // one.
    const Case cases[] = {
        {"a GUID the index lacks", [&] { return story.GetNodeById(4242) != nullptr; },
         "Invalid node id 4242, should use node GUID"},
        {"children of a GUID the index lacks", [&] { return story.GetChildList(4242).has_value(); },
         "Invalid node id 4242, should use node GUID"},
        {"children of GUID 0", [&] { return story.GetChildList(0).has_value(); }, "Invalid node id 0, should use node GUID"},
        {"text of a GUID the index lacks", [&] { return story.GetNodeTextById(4243).has_value(); },
         "Invalid node id 4243, should use node GUID"},
        {"a child the graph lacks", [&] { return story.GetChildList(1004).has_value(); },
         "Section 0 has no node N009, a child of node 1004"},
        {"an indexed node the graph lacks", [&] { return story.GetNodeById(1099) != nullptr; },
         "Section 0 has no node N099 for GUID 1099"},
        {"an index entry past the section list", [&] { return story.GetNodeById(5001) != nullptr; },
         "Section position 7 is outside the section list of 4 sections"},
        {"a position past the section list", [&] { return story.GetSectionData(4) != nullptr; },
         "Section position 4 is outside the section list of 4 sections"},
        {"texts of a position before the list", [&] { return story.GetSectionText(-2) != nullptr; },
         "Section position -2 is outside the section list of 4 sections"},
        {"the start of a missing passage", [&] { return story.GetSectionStartNode(0, 3) != nullptr; },
         "Section 0 has no passage 3"},
        {"the start of a missing section", [&] { return story.GetSectionStartNode(9, 0) != nullptr; },
         "Section 9 has no passage 0"},
        {"a missing graph asset", [&] { return story.GetSectionData(3) != nullptr; },
         "Story asset Dialogue/Story/Gone is missing"},
        {"a missing text asset", [&] { return story.GetNodeTextById(3001).has_value(); },
         "Story asset Dialogue/Story/C-CHS is missing"},
    };
    for (const Case& c : cases) {
        // A new sink for each case keeps the counts apart, as several cases expect the same
        // message.
        testsupport::CapturingLogSink log;
        EXPECT_FALSE(c.answers()) << c.what;
        // Exactly one line is required, so a failure must not be reported again by the outer steps
        // of the same lookup.
        EXPECT_EQ(log.Count(c.error), 1u) << c.what;
    }
    testsupport::CapturingLogSink log;
    // Nothing missing was cached: asking again looks again.
    EXPECT_EQ(story.GetSectionData(3), nullptr);
    // This asset was already reported as missing in the loop above, and the new sink hears it
    // again: missing assets are reported at each lookup.
    EXPECT_EQ(story.GetSectionText(2), nullptr);
    EXPECT_EQ(log.Count("Story asset Dialogue/Story/Gone is missing"), 1u);
    EXPECT_EQ(log.Count("Story asset Dialogue/Story/C-CHS is missing"), 1u);
    folder_.WriteFile("assets/Dialogue/Story/C-CHS.json", R"({"Values": [{"id": 3001, "value": "丙"}]})");
    // Succeeds on the same story object, without a restart, because the earlier failure left
    // nothing behind in the cache.
    EXPECT_EQ(story.GetNodeTextById(3001), "丙");
}

TEST_F(AllGameDataTest, AnAssetThatDoesNotDecodeIsReportedOnceAndReadAgainLater) {
    // Valid JSON of the wrong shape, a list where a dictionary belongs. The text table on the next
    // line is not even complete JSON; both count as not readable.
    folder_.WriteFile("assets/Dialogue/Story/B.json", R"({"nodeDictionary": [1, 2]})");
    folder_.WriteFile("assets/Dialogue/Story/B-CHS.json", "{");
    AllGameData& story = Story();
    testsupport::CapturingLogSink log;
    EXPECT_EQ(story.GetNodeById(2001), nullptr);
    EXPECT_EQ(story.GetChildList(2001), std::nullopt);
    // The shared title leads to C, so this lookup does not touch the broken B and adds nothing to
    // its read count.
    EXPECT_EQ(story.GetSectionData("Shared"), story.GetSectionData(2));
    EXPECT_EQ(story.GetSectionData(1), nullptr);
    // One read each for the node, child and position lookups of section 1. The failure is not
    // cached, yet the message below appears once for all three; this differs from a missing asset.
    EXPECT_EQ(Reads("Story/B"), 3);
    EXPECT_EQ(log.Count("Can not read Dialogue/Story/B as SectionDatas"), 1u);
    EXPECT_EQ(story.GetNodeTextById(2001), std::nullopt);
    EXPECT_EQ(story.GetSectionText(1), nullptr);
    EXPECT_EQ(log.Count("Can not read Dialogue/Story/B-CHS as TranslationValueContainer"), 1u);

    folder_.WriteFile("assets/Dialogue/Story/B.json", kSectionB);
    folder_.WriteFile("assets/Dialogue/Story/B-CHS.json", R"({"Values": [{"id": 2001, "value": "乙"}]})");
    ASSERT_NE(story.GetNodeById(2001), nullptr);
    // Three failed reads and one good one. From here on the graph is cached.
    EXPECT_EQ(Reads("Story/B"), 4);
    EXPECT_EQ(story.GetNodeTextById(2001), "乙");
}

TEST_F(AllGameDataTest, TextsFollowTheLanguageAndGraphsStay) {
    AllGameData& story = Story();
    // The stored value ends in a line feed and has a break in the middle; both are dropped and
    // nothing is put in their place.
    EXPECT_EQ(story.GetNodeTextById(1002), "第一行第二行");  // the first text of the GUID, without CR and LF
    // The graph's own text for this node is not used as a substitute.
    EXPECT_EQ(story.GetNodeTextById(1001), std::nullopt);  // this table has no text for it
    EXPECT_EQ(story.GetNodeTextById(2001), "乙");
    // Get looks in the story-wide language table, not in the texts of a section, and returns the
    // first of the two values stored for this id.
    EXPECT_EQ(story.Get("甲"), "甲章");
    EXPECT_EQ(story.Get(""), std::nullopt);
    EXPECT_EQ(story.Get("乙"), std::nullopt);
    EXPECT_EQ(story.GetNodeById(1002)->text(), "第一行\r\n第二行");  // the graph keeps its text whole
    // Both entries for 1002 stay in the loaded table; the choice of the first one is made at
    // lookup.
    EXPECT_EQ(story.GetSectionText(0)->Values.size(), 2u);
    EXPECT_EQ(Reads("Story/A-CHS"), 1);

    int raised = 0;
    const engine::SubscriptionHandle heard = story.LanguageChanged().Subscribe([&] {
        ++raised;
        EXPECT_EQ(story.Get("甲"), "Part A");  // the new table is in place when subscribers hear
    });
    // The handler runs inside this call, which is why the count can be checked directly
    // afterwards.
    localization_->SetLanguage(Language::ENU);
    EXPECT_EQ(raised, 1);
    // The handler expects the English value and would fail at the switch back to Chinese further
    // down, so it has to be removed first.
    story.LanguageChanged().Unsubscribe(heard);
    EXPECT_EQ(Reads("Story/A-ENU"), 0);  // read on first use, not at the change
    // Removing the break joins "one" and "line" without a space.
    EXPECT_EQ(story.GetNodeTextById(1002), "Line oneline two");
    EXPECT_EQ(story.GetNodeTextById(1001), "A");
    EXPECT_EQ(Reads("Story/A-ENU"), 1);
    EXPECT_EQ(story.GetNodeById(1002)->GUID(), 1002);
    // Graphs do not depend on the language, so the change leaves the loaded one in use.
    EXPECT_EQ(Reads("Story/A"), 1);

    // B has no English texts: none, and the Chinese texts are not kept in their place.
    testsupport::CapturingLogSink log;
    EXPECT_EQ(story.GetNodeTextById(2001), std::nullopt);
    EXPECT_EQ(log.Count("Story asset Dialogue/Story/B-ENU is missing"), 1u);

    localization_->SetLanguage(Language::CHS);
    EXPECT_EQ(story.GetNodeTextById(1002), "第一行第二行");
    // The Chinese table was dropped when the language changed and is read a second time on return;
    // only the current language's texts are held.
    EXPECT_EQ(Reads("Story/A-CHS"), 2);
}

TEST_F(AllGameDataTest, MissingListAndIndexLeaveAnEmptyStory) {
    folder_.WriteFile("assets/Dialogue/sectionList.json", "{");
    std::filesystem::remove(folder_ / "assets/Dialogue/NodeIndentify.json");
    // Has to be in place before Story(), because creating the story is what reads both files and
    // reports them.
    testsupport::CapturingLogSink log;
    AllGameData& story = Story();
    EXPECT_TRUE(story.SectionList().empty());
    // With an empty index every GUID is unknown, and with an empty list there are no titles, so
    // both lookups end in none.
    EXPECT_EQ(story.GetNodeById(1001), nullptr);
    EXPECT_EQ(story.GetSectionData("甲"), nullptr);
    EXPECT_EQ(log.Count("Can not read Dialogue/sectionList as SectionList"), 1u);
    EXPECT_EQ(log.Count("Story asset Dialogue/NodeIndentify is missing"), 1u);
}

// The shipped story: every section's graph reads, every indexed GUID resolves to its node with a
// text in every language, and every child id is in its graph.
TEST(AllGameDataShippedStory, EveryNodeAndChildResolvesInEveryLanguage) {
    testsupport::TempFolder folder;
    // The assets are the real ones, but preferences go to a temporary folder, since the language
    // changes below are written through this store.
    engine::PreferenceStore preferences(engine::PosixFileSystem::Shared(), folder / "Preferences.json");
    engine::Resources resources(engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets");
    Vantor::DataManager data(Vantor::DataManager::FileFormat::Json, &resources);
    // Created before the localization and the story, so the error count at the end covers their
    // loading too.
    testsupport::CapturingLogSink log;
    Localization localization(preferences, engine::SystemLocale{engine::SystemLanguage::ChineseSimplified, ""}, data,
                              resources);
    AllGameData story(resources, localization);
    ASSERT_GT(story.SectionList().size(), 0u);
    for (size_t position = 0; position < story.SectionList().size(); ++position) {
        const auto& section = *story.SectionList()[position];
        // Titles lead to a section by its index, while the other lookups go by position in the
        // list. The two must agree, or a title would open the wrong section.
        EXPECT_EQ(section.index(), static_cast<int32_t>(position));
        // Asserted and not just expected, because the loops below use the graph without checking
        // it for null.
        ASSERT_NE(story.GetSectionData(static_cast<int32_t>(position)), nullptr) << *section.path();
        ASSERT_NE(story.GetSectionStartNode(static_cast<int32_t>(position), 0), nullptr) << *section.path();
    }
    size_t nodes = 0;
    for (int32_t number = 0; number < Vantor::kLanguageCount; ++number) {
        const auto language = static_cast<Language>(number);
        localization.SetLanguage(language);
        // Starts again for each language, so the final value is the node count of one pass and not
        // a sum over all languages.
        nodes = 0;
        for (int32_t position = 0; position < static_cast<int32_t>(story.SectionList().size()); ++position) {
            for (const auto& [id, node] : story.GetSectionData(position)->nodeDictionary()) {
                ++nodes;
                // Graphs are the same in every language, so one pass over index and children is
                // enough; the texts are checked in all of them.
                if (number == 0) {
                    // Comparing pointers shows that the GUID leads back to this very node. If two
                    // nodes shared a GUID, one of them would fail here.
                    EXPECT_EQ(story.GetNodeById(node->GUID()), node.get()) << id;
                    EXPECT_TRUE(story.GetChildList(node->GUID()).has_value()) << id;
                }
                const std::optional<std::string> text = story.GetNodeTextById(node->GUID());
                EXPECT_TRUE(text && !text->empty()) << node->GUID() << " in " << Vantor::ToString(language);
            }
        }
    }
    // Guards against passing on graphs with hardly any content: there must be more nodes than
    // sections.
    EXPECT_GT(nodes, story.SectionList().size());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
