/*
 * Checks the story as the game would read it: section list, graphs, GUID index, the tables'
 * references to sections, and the texts in each language. CheckGraphs runs first because later
 * steps use its results: the map from GUID to section position and node id, and the set of graphs
 * that did not read. That set keeps one unreadable graph from raising a problem for each index
 * entry or table reference that points into it. Texts come last, with the language switched before
 * each pass. Without table data, the comparisons with the tables are skipped.
 */
#include "check/StoryChecker.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "data/story/AllGameData.h"
#include "data/story/NodeIdentifyContainer.h"
#include "data/story/SectionList.h"
#include "engine/core/TypeOf.h"
#include "engine/device/SystemLocale.h"
#include "engine/io/IFileSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/localization/LanguageValueContainer.h"
#include "framework/localization/TranslationKeyContainer.h"
#include "framework/localization/TranslationValueContainer.h"

namespace Vantor::Quillan {
namespace {

// Names for the report, written out with folder and extension; the loads use the resource paths of
// AllGameData and Localization instead.
constexpr const char* kSectionListFile = "Dialogue/sectionList.json";
constexpr const char* kNodeIdentifierFile = "Dialogue/NodeIndentify.json";
constexpr const char* kKeyTableFile = "Data/Client/Languages_Key.json";

// The preferences of the check's own Localization: an empty store that can never be saved, so
// that switching languages for the check leaves the player's choice alone.
class NoPreferenceFiles final : public engine::IFileSystem {
public:
    // The text of an empty JSON object, so that reading works while the changing calls below
    // return an error.
    engine::FileResult<std::string> ReadFile(const std::filesystem::path&) override { return std::string("{}"); }
    bool Exists(const std::filesystem::path&) override { return true; }
    bool IsFolder(const std::filesystem::path&) override { return false; }
    engine::FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path&) override {
        return std::vector<std::string>();
    }
    engine::FileStatus MakeFolders(const std::filesystem::path& path) override {
        return Refused(engine::FileStep::MakeFolder, path);
    }
    engine::FileStatus Move(const std::filesystem::path& from, const std::filesystem::path&) override {
        return Refused(engine::FileStep::Rename, from);
    }
    engine::FileStatus Remove(const std::filesystem::path& path) override {
        return Refused(engine::FileStep::Remove, path);
    }
    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(
        const std::filesystem::path& path) override {
        // Refused gives a status; this method's result has another type, so the error is taken out
        // of it.
        return Refused(engine::FileStep::Open, path).Error();
    }

private:
    static engine::FileStatus Refused(engine::FileStep step, const std::filesystem::path& path) {
        return engine::FileError{step, path, {}, "the asset check writes no preferences", 0};
    }
};

std::string NodeKey(const std::string& id) { return "nodeDictionary." + id; }

template <class E>
std::string EnumName(E value) {
    // A value without an enumerator is written as its number.
    const engine::EnumEntry* entry = engine::TypeOf<E>().FindEnumerator(static_cast<int64_t>(value));
    return entry ? entry->name : std::to_string(static_cast<int64_t>(value));
}

}  // namespace

void StoryChecker::Check(const std::vector<TableChecker::SectionReference>& references) {
    // Each object is handed to a later one, so they are declared in this order and destroyed in
    // the reverse one, the story before what it was given.
    NoPreferenceFiles files;
    engine::PreferenceStore preferences(files, engine::PreferenceStore::kFileName);
    Localization localization(preferences, engine::SystemLocale::FromName("zh_CN"), dm_, resources_);
    AllGameData story(resources_, localization);

    // The story's two roots. What hangs on one that does not read is left out: the root is the
    // one problem.
    const bool listRead = reader_.Read<SectionList>(AllGameData::kSectionListPath) != nullptr;
    const std::unique_ptr<NodeIdentifyContainer> index =
        reader_.Read<NodeIdentifyContainer>(AllGameData::kNodeIdentifierPath);
    if (listRead) {
        const GuidPlaces places = CheckGraphs(story);
        // Without the index the graphs, references and later chapters are still checked.
        if (index) CheckIndex(story, *index, places);
        CheckReferences(story, references);
        CheckLaterChapters(story);
    }
    // The key table is shared by the languages, so it is checked once, outside the loop.
    CheckKeyTable();
    for (const engine::EnumEntry& entry : engine::TypeOf<Language>().Enumerators()) {
        // CheckTexts reads through this localization, so the language has to be set before the
        // call.
        localization.SetLanguage(static_cast<Language>(entry.number));
        CheckTexts(story, localization, entry.name, index != nullptr);
    }
}

