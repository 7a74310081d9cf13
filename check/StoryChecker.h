#pragma once
// StoryChecker: the story graph and the texts of the eight languages, loaded as the game loads
// them (AllGameData over Localization, both made for the check alone and switched through every
// language), and the story sections that the tables name.
//
// - Every section of the section list has its graph; its index is its place; its first node and
//   its passages' first nodes exist; every child a node lists exists; a name entry has a line
//   after it.
// - GUIDs are unique across the story and never 0 or 1, and the GUID index sends each one back
//   to its section and node.
// - Each kind of node the story cursor branches on is somewhere in the story.
// - Every section a table row names exists and starts at a node that exists; touch chats state
//   their section's place; the sections of the chapters beyond the released story are one node.
// - Every text id resolves to a text in every language: the interface texts of the key table,
//   every node's line, and the display names of the chapters and sections.
//
// A story asset that does not read is one problem at its file: what it would have held is not
// looked for elsewhere (the nodes of an unread graph in the index, the titles of an unread title
// table, everything under an unread section list or found through an unread index).

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "check/AssetReader.h"
#include "check/AssetReport.h"
#include "check/TableChecker.h"
#include "data/tables/GameDataSet.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Localization.h"
#include "framework/loading/DataManager.h"

namespace Vantor::Quillan {

class AllGameData;
class NodeIdentifyContainer;

class StoryChecker {
public:
    // data is the loaded static tables, or null when they did not load (the checks that need
    // them are left out).
    StoryChecker(engine::Resources& resources, DataManager& dm, const GameDataSet* data, AssetReport& report)
        : resources_(resources), dm_(dm), data_(data), report_(report), reader_(resources, report) {}

    void Check(const std::vector<TableChecker::SectionReference>& references);

private:
    // Where each GUID of the story is: its section's place and its node id.
    using GuidPlaces = std::map<int32_t, std::pair<int32_t, std::string>>;

    // Where each GUID of the graphs is.
    GuidPlaces CheckGraphs(AllGameData& story);
    void CheckIndex(AllGameData& story, const NodeIdentifyContainer& index, const GuidPlaces& places);
    void CheckReferences(AllGameData& story, const std::vector<TableChecker::SectionReference>& references);
    void CheckLaterChapters(AllGameData& story);
    void CheckKeyTable();
    // The texts of the language now set; the nodes' own only when the index read.
    void CheckTexts(AllGameData& story, const Localization& localization, const std::string& language,
                    bool indexRead);

    // Why a story asset that the story could not use is missing or does not read.
    void ReportUnread(const std::string& path, const engine::TypeInfo& type);
    // "Dialogue/<path>.json" of a section, or of its texts in a language.
    std::string GraphFile(const AllGameData& story, int32_t position, const std::string& language = "") const;

    engine::Resources& resources_;
    DataManager& dm_;
    const GameDataSet* data_;
    AssetReport& report_;
    const AssetReader reader_;
    // The sections whose graphs the story could not read, each reported once at its file; what
    // they would have held is not looked for elsewhere.
    std::set<int32_t> unreadGraphs_;
};

}  // namespace Vantor::Quillan
