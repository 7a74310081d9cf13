// A story section and its texts as the story graph reads them, from the section's graph asset
// "Dialogue/<path>" and its texts in the current language "Dialogue/<path>-CHS". Input layout:
//   byte 0     which shipped section the input stands in for (modulo their number), which
//              decides the section list entry and the GUID index entries that point into it
//   the rest   the graph's JSON text, then optionally a NUL byte and the texts' JSON text
//              (JSON text holds no NUL; without one the section has no texts)
// A new story graph reads each input, and every lookup the game makes into a section is made:
// each passage's start node, and each node by its id and by its GUID, with its children and text.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/story/AllGameData.h"
#include "engine/device/SystemLocale.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Language.h"
#include "framework/localization/Localization.h"
#include "framework/loading/DataManager.h"
#include "framework/json/Json.h"
#include "framework/json/JsonExtension.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/MemoryFileSystem.h"

using Vantor::JsonExtension;
using Vantor::JsonFormatting;
using Vantor::JsonNode;
using Vantor::Quillan::AllGameData;

namespace {

constexpr const char* kAssets = QUILLAN_SOURCE_DIR "/assets/";

std::string ReadShipped(const std::string& path) {
    std::ifstream in(kAssets + path + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    fuzz::Check(in.good() || in.eof(), "a shipped story asset reads");
    return text.str();
}

// A shipped section with a graph: its entry of the section list and its entries of the GUID
// index, moved to position 0 so that the story holds this one section.
struct ShippedSection {
    std::string path;
    std::string sectionList;
    std::string index;
};

std::vector<ShippedSection> ShippedSections() {
    const JsonNode list = JsonExtension::FromJson(ReadShipped("Dialogue/sectionList"));
    const JsonNode index = JsonExtension::FromJson(ReadShipped("Dialogue/NodeIndentify"));
    std::vector<ShippedSection> sections;
    int32_t position = 0;
    for (const JsonNode& section : list["sectionList"]) {
        const std::string path = section["path"].get<std::string>();
        if (std::filesystem::exists(kAssets + ("Dialogue/" + path + ".json"))) {
            JsonNode entries = JsonNode::object();
            for (const auto& [guid, entry] : index["nodeIdentifyDictionary"].items()) {
                if (entry["SectionID"] != position) continue;
                entries[guid] = entry;
                entries[guid]["SectionID"] = 0;
            }
            const JsonNode oneList = {{"sectionList", JsonNode::array({section})}};
            const JsonNode oneIndex = {{"nodeIdentifyDictionary", entries}};
            sections.push_back({path, JsonExtension::Dump(oneList, JsonFormatting::None),
                                JsonExtension::Dump(oneIndex, JsonFormatting::None)});
        }
        ++position;
    }
    fuzz::Check(!sections.empty(), "some shipped sections have a graph");
    return sections;
}

class Story {
public:
    Story() : sections_(ShippedSections()) {
        files_.Put(Root() / "Data/Client/Languages_Key.json", R"({"Keys": []})");
        files_.Put(Root() / "Data/Client/Languages_CHS.json", R"({"Values": []})");
        files_.Put(Root() / "Dialogue/Language-CHS.json", ReadShipped("Dialogue/Language-CHS"));
        files_.Put(Root() / "Dialogue/sectionList.json", sections_.front().sectionList);
        files_.Put(Root() / "Dialogue/NodeIndentify.json", sections_.front().index);
        preferences_.SetInt(Vantor::Localization::kLanguagePreferenceKey, static_cast<int>(Vantor::Language::CHS));
        localization_ = std::make_unique<Vantor::Localization>(
            preferences_, engine::SystemLocale{engine::SystemLanguage::Chinese, ""}, data_, resources_);
    }

    std::size_t Count() const { return sections_.size(); }
    const std::string& Path(std::size_t section) const { return sections_[section].path; }

    // Reads the section from the texts and makes every lookup into it; false when the graph does
    // not decode.
    bool Read(std::size_t which, std::string_view graph, std::optional<std::string_view> texts) {
        const ShippedSection& section = sections_[which];
        files_.Put(Root() / "Dialogue/sectionList.json", section.sectionList);
        files_.Put(Root() / "Dialogue/NodeIndentify.json", section.index);
        files_.Put(Root() / ("Dialogue/" + section.path + ".json"), graph);
        const std::filesystem::path textsFile = Root() / ("Dialogue/" + section.path + "-CHS.json");
        if (texts) {
            files_.Put(textsFile, *texts);
        } else {
            files_.Remove(textsFile);
        }

        AllGameData story(resources_, *localization_);
        const auto* datas = story.GetSectionData(0);
        if (!datas) return false;
        story.GetSectionText(0);
        for (std::size_t passage = 0; passage < story.GetSection(0)->passageList().size(); ++passage) {
            story.GetSectionStartNode(0, static_cast<int32_t>(passage));
        }
        for (const auto& [id, node] : datas->nodeDictionary()) {
            story.GetNodeByNodeID(0, id);
            story.GetNodeById(node->GUID());
            story.GetNodeTextById(node->GUID());
            if (const auto children = story.GetChildList(node->GUID())) {
                for (const auto* child : *children) fuzz::Check(child != nullptr, "a child in the list is a node");
            }
        }
        if (datas->firstNodeId()) story.GetNodeByNodeID(0, *datas->firstNodeId());
        return true;
    }

private:
    static std::filesystem::path Root() { return "/story"; }

    fuzz::QuietLog log_;
    std::vector<ShippedSection> sections_;
    fuzz::MemoryFileSystem files_;
    engine::Resources resources_{files_, Root()};
    Vantor::DataManager data_{Vantor::DataManager::FileFormat::Json, &resources_};
    engine::PreferenceStore preferences_{files_, Root() / "Preferences.json"};
    std::unique_ptr<Vantor::Localization> localization_;
};

Story& TheStory() {
    static Story story;
    return story;
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    Story& story = TheStory();
    for (std::size_t section = 0; section < story.Count(); ++section) {
        const std::string path = "Dialogue/" + story.Path(section);
        std::string input(1, static_cast<char>(section));
        input += ReadShipped(path);
        seeds.Add(std::filesystem::path(path).filename().string() + "-graph", input);
        input += '\0';
        input += ReadShipped(path + "-CHS");
        seeds.Add(std::filesystem::path(path).filename().string(), input);
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    Story& story = TheStory();
    const std::string_view rest(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
    const std::size_t split = rest.find('\0');
    const std::string_view graph = rest.substr(0, split);
    const std::optional<std::string_view> texts =
        split == std::string_view::npos ? std::nullopt : std::optional(rest.substr(split + 1));
    if (story.Read(input[0] % story.Count(), graph, texts)) Reached();
}

}  // namespace fuzz