StoryChecker::GuidPlaces StoryChecker::CheckGraphs(AllGameData& story) {
    const auto& sections = story.SectionList();
    // Maps a GUID to its section position and node id, over all graphs together, because a GUID
    // has to be unique in the whole story.
    GuidPlaces places;
    if (sections.empty()) {
        report_.Add(kSectionListFile, "sectionList", "the list names no section");
        return places;
    }
    std::set<TextType> kinds;
    bool passageEnds = false;
    // The graph is fetched by this place in the list, not by the section's own index member.
    for (int32_t position = 0; position < static_cast<int32_t>(sections.size()); ++position) {
        const std::string key = "sectionList[" + std::to_string(position) + "]";
        const Section* section = sections[position].get();
        if (!section) {
            report_.Add(kSectionListFile, key, "an empty entry");
            continue;
        }
        // An entry at place 3 whose index is 4 is reported, and the rest of it is still checked
        // against place 3.
        if (section->index() != position) {
            report_.Add(kSectionListFile, key + ".index", "is " + std::to_string(section->index()) + ", not its place");
        }
        const SectionDatas* graph = story.GetSectionData(position);
        const std::string file = GraphFile(story, position);
        if (!graph) {
            // Remembered so that CheckIndex and CheckReferences do not blame an entry for what
            // this graph may hold.
            unreadGraphs_.insert(position);
            if (section->path()) {
                // Reading the asset again through the reader gives the reason, which the story's
                // null does not.
                ReportUnread("Dialogue/" + *section->path(), SectionDatas::StaticType());
            } else {
                report_.Add(kSectionListFile, key + ".path", "names no graph asset");
            }
            continue;
        }
        const auto& nodes = graph->nodeDictionary();
        // The first node may be unset or may name a node that is not there; either way it is one
        // problem.
        if (!graph->firstNodeId() || !nodes.ContainsKey(*graph->firstNodeId())) {
            report_.Add(file, "firstNodeId", "names no node of the graph");
        }
        if (section->passageList().empty()) {
            report_.Add(kSectionListFile, key + ".passageList", "the section has no passage");
        }
        for (size_t i = 0; i < section->passageList().size(); ++i) {
            const Passage* passage = section->passageList()[i].get();
            // A passage names its start twice, by node id and by GUID, and both have to lead to
            // the same node: id a with GUID 7 fails when node a carries GUID 9.
            const auto* start = passage && passage->nodeId() ? nodes.Find(*passage->nodeId()) : nullptr;
            if (!start || !*start || (*start)->GUID() != passage->nodeGUID()) {
                report_.Add(kSectionListFile, key + ".passageList[" + std::to_string(i) + "]",
                            "does not start at a node of the graph");
            }
        }
        for (const auto& [id, node] : nodes) {
            if (!node) {
                report_.Add(file, NodeKey(id), "an empty node");
                continue;
            }
            if (node->id() != id) report_.Add(file, NodeKey(id) + ".id", "differs from the node's key");
            // emplace leaves an existing entry alone, so the first node met keeps the GUID. If
            // node a of section 0 and node b of section 2 both have 40, the problem stands at b
            // and names a, and places still leads to section 0.
            const int32_t guid = node->GUID();
            if (guid == 0 || guid == 1) {
                report_.Add(file, NodeKey(id) + ".GUID", "is " + std::to_string(guid) + ": 0 and 1 name no node");
            } else if (const auto [other, added] = places.emplace(guid, std::make_pair(position, id)); !added) {
                report_.Add(file, NodeKey(id) + ".GUID",
                            std::to_string(guid) + " is also the GUID of " + other->second.second + " in " +
                                GraphFile(story, other->second.first));
            }
            // Needs the tables; with data_ null, animation names are not looked up.
            if (node->Animation() && data_ && !data_->AnimationDic().ContainsKey(*node->Animation())) {
                report_.Add(file, NodeKey(id) + ".Animation", "names no animation row: " + *node->Animation());
            }
            const auto* children = graph->parentChild().Find(id);
            // No entry, a null list and an empty list all mean that no node follows.
            const bool leaf = !children || !*children || (*children)->empty();
            // After the name entry the cursor moves on to the line that follows it.
            if (leaf && node->textType() == TextType::SetPlayInfo) {
                report_.Add(file, NodeKey(id), "a name entry with no line after it");
            }
            // Collected over all sections for the story-wide checks after the loop.
            kinds.insert(node->textType());
            passageEnds = passageEnds || node->passageEnd();
        }
        // The links are kept apart from the nodes, so both ends are looked up: the parent's key
        // and each child.
        for (const auto& [parent, children] : graph->parentChild()) {
            const std::string parentKey = "parentChild." + parent;
            if (!nodes.ContainsKey(parent)) report_.Add(file, parentKey, "names no node of the graph");
            if (!children) continue;
            for (size_t i = 0; i < children->size(); ++i) {
                if (!nodes.ContainsKey((*children)[i])) {
                    report_.Add(file, parentKey + "[" + std::to_string(i) + "]", "names no node: " + (*children)[i]);
                }
            }
        }
    }
    // What an unread graph holds is unknown, so the story as a whole is judged only when all read.
    if (unreadGraphs_.empty()) {
        for (const TextType kind : {TextType::Choice, TextType::Identity, TextType::SetPlayInfo}) {
            if (!kinds.contains(kind)) {
                report_.Add(kSectionListFile, "sectionList", "no node of the kind " + EnumName(kind) + " in the story");
            }
        }
        if (!passageEnds) report_.Add(kSectionListFile, "sectionList", "no node ends a passage");
    }
    return places;
}

