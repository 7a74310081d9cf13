/*
 * Runs the asset checker over the shipped assets, which must come out with no problems, and over a
 * temporary copy that the tests damage on purpose. A fault goes in either as an edit of the parsed
 * JSON tree, as replacement text or as a removed file; the checker then reads the whole copy
 * again, and its report is searched for a file and a key. The fixture's helpers put the original
 * bytes back afterwards, so one test can break the same file many times over. Keys take several
 * forms: a path into the JSON, a text or node id, a section title, a scene object with its
 * component and field, or "-" for an asset that fails as a whole.
 */
#include "check/AssetChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "framework/json/JsonExtension.h"
#include "tests/support/TempFolder.h"

namespace Vantor::Quillan {
namespace {

// The macro has to expand to a string literal, since it is joined to "/assets" by literal
// concatenation. The tests read this folder but write to their own copies of it.
const std::filesystem::path kShippedAssets = QUILLAN_SOURCE_DIR "/assets";

// The report as text for failure messages, so that a failed expectation shows what the checker did
// find.
std::string Lines(const AssetReport& report) {
    std::ostringstream out;
    report.Print(out);
    return out.str();
}

// This is also the ground the other tests stand on: a problem already in the shipped assets would
// be in every copy too, and would upset the count of exactly one in ExpectAlone.
TEST(AssetChecker, TheShippedAssetsHaveNoProblems) {
    const AssetReport report = AssetChecker::Check(kShippedAssets);
    EXPECT_TRUE(report.Empty()) << Lines(report);
}

// A copy of the shipped assets in which each case breaks one thing, and sees it reported at the
// file and key where it broke it; the file is put back after each case.
class BrokenAssets : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so each test starts from an undamaged copy
    // whatever an earlier one left behind. The recursive option is needed because the assets lie
    // in nested folders.
    BrokenAssets() { std::filesystem::copy(kShippedAssets, copy_.Path(), std::filesystem::copy_options::recursive); }

    // The strings are held as bare pointers, so whatever they point to must outlive the case;
    // literals do, and a composed key needs a named string declared before it.
    struct Case {
        const char* file;
        std::function<void(JsonNode&)> breakIt;
        const char* key;
        // Where the fault shows, when not in the file broken.
        const char* reportedIn = nullptr;
    };

    void Expect(const Case& c) {
        // The text itself is kept, not the parsed tree, so that the file returns byte for byte and
        // not in the layout that dump gives it.
        const std::string original = copy_.ReadFile(c.file);
        JsonNode root = JsonExtension::FromJson(original);
        c.breakIt(root);
        copy_.WriteFile(c.file, root.dump(2));
        const AssetReport report = AssetChecker::Check(copy_.Path());
        const char* file = c.reportedIn ? c.reportedIn : c.file;
        // Other problems may stand beside the expected one, because a single fault can show in
        // several places; ExpectAlone is the strict form.
        EXPECT_TRUE(report.Has(file, c.key)) << file << " [" << c.key << "] not among:\n" << Lines(report);
        // A failed EXPECT does not leave the function, so the file is restored then too and the
        // following cases are still judged on their own.
        copy_.WriteFile(c.file, original);
    }

    // The same with the file's text replaced.
    void ExpectText(const char* file, const std::string& text, const char* key) {
        const std::string original = copy_.ReadFile(file);
        copy_.WriteFile(file, text);
        const AssetReport report = AssetChecker::Check(copy_.Path());
        EXPECT_TRUE(report.Has(file, key)) << file << " [" << key << "] not among:\n" << Lines(report);
        copy_.WriteFile(file, original);
    }

    // The file replaced by text, or removed without it, is the one problem reported: nothing of
    // what it would have held is reported again elsewhere.
    void ExpectAlone(const char* file, const std::optional<std::string>& text) {
        const std::string original = copy_.ReadFile(file);
        if (text) {
            copy_.WriteFile(file, *text);
        } else {
            // The original was read before this, so the write at the end can create the file
            // again.
            std::filesystem::remove(copy_ / file);
        }
        const AssetReport report = AssetChecker::Check(copy_.Path());
        EXPECT_TRUE(report.Has(file, "-")) << file << " not among:\n" << Lines(report);
        // Has alone would pass with follow-on problems in the report; the count is what proves
        // that the rest of the assets raise none because of this file.
        EXPECT_EQ(report.Problems().size(), 1u) << Lines(report);
        copy_.WriteFile(file, original);
    }

