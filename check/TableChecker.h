#pragma once
// TableChecker: the references and counts of the 28 static tables and the new-player template,
// on tables that GameDataSet has loaded (the checks read its indexes and the loaded containers,
// whose lists keep table order, so a problem's key is the row's place in its file).
//
// What it asks of the content: every list of every table has rows; chapter and section indexes
// run from 0 without gaps; the released story runs from the first section to the stop before the
// third chapter through the sections that unlock learning, outings and work, and not through the
// one that unlocks play; every reward, material and product names an item that exists; every
// section and chapter a row names has its row; and each kind of chat, day, style, book and outing
// that the rules pick from is there.
//
// The story sections that chat rows name (their Title members) are gathered as references for
// the story graph's check; TableChecker does not look at the graph itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/AssetReport.h"
#include "data/common/ItemType.h"
#include "data/tables/GameDataSet.h"
#include "framework/loading/DataManager.h"

namespace Vantor::Quillan {

class TableChecker {
public:
    // A story section named by a table row.
    struct SectionReference {
        std::string file;
        std::string key;
        std::string title;
        // Where a row also states the section's place in the section list (touch chats), and
        // the key of that statement.
        std::optional<int32_t> position;
        std::string positionKey;
    };

    // The chapters beyond the released story, which exist so that chapter indexes have no gaps.
    static constexpr std::array<int32_t, 2> kLaterChapters = {4, 5};

    // The data set must have loaded from dm.
    TableChecker(const GameDataSet& data, DataManager& dm, AssetReport& report)
        : data_(data), dm_(dm), report_(report) {}

    void Check();
    // The template "Local/NewUserData" against the wardrobe.
    void CheckTemplate();

    const std::vector<SectionReference>& SectionReferences() const { return sectionReferences_; }

private:
    void CheckEveryList();
    void CheckStory();
    void CheckReleasedStory();
    void CheckChatsOfTheReleasedStory();
    void CheckSectionChats();
    void CheckRewards();
    void CheckAdvertisements();
    void CheckSignIn();
    void CheckWardrobe();
    void CheckBooks();
    void CheckOutings();
    void CheckTouch();
    void CheckDailyChats();
    void CheckCustomChats();
    void CheckCollections();

    // Each reports what it finds missing under the file and key given.
    void SectionRow(const std::string& file, const std::string& key, const std::optional<std::string>& title);
    void ChapterRow(const std::string& file, const std::string& key, const std::optional<std::string>& title);
    void Item(const std::string& file, const std::string& key, ItemType type, const std::optional<std::string>& id);
    template <class List>
    void Rewards(const std::string& file, const std::string& key, const List* rewards);
    template <class List>
    void Materials(const std::string& file, const std::string& key, const List* materials);
    template <class List>
    void ChatRows(const std::string& file, const char* list, const List* rows);
    // Gathers a story section named by a row.
    void Title(const std::string& file, const std::string& key, const std::optional<std::string>& title,
               std::optional<int32_t> position = std::nullopt, const std::string& positionKey = "");

    const GameDataSet& data_;
    DataManager& dm_;
    AssetReport& report_;
    std::vector<SectionReference> sectionReferences_;
    // From the first section to the last before the stop, in unlocking order.
    std::vector<const SectionData*> releasedSections_;
};

}  // namespace Vantor::Quillan