// The GUID index, read as the story reads it, against the graphs.
void StoryChecker::CheckIndex(AllGameData& story, const NodeIdentifyContainer& index, const GuidPlaces& places) {
    const auto& entries = index.nodeIdentifyDictionary();
    // An entry gets at most one problem. The first test asks whether it agrees with its own key,
    // the next whether a node has that GUID, the last whether section and node id match the place
    // found in the graphs.
    for (const auto& [guid, entry] : entries) {
        const std::string key = std::to_string(guid);
        const auto place = places.find(guid);
        if (!entry || entry->NodeGUID() != guid) {
            report_.Add(kNodeIdentifierFile, key, "the entry does not carry its own GUID");
        } else if (place == places.end()) {
            // The nodes of a graph that does not read are not known to be missing.
            if (!unreadGraphs_.contains(entry->SectionID())) {
                report_.Add(kNodeIdentifierFile, key, "no node has this GUID");
            }
        } else if (entry->SectionID() != place->second.first || entry->NodeID() != place->second.second) {
            report_.Add(kNodeIdentifierFile, key,
                        "sends the GUID elsewhere than to " + place->second.second + " in " +
                            GraphFile(story, place->second.first));
        }
    }
    // The other direction: a node without an index entry. GUIDs 0 and 1 were not put into places,
    // so they raise nothing here.
    for (const auto& [guid, place] : places) {
        if (!entries.ContainsKey(guid)) {
            report_.Add(kNodeIdentifierFile, std::to_string(guid),
                        "no entry for the node " + place.second + " of " + GraphFile(story, place.first));
        }
    }
}

// The sections the tables name: each has its graph and starts at a node of it.
void StoryChecker::CheckReferences(AllGameData& story, const std::vector<TableChecker::SectionReference>& references) {
    for (const TableChecker::SectionReference& reference : references) {
        // The title leads to the place in the section list, and the graph is fetched by that
        // place.
        const int32_t* position = story.Title2IndexDic().Find(reference.title);
        if (!position) {
            report_.Add(reference.file, reference.key, "names no story section: " + reference.title);
            continue;
        }
        // A reference may come without a position; when given, it has to agree with the title, and
        // it is reported under a key of its own. A table saying 5 for a title at place 4 is such a
        // case.
        if (reference.position && *reference.position != *position) {
            report_.Add(reference.file, reference.positionKey,
                        "is " + std::to_string(*reference.position) + ", the place of " + reference.title +
                            " in the section list is " + std::to_string(*position));
        }
        const SectionDatas* graph = story.GetSectionData(*position);
        if (!graph) {
            if (unreadGraphs_.contains(*position)) continue;  // reported at the graph
            report_.Add(reference.file, reference.key, "the section " + reference.title + " has no graph");
        } else if (!graph->firstNodeId() || !graph->nodeDictionary().ContainsKey(*graph->firstNodeId())) {
            // CheckGraphs reports the same start at the graph; this entry adds the table row that
            // leads there.
            report_.Add(reference.file, reference.key, "the section " + reference.title + " starts at no node");
        }
    }
}

// The chapters beyond the released story hold sections of a single node.
void StoryChecker::CheckLaterChapters(AllGameData& story) {
    if (!data_) return;
    for (const auto& [chapterTitle, chapter] : data_->ChapterDataDic()) {
        const auto& later = TableChecker::kLaterChapters;
        if (std::find(later.begin(), later.end(), chapter->ChapterIndex()) == later.end()) continue;
        const auto* sections = data_->SectionTitleListDic().Find(chapterTitle);
        // A chapter without a section list goes through an empty vector. The conditional yields a
        // temporary, which the range-based for keeps alive for the loop.
        for (const SectionData* section : sections ? *sections : std::vector<const SectionData*>()) {
            const int32_t* position = story.Title2IndexDic().Find(section->SectionTitle().value_or(""));
            const SectionDatas* graph = position ? story.GetSectionData(*position) : nullptr;
            // An unknown title or an unread graph is passed over; a graph with 0 nodes is reported
            // just like one with 2.
            if (graph && graph->nodeDictionary().Count() != 1) {
                report_.Add(GraphFile(story, *position), "nodeDictionary",
                            "a section beyond the released story has " +
                                std::to_string(graph->nodeDictionary().Count()) + " nodes, not one");
            }
        }
    }
}