    testsupport::TempFolder copy_;
};

TEST_F(BrokenAssets, TableFaultsAreReportedAtTheirFileAndKey) {
    const Case cases[] = {
        {"Data/Common/DailyRewardData.json",
         [](JsonNode& j) { j["DailyRewards"][2]["RewardList"][0]["ItemID"] = "NoSuchItem"; },
         "DailyRewards[2].RewardList[0]"},
        {"Data/Common/DailyRewardData.json", [](JsonNode& j) { j["DailyRewards"].erase(6); }, "DailyRewards"},
        {"Data/Common/WelfareData.json", [](JsonNode& j) { j["Welfares"][0]["RewardList"][0]["Amount"] = 0; },
         "Welfares[0].RewardList[0].Amount"},
        {"Data/Common/AdvertisementData.json", [](JsonNode& j) { j["AdvertisementItems"][0]["ItemID"] = "Other"; },
         "AdvertisementItems[0].ItemID"},
        {"Data/Common/AdvertisementData.json",
         [](JsonNode& j) { j["AdvertisementItems"][1]["ItemAdsType"] = "BannerAds"; },
         "AdvertisementItems[1].ItemAdsType"},
        {"Data/Common/SectionData.json", [](JsonNode& j) { j["Sections"][1]["ChapterTitle"] = "第九章"; },
         "Sections[1].ChapterTitle"},
        {"Data/Common/SectionData.json", [](JsonNode& j) { j["PetTouchPetChats"][1]["Index"] = 7; },
         "PetTouchPetChats[1].Index"},
        // The stop before the third chapter renamed: the released story runs on into it.
        {"Data/Common/SectionData.json",
         [](JsonNode& j) {
             // The loop variable must be a reference: with a copy the rename would never reach the
             // tree. The problem is expected under the old title, which no row carries any more,
             // and so not under a row's path.
             for (JsonNode& s : j["Sections"]) {
                 if (s["SectionTitle"] == "第三章_修成角龙") s["SectionTitle"] = "第三章_别名";
             }
         },
         "第三章_修成角龙"},
        {"Data/Common/SectionData.json", [](JsonNode& j) { j["Chapters"][4]["ChapterIndex"] = 7; }, "Chapters"},
        // The cool-down chats of the first chapter moved to the prologue: the first chapter has none.
        {"Data/Common/SectionData.json",
         [](JsonNode& j) {
             // Every row of the first chapter has to move, since a single one left behind would
             // still give it a chat. With no row to point at, the key is the list's own name.
             for (JsonNode& row : j["CDTimeChats"]) {
                 if (row["ChapterTitle"] == "第一章") row["ChapterTitle"] = "序章";
             }
         },
         "CDTimeChats"},
        {"Data/Common/ClothespressData.json", [](JsonNode& j) { j["Styles"][2]["UnlockSection"] = "无此节"; },
         "Styles[2].UnlockSection"},
        {"Data/Common/TouchChatData.json", [](JsonNode& j) { j["Parts"][0]["ClothIDs"][1] = "Style_None"; },
         "Parts[0].ClothIDs[1]"},
        {"Data/Common/BookData.json", [](JsonNode& j) { j["Books"][0]["Materials"][0]["ItemID"] = "Ruby"; },
         "Books[0].Materials[0]"},
        {"Data/Common/CustomChatData.json", [](JsonNode& j) { j["Ansowers"][0]["QuestionId"] = "Q_None"; },
         "Ansowers[0].QuestionId"},
        {"Data/Common/NPCNoteData.json", [](JsonNode& j) { j["NPCNotes"][3]["UnlockSection"] = "无此节"; },
         "NPCNotes[3].UnlockSection"},
        {"Data/Common/GiftData.json", [](JsonNode& j) { j["Gifts"] = JsonNode::array(); }, "Gifts"},
        {"Data/Local/NewUserData.json",
         [](JsonNode& j) { j["player"]["NpcAction"]["PartCloths"]["Cloth"] = "Style_Cloth_09"; },
         "player.NpcAction.PartCloths.Cloth"},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(BrokenAssets, AnAssetThatDoesNotLoadIsReportedAsAWhole) {
    // Two ways of not loading: the first text breaks off and is not valid JSON, the second parses
    // but holds a number where an object belongs. Both are expected under "-".
    ExpectText("Data/Common/KPIConfig.json", "{\"Configs\": [", "-");
    ExpectText("Data/Local/NewUserData.json", "{\"player\": 3}", "-");
    // A duplicate key stops the tables' load.
    const Case duplicate = {"Data/Common/CurrencyItems.json",
                            [](JsonNode& j) { j["CurrencyItems"].push_back(j["CurrencyItems"][0]); }, "-"};
    Expect(duplicate);
    // Nothing puts this file back, which does no harm as the last step of the test; a check added
    // below it would run without the file.
    std::filesystem::remove(copy_ / "Advertisement/AdProviderConfig.json");
    EXPECT_TRUE(AssetChecker::Check(copy_.Path()).Has("Advertisement/AdProviderConfig.json", "-"));
}

TEST_F(BrokenAssets, CityCodesAndAdvertisementUnitsAreCheckedAgainstTheirRecords) {
    // A member that is gone is still named by its full path: erasing cityname from city[1] of
    // cityinformation[2] is expected at "cityinformation[2].city[1].cityname".
    const Case cases[] = {
        {"CityWeather/CityCode.json", [](JsonNode& j) { j["cityinformation"][1]["city"][0]["id"] = ""; },
         "cityinformation[1].city[0].id"},
        {"CityWeather/CityCode.json", [](JsonNode& j) { j["cityinformation"][0]["province"] = "浙江省"; },
         "cityinformation[0].province"},
        {"CityWeather/CityCode.json", [](JsonNode& j) { j["cityinformation"][2]["city"][1].erase("cityname"); },
         "cityinformation[2].city[1].cityname"},
        {"CityWeather/CityCode.json", [](JsonNode& j) { j["cityinformation"] = JsonNode::object(); },
         "cityinformation"},
        {"Advertisement/AdProviderConfig.json",
         [](JsonNode& j) { j["DefaultAdUnit"]["AdUnits"][0]["providerList"][0] = "AltNetworkB"; },
         "DefaultAdUnit.AdUnits[0].providerList[0]"},
        {"Advertisement/AdProviderConfig.json", [](JsonNode& j) { j["defaultProvider"] = "Nobody"; },
         "defaultProvider"},
        {"Advertisement/AdProviderConfig.json",
         [](JsonNode& j) { j["countryAdUnits"][0]["AdUnits"][2]["adsType"] = "InterstitialAds"; },
         "countryAdUnits[0].AdUnits[2].adsType"},
        // A country's units replace the defaults, so each list needs its own rewarded video.
        {"Advertisement/AdProviderConfig.json", [](JsonNode& j) { j["countryAdUnits"][0]["AdUnits"].erase(0); },
         "countryAdUnits[0].AdUnits"},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(BrokenAssets, StoryFaultsAreReportedAtTheirFileAndKey) {
    // One edit appears twice, with firstNodeId set to "N999": once expected in the story file and
    // once, through reportedIn, at the row of the section table that names the section. An erased
    // entry of the node index is expected under its own id, "2003".
    const Case cases[] = {
        {"Dialogue/Story/C1_S0.json", [](JsonNode& j) { j["parentChild"]["N002"][0] = "N999"; }, "parentChild.N002[0]"},
        {"Dialogue/Story/C1_S0.json", [](JsonNode& j) { j["nodeDictionary"]["N003"]["GUID"] = 1; },
         "nodeDictionary.N003.GUID"},
        {"Dialogue/Story/C1_S0.json", [](JsonNode& j) { j["nodeDictionary"]["N002"]["GUID"] = 1001; },
         "nodeDictionary.N002.GUID"},
        {"Dialogue/Story/C1_S0.json", [](JsonNode& j) { j["firstNodeId"] = "N999"; }, "firstNodeId"},
        // The section's row then names a section that starts at no node.
        {"Dialogue/Story/C1_S0.json", [](JsonNode& j) { j["firstNodeId"] = "N999"; }, "Sections[1].SectionTitle",
         "Data/Common/SectionData.json"},
        {"Dialogue/NodeIndentify.json", [](JsonNode& j) { j["nodeIdentifyDictionary"].erase("2003"); }, "2003"},
        {"Dialogue/sectionList.json", [](JsonNode& j) { j["sectionList"][3]["index"] = 9; }, "sectionList[3].index"},
        {"Data/Common/TouchChatData.json", [](JsonNode& j) { j["TouchChats"][0]["Title"] = "Touch_None"; },
         "TouchChats[0].Title"},
        {"Data/Common/TouchChatData.json", [](JsonNode& j) { j["TouchChats"][0]["Index"] = 3; }, "TouchChats[0].Index"},
    };
    for (const Case& c : cases) Expect(c);
}

TEST_F(BrokenAssets, AStoryAssetThatDoesNotReadIsOneProblem) {
    // An empty optional tells ExpectAlone to remove the file instead of rewriting it.
    const std::optional<std::string> removed;
    ExpectAlone("Dialogue/Language-FRA.json", removed);
    ExpectAlone("Dialogue/Language-DEU.json", R"({"Values": 3})");
    // Here the section table must stay quiet about the story it names, unlike the case where the
    // story loads but its firstNodeId leads nowhere, which is reported in both files.
    ExpectAlone("Dialogue/Story/C1_S0.json", R"({"nodeDictionary": {)");
    ExpectAlone("Dialogue/Story/C1_S1.json", removed);
    ExpectAlone("Dialogue/Story/C1_S0-ENU.json", "{");
    ExpectAlone("Dialogue/NodeIndentify.json", removed);
    ExpectAlone("Dialogue/sectionList.json", R"({"sectionList": [)");
}

TEST_F(BrokenAssets, SceneFaultsAreReportedAtTheirFileObjectComponentAndField) {
    // Both strings are declared ahead of the cases because these keep their c_str() pointers,
    // which must stay valid until the loop has run.
    const std::string misspelt = "object 'EncryptionService', component 'EncryptionService', field 'keySise'";
    const std::string mistyped = "object 'EncryptionService', component 'EncryptionService', field 'keySize'";
    const Case cases[] = {
        {"Scenes/Start.json", [](JsonNode& j) { j["objects"][0]["components"][0]["type"] = "NoSuchService"; },
         "object 'EncryptionService', component 'NoSuchService'"},
        {"Scenes/Start.json",
         [](JsonNode& j) {
             // The value moves unchanged to the misspelt name, so the name is the one thing wrong
             // with the field.
             JsonNode& fields = j["objects"][0]["components"][0]["fields"];
             fields["keySise"] = fields["keySize"];
             fields.erase("keySize");
         },
         misspelt.c_str()},
        {"Scenes/Start.json", [](JsonNode& j) { j["objects"][0]["components"][0]["fields"]["keySize"] = "big"; },
         mistyped.c_str()},
        {"Scenes/Start.json",
         [](JsonNode& j) {
             // Appending leaves the existing objects at their positions. The key finds the new one
             // by its name, not by an index as in the tables.
             j["objects"].push_back(JsonExtension::FromJson(R"({"name": "Curve", "components": [
                 {"type": "BezierCurvy", "fields": {"target": "EncryptionService/Nowhere"}}]})"));
         },
         "object 'Curve', component 'BezierCurvy', field 'target'"},
        {"Scenes/Start.json",
         [](JsonNode& j) {
             j["objects"].push_back(JsonExtension::FromJson(R"({"name": "Holder", "components": [
                 {"type": "GlobalManager"}]})"));
         },
         "object 'Holder', component 'GlobalManager'"},
        {"Scenes/Boot.json", [](JsonNode& j) { j["objects"] = "none"; }, "-"},
        {"Scenes/scenes.json", [](JsonNode& j) { j["scenes"].push_back("Boot"); }, "-"},
    };
    for (const Case& c : cases) Expect(c);
    const std::optional<std::string> removed;
    ExpectAlone("Scenes/Boot.json", R"({"objects": [)");
    ExpectAlone("Scenes/Start.json", removed);
}

TEST_F(BrokenAssets, AMissingTextOfAnyLanguageIsReportedWithItsId) {
    // The key is the id of the text, not its place in Values: in the C1_S0 files entry 0 is
    // expected as "2001" and entry 1 as "2002". An entry with an empty value counts as missing
    // just like an erased one.
    const Case cases[] = {
        {"Dialogue/Story/C1_S0-FRA.json", [](JsonNode& j) { j["Values"].erase(1); }, "2002"},
        {"Dialogue/Story/C1_S0-CHS.json", [](JsonNode& j) { j["Values"][0]["value"] = ""; }, "2001"},
        {"Data/Client/Languages_JPN.json", [](JsonNode& j) { j["Values"].erase(0); }, "1"},
        {"Dialogue/Language-DEU.json", [](JsonNode& j) { j["Values"].erase(1); }, "第一章"},
    };
    for (const Case& c : cases) Expect(c);
}

}  // namespace
}  // namespace Vantor::Quillan