// Each id and each key of the key table once.
void StoryChecker::CheckKeyTable() {
    const auto keys = dm_.Load<TranslationKeyContainer>(Localization::kKeyTablePath);
    // AssetChecker reads the same path beforehand and reports a table that is missing or does not
    // decode, so nothing is added here.
    if (!keys) return;
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < keys->Keys.size(); ++i) {
        const TranslationKey* key = keys->Keys[i].get();
        const std::string place = "Keys[" + std::to_string(i) + "]";
        // An entry without a key ends here, so its id takes no part in the search for repeats.
        if (!key || !key->key || key->key->empty()) {
            report_.Add(kKeyTableFile, place, "a text id without a key");
            continue;
        }
        if (!ids.insert(key->id).second) {
            report_.Add(kKeyTableFile, place + ".id", "repeats " + std::to_string(key->id));
        }
        if (!names.insert(*key->key).second) report_.Add(kKeyTableFile, place + ".key", "repeats " + *key->key);
    }
}

void StoryChecker::CheckTexts(AllGameData& story, const Localization& localization, const std::string& language,
                              bool indexRead) {
    const std::string valueTable = "Client/Languages_" + language;
    const auto keys = dm_.Load<TranslationKeyContainer>(Localization::kKeyTablePath);
    // A table that does not read is reported once, where it is read.
    if (keys && dm_.Load<TranslationValueContainer>(valueTable)) {
        for (const std::shared_ptr<TranslationKey>& key : keys->Keys) {
            // Already reported by CheckKeyTable.
            if (!key) continue;
            // Looked up by id in the current language; missing and empty text count alike.
            const std::optional<std::string> text = localization.Get(key->id);
            if (!text || text->empty()) {
                report_.Add("Data/" + valueTable + ".json", std::to_string(key->id),
                            "no text for " + key->key.value_or("?"));
            }
        }
    }
    for (int32_t position = 0; position < static_cast<int32_t>(story.SectionList().size()); ++position) {
        const SectionDatas* graph = story.GetSectionData(position);
        if (!graph) continue;
        // The text asset is named after the graph with the language added: path S1 and language X
        // give Dialogue/S1-X. ReportUnread reads it again to give the reason.
        if (!story.GetSectionText(position)) {
            ReportUnread("Dialogue/" + story.GetSection(position)->path().value_or("") + "-" + language,
                         TranslationValueContainer::StaticType());
            continue;
        }
        // The story finds a node's text through the index.
        if (!indexRead) continue;
        for (const auto& [id, node] : graph->nodeDictionary()) {
            // GUIDs 0 and 1 name no node and are reported with the graph.
            if (!node || node->GUID() == 0 || node->GUID() == 1) continue;
            const std::optional<std::string> text = story.GetNodeTextById(node->GUID());
            if (!text || text->empty()) {
                // The problem is placed in the language's text file under the GUID, and the
                // message names the node id.
                report_.Add(GraphFile(story, position, language), std::to_string(node->GUID()),
                            "no text for the node " + id);
            }
        }
    }
    const std::string titles = std::string(AllGameData::kLanguageDataPath) + language;
    // A table that does not read is one problem, not one for each title it would have named.
    const bool titlesRead = reader_.Read<LanguageValueContainer>(titles) != nullptr;
    // The titles to look up come from the tables' chapters and sections, so without data_ there is
    // nothing to ask for.
    if (!titlesRead || !data_) return;
    for (const auto& [title, chapter] : data_->ChapterDataDic()) {
        if (!story.Get(title)) report_.Add(titles + ".json", title, "no display name for the chapter");
    }
    for (const auto& [title, section] : data_->SectionDataDic()) {
        if (!story.Get(title)) report_.Add(titles + ".json", title, "no display name for the section");
    }
}

// The type has to be the record the story decodes this path into, or the reason reported would
// belong to another decoding.
void StoryChecker::ReportUnread(const std::string& path, const engine::TypeInfo& type) {
    // The reader reports why; should it read after all, the story still could not use it.
    if (reader_.Read(path, type)) report_.Add(path + ".json", "-", "the story could not use the asset");
}

// The path Ch1/S1 gives Dialogue/Ch1/S1.json, and with the language X it gives
// Dialogue/Ch1/S1-X.json. A section that is missing or has no path shows as a question mark, so a
// message can still be formed.
std::string StoryChecker::GraphFile(const AllGameData& story, int32_t position, const std::string& language) const {
    const Section* section = story.GetSection(position);
    const std::string path = section && section->path() ? *section->path() : "?";
    return "Dialogue/" + path + (language.empty() ? "" : "-" + language) + ".json";
}

}  // namespace Vantor::Quillan
