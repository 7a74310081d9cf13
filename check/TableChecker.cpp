/*
 * Cross-checks the game's static tables against one another and reports, by file and key, the rows
 * and lists that break a rule of the game. Rows are walked in the tables as loaded, so that a
 * report can give a row's place in its file, while lookups by key go through the data set's
 * dictionaries. CheckReleasedStory collects the sections a player passes, and
 * CheckChatsOfTheReleasedStory reads them, so the two must run in that order. Titles of story
 * sections are not resolved here: they are gathered as references in the form that StoryChecker
 * takes. The template of a new player has a check of its own, apart from Check.
 */
#include "check/TableChecker.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "data/common/Config.h"
#include "data/documents/NewUserData.h"
#include "engine/core/Value.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

// The section titles the rules name: the activities unlock when the story reaches them, and the
// released story ends before the stop.
struct Milestone {
    // Both the key of the row in the section dictionary and the key under which a problem with the
    // milestone is reported.
    const char* title;
    // The ChapterIndex that the milestone's row must state; CheckStory reports a milestone that
    // was moved to another chapter.
    int32_t chapterIndex;
    // A verb phrase that has to read well after "the section that" and after "yet it", since the
    // reports put it into both sentences.
    const char* role;
};
constexpr Milestone kUnlockLearn{Config::UnlockLearn, 1, "unlocks learning"};
constexpr Milestone kUnlockTravel{Config::UnlockTravel, 1, "unlocks outings"};
constexpr Milestone kUnlockWork{Config::UnlockWork, 2, "unlocks work"};
// The title is the server's own constant, so the walk in CheckReleasedStory stops at the same
// section title that the server uses.
constexpr Milestone kStoryStop{LocalServerService::ComingSoonSection, 3, "is the first section beyond the released story"};
constexpr Milestone kUnlockPlay{Config::UnlockPlay, 5, "unlocks play"};
// CheckStory goes through this list for a row and a chapter per milestone. A milestone that the
// released story must or must not reach also has to be named in CheckReleasedStory, which lists
// them itself.
constexpr std::array kMilestones = {kUnlockLearn, kUnlockTravel, kUnlockWork, kStoryStop, kUnlockPlay};

// The chapters that are played, with how many sections each may have.
constexpr std::array<int32_t, 2> kPlayableChapters = {1, 2};
// The report in CheckStory spells these bounds out as "2 or 3", so a change here needs the same
// change in that text.
constexpr size_t kMinPlayableSections = 2;
constexpr size_t kMaxPlayableSections = 3;
constexpr int32_t kSignInDays = Config::MaxDailyRewardDays;

// How each companion leaves and comes back: the lead for outings, work and sleep, the pet for sleep.
constexpr NPCTrackAction kLeadWays[] = {NPCTrackAction::TravelLeave, NPCTrackAction::TravelAppear,
                                        NPCTrackAction::WorkLeave,   NPCTrackAction::WorkAppear,
                                        NPCTrackAction::SleepLeave,  NPCTrackAction::SleepAppear};
// The pet has no outings or work, so a chapter needs six leave and appear chats for the lead and
// two for the pet, eight in all.
constexpr NPCTrackAction kPetWays[] = {NPCTrackAction::SleepLeave, NPCTrackAction::SleepAppear};
// The spans point into the two arrays above and own nothing; that holds because the arrays live as
// long as the program.
const std::pair<ENPCType, std::span<const NPCTrackAction>> kWays[] = {{ENPCType::Lead, kLeadWays},
                                                                      {ENPCType::Pet, kPetWays}};
// This minimum and the next are also written as a plain 3 in the report texts of CheckBooks and
// CheckDailyChats, which do not follow a change made here.
constexpr size_t kMinSubjects = 3;
constexpr size_t kMinFestivals = 3;

// Turns a load path into the file name shown in reports: "Local/NewUserData" becomes
// "Data/Local/NewUserData.json".
std::string FileOf(std::string_view path) { return "Data/" + std::string(path) + ".json"; }
// At and Dot build the keys of the reports and can be nested: Dot(At("Welfares", 4), "Weight")
// gives "Welfares[4].Weight", with places counted from 0.
std::string At(std::string_view list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }
std::string Dot(const std::string& key, std::string_view member) { return key + "." + std::string(member); }
// The quotes keep an empty text apart from an absent one in a report: the first shows as '' and
// the second as the word nothing.
std::string Text(const std::optional<std::string>& text) { return text ? "'" + *text + "'" : "nothing"; }

// Some dictionaries of the data set are keyed by enumerator name, so the result serves as a lookup
// key as well as report text (see CheckWardrobe, CheckCustomChats and CheckTemplate).
template <class E>
std::string EnumName(E value) {
    // The pointer from GetIf is used without a test, so E must be an enum type that Value boxes as
    // an EnumValue.
    const engine::Value boxed(value);
    const std::string_view name = boxed.GetIf<engine::EnumValue>()->Name();
    // A number in the data that matches no enumerator has no name; it is shown as the number, so a
    // stray 42 is reported as "42" and not as an empty word.
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

template <class Row>
using RowList = engine::List<std::shared_ptr<Row>>;

// Visits the rows of a list that may be absent, with their places.
template <class Row, class Visit>
void ForRows(const RowList<Row>* list, Visit&& visit) {
    // An absent list counts as one without rows. It is not reported here, because CheckEveryList
    // does that for the tables' own lists.
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        // Null rows are skipped but still counted, so the place handed to visit is the row's place
        // in the file: in a list of row, null, row the second visit gets 2.
        if ((*list)[i]) visit(*(*list)[i], i);
    }
}

// False for an absent list, and a null row never matches, so callers can report "no such row"
// without testing the list first.
template <class Row, class Pred>
bool AnyRow(const RowList<Row>* list, Pred&& pred) {
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<Row>& row) { return row && pred(*row); });
}

// Used both to load the template and, through FileOf, to name its file in reports.
constexpr const char* kNewUserData = "Local/NewUserData";

// A table's file and its loaded root record, by the path the data set loads it from.
template <class C>
std::string FileOf() {
    return FileOf(GameDataSet::PathOf<C>());
}

// Gives null when the table does not load; callers test for that and leave out the checks that
// need the table.
template <class C>
std::shared_ptr<C> Load(DataManager& dm) {
    return dm.Load<C>(GameDataSet::PathOf<C>());
}

}  // namespace

// CheckReleasedStory fills releasedSections_, which CheckChatsOfTheReleasedStory walks; in the
// other order that check would find no sections and report nothing. The remaining checks share
// only the growing list of section references. CheckTemplate is not among them and has to be
// called separately.
void TableChecker::Check() {
    CheckEveryList();
    CheckStory();
    CheckReleasedStory();
    CheckChatsOfTheReleasedStory();
    CheckSectionChats();
    CheckRewards();
    CheckAdvertisements();
    CheckSignIn();
    CheckWardrobe();
    CheckBooks();
    CheckOutings();
    CheckTouch();
    CheckDailyChats();
    CheckCustomChats();
    CheckCollections();
}

// A chat row: its story section, and its chapter where it is bound to one.
template <class List>
void TableChecker::ChatRows(const std::string& file, const char* list, const List* rows) {
    ForRows(rows, [&](const auto& row, size_t i) {
        const std::string key = At(list, i);
        // The branches ask at compile time which members the row type has, so the two flag
        // spellings must come before the plain ChapterTitle test. A flagged type that fell through
        // to it would have its unbound rows reported. Renaming a flag on a row type without
        // renaming it here causes just that, with no compile error.
        if constexpr (requires { row.useChapterTitle(); }) {
            if (row.useChapterTitle()) ChapterRow(file, Dot(key, "ChapterTitle"), row.ChapterTitle());
        } else if constexpr (requires { row.UseChapterTile(); }) {
            if (row.UseChapterTile()) ChapterRow(file, Dot(key, "ChapterTitle"), row.ChapterTitle());
        } else if constexpr (requires { row.ChapterTitle(); }) {
            ChapterRow(file, Dot(key, "ChapterTitle"), row.ChapterTitle());
        }
        // Applies to rows of all kinds, bound to a chapter or not: a chat row without a story
        // section is reported by Title.
        Title(file, Dot(key, "Title"), row.Title());
    });
}

// Every list of every table has rows: the rules pick from each of them.
void TableChecker::CheckEveryList() {
    // Goes over the tables and their properties by reflection, so a list added to a table type is
    // covered without a change here.
    for (const GameDataSet::Table& table : GameDataSet::Tables()) {
        const std::shared_ptr<engine::Object> container = dm_.Load(table.path, *table.type);
        if (!container) continue;
        table.type->ForEachProperty([&](const engine::PropertyInfo& property) {
            const engine::Value value = property.Get(*container);
            const engine::CollectionRef* list = value.GetIf<engine::CollectionRef>();
            // Properties that are not collections are passed over; only lists can be without rows.
            if (!list) return;
            if (!list->Get() || list->Get()->Count() == 0) {
                report_.Add(FileOf(table.path), property.Name(), "the list has no rows");
            }
        });
    }
}

// Chapters and sections: indexes from 0 without gaps, rows that agree, the milestone sections in
// their chapters, and the chapters that the released story and the later ones hold.
void TableChecker::CheckStory() {
    const std::string file = FileOf<SectionContainer>();
    const auto table = Load<SectionContainer>(dm_);
    if (!table) return;
    std::map<int32_t, std::string> chapterByIndex;
    ForRows(table->Chapters(), [&](const ChapterData& chapter, size_t i) {
        const std::string key = At("Chapters", i);
        // The first row to use an index keeps it in the map; a later one is reported and its title
        // left out, so lookups by index below see the first chapter.
        if (!chapterByIndex.emplace(chapter.ChapterIndex(), chapter.ChapterTitle().value_or("")).second) {
            report_.Add(file, Dot(key, "ChapterIndex"),
                        "repeats chapter index " + std::to_string(chapter.ChapterIndex()));
        }
        if (!data_.SectionTitleListDic().ContainsKey(chapter.ChapterTitle().value_or(""))) {
            report_.Add(file, Dot(key, "ChapterTitle"),
                        "the chapter " + Text(chapter.ChapterTitle()) + " has no sections");
        }
    });
    // The map is sorted by index, so counting along with it finds a gap: with 0, 1 and 3 the count
    // stands at 2 when 3 comes, and the report says that 2 is missing and 3 is next.
    for (int32_t expected = 0; const auto& [index, title] : chapterByIndex) {
        if (index != expected) {
            report_.Add(
                file, "Chapters",
                "chapter index " + std::to_string(expected) + " is missing (next is " + std::to_string(index) + ")");
            // After one gap all higher indexes would differ from the count as well, so a single
            // report is enough.
            break;
        }
        ++expected;
    }
    ForRows(table->Sections(), [&](const SectionData& section, size_t i) {
        const std::string key = At("Sections", i);
        // The dictionary stores pointers to rows, so Find gives a pointer to a pointer: null means
        // that there is no entry, and the row itself is behind two dereferences.
        const ChapterData* const* chapter = data_.ChapterDataDic().Find(section.ChapterTitle().value_or(""));
        if (!chapter) {
            report_.Add(file, Dot(key, "ChapterTitle"), "names no chapter row: " + Text(section.ChapterTitle()));
        } else if ((*chapter)->ChapterIndex() != section.ChapterIndex()) {
            report_.Add(file, Dot(key, "ChapterIndex"),
                        "is " + std::to_string(section.ChapterIndex()) + ", its chapter's is " +
                            std::to_string((*chapter)->ChapterIndex()));
        }
        Title(file, Dot(key, "SectionTitle"), section.SectionTitle());
    });
    // The cursor takes a section's SectionIndex as its place in its chapter, and a chapter's
    // ChapterIndex as its place among the chapters.
    for (const auto& [chapterTitle, sections] : data_.SectionTitleListDic()) {
        for (size_t i = 0; i < sections.size(); ++i) {
            // Place i of a chapter's list must hold SectionIndex i. Indexes 0, 1, 3 are reported
            // once, as 2 missing and 3 found.
            if (sections[i]->SectionIndex() != static_cast<int32_t>(i)) {
                report_.Add(file, chapterTitle,
                            "section index " + std::to_string(i) + " is missing (found " +
                                std::to_string(sections[i]->SectionIndex()) + ")");
                break;
            }
        }
    }
    const auto& firsts = data_.SectionFirstDataList();
    for (size_t i = 0; i < firsts.size(); ++i) {
        // The entry at place i must belong to chapter index i, because the walk below reaches the
        // next chapter as firsts[chapter + 1]. Entries for chapters 0 and 2 are reported as no
        // sections for chapter index 1.
        if (firsts[i]->ChapterIndex() != static_cast<int32_t>(i)) {
            report_.Add(file, "Sections", "no sections for chapter index " + std::to_string(i));
            break;
        }
    }
    for (const Milestone& milestone : kMilestones) {
        const SectionData* const* row = data_.SectionDataDic().Find(milestone.title);
        if (!row) {
            report_.Add(file, milestone.title, std::string("the section that ") + milestone.role + " has no row");
        } else if ((*row)->ChapterIndex() != milestone.chapterIndex) {
            report_.Add(file, milestone.title, "belongs in chapter index " + std::to_string(milestone.chapterIndex));
        }
    }
    // Goes from index to title and from title to sections; null if either step finds nothing, so
    // an absent chapter and one without sections look alike to the callers.
    auto chapterSections = [&](int32_t index) -> const std::vector<const SectionData*>* {
        const auto found = chapterByIndex.find(index);
        return found == chapterByIndex.end() ? nullptr : data_.SectionTitleListDic().Find(found->second);
    };
    for (const int32_t index : kPlayableChapters) {
        const auto* sections = chapterSections(index);
        // An absent chapter counts as 0 sections and so falls below the minimum; it needs no
        // report of its own.
        const size_t count = sections ? sections->size() : 0;
        if (count < kMinPlayableSections || count > kMaxPlayableSections) {
            report_.Add(file, "Chapters",
                        "chapter index " + std::to_string(index) + " has " + std::to_string(count) +
                            " sections, a played chapter 2 or 3");
        }
    }
    for (const int32_t index : TableChecker::kLaterChapters) {
        if (!chapterSections(index)) report_.Add(file, "Chapters", "no chapter index " + std::to_string(index));
    }
}

// Walks the story as the unlocks do, from a new player on: it must stop at the section beyond the
// released story, having passed the sections that unlock learning, outings and work, but not the
// one that unlocks play, and every section of the played chapters.
void TableChecker::CheckReleasedStory() {
    const std::string file = FileOf<SectionContainer>();
    const auto& firsts = data_.SectionFirstDataList();
    const auto& byChapter = data_.SectionTitleListDic();
    // Gives the section unlocked after current. Null current stands for a new player and gives the
    // first section of the first chapter. A null result means that the tables do not lead on;
    // current itself comes back at the last section of the last chapter.
    auto next = [&](const SectionData* current) -> const SectionData* {
        if (!current) {
            if (firsts.empty()) return nullptr;
            const auto* list = byChapter.Find(firsts.front()->ChapterTitle().value_or(""));
            return list && !list->empty() ? list->front() : nullptr;
        }
        const auto* list = byChapter.Find(current->ChapterTitle().value_or(""));
        if (!list || list->empty()) return nullptr;
        const int32_t index = current->SectionIndex();
        // The index comes from the data and is used as a place in the list, so it is bounded
        // before the access below.
        if (index < 0 || index >= static_cast<int32_t>(list->size())) return nullptr;
        // Within a chapter the next place follows. In a chapter of three sections, index 0 gives
        // place 1 and index 1 gives place 2, while index 2 is the last and goes on to the next
        // chapter.
        if (index != static_cast<int32_t>(list->size()) - 1) return (*list)[index + 1];
        const int32_t chapter = list->front()->ChapterIndex();
        // This test must come before the range test below, which would otherwise turn the regular
        // end of the story into a null result.
        if (chapter == static_cast<int32_t>(firsts.size()) - 1) return current;
        if (chapter < 0 || chapter + 1 >= static_cast<int32_t>(firsts.size())) return nullptr;
        return firsts[chapter + 1];
    };
    std::set<std::string> released;
    const SectionData* current = nullptr;
    for (size_t step = 0;; ++step) {
        const SectionData* following = next(current);
        // Three ways to fail: no successor, the end of the last chapter, or a circle. Wrong
        // indexes can make a circle, as when place 2 of four sections states index 0: the walk
        // then swings between places 1 and 2. The step count, compared with the number of
        // sections, ends it.
        if (!following || following == current || step > data_.SectionDataDic().Count()) {
            report_.Add(file, "Sections",
                        std::string("unlocking section after section never reaches ") + kStoryStop.title);
            // The tests below would judge a broken walk, so they are left out. The sections passed
            // so far stay in releasedSections_, and the chat check still covers them.
            return;
        }
        // Leaving before the insert keeps the stop itself out of the released sections, so no
        // chats are asked for it.
        if (following->SectionTitle() == kStoryStop.title) break;
        released.insert(following->SectionTitle().value_or(""));
        releasedSections_.push_back(following);
        current = following;
    }
    // Titles are compared with the set of passed sections, so the order of the three within the
    // story does not matter here.
    for (const Milestone& milestone : {kUnlockLearn, kUnlockTravel, kUnlockWork}) {
        if (!released.contains(milestone.title)) {
            report_.Add(file, milestone.title,
                        std::string("is not reached by the released story, yet it ") + milestone.role);
        }
    }
    if (released.contains(kUnlockPlay.title)) {
        report_.Add(file, kUnlockPlay.title, "is reached by the released story, so play would unlock");
    }
    // Catches a stop placed too early. If it stood second in a played chapter of three sections,
    // that section and the third would both be reported, as neither is in the set.
    for (const SectionData* first : firsts) {
        if (std::find(kPlayableChapters.begin(), kPlayableChapters.end(), first->ChapterIndex()) ==
            kPlayableChapters.end()) {
            continue;
        }
        for (const SectionData* section : *byChapter.Find(first->ChapterTitle().value_or(""))) {
            if (!released.contains(section->SectionTitle().value_or(""))) {
                report_.Add(file, section->SectionTitle().value_or(""),
                            "a section of a played chapter comes after " + std::string(kStoryStop.title));
            }
        }
    }
}

// The chats that the rules pick among the rows of the current chapter (or section), for every
// chapter and section of the released story: without one the touch, swipe or visit finds nothing.
void TableChecker::CheckChatsOfTheReleasedStory() {
    // The three tables are needed together; if one does not load, the whole check is left out.
    const auto sections = Load<SectionContainer>(dm_);
    const auto touch = Load<TouchChatContainer>(dm_);
    const auto daily = Load<DailyChatContainer>(dm_);
    if (!sections || !touch || !daily) return;
    std::vector<std::string> chapters;
    for (const SectionData* section : releasedSections_) {
        const std::string chapter = section->ChapterTitle().value_or("");
        // Collects the chapters in walk order without repeats, so that a chapter of three sections
        // is checked once in the loop below.
        if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end()) chapters.push_back(chapter);
        // Checked per section and not per chapter, since a row can be bound to a single section. A
        // row fits if it is bound to nothing, to this section or to this section's chapter;
        // another SectionType does not count.
        const bool petTouch = AnyRow(sections->PetTouchLeadChats(), [&](const PetTouchLeadChatData& row) {
            return row.NPC() == ENPCType::Lead && row.Weight() > 0 &&
                   (row.SectionType() == ESuitSectionType::None ||
                    (row.SectionType() == ESuitSectionType::Section && row.SectionTitle() == section->SectionTitle()) ||
                    (row.SectionType() == ESuitSectionType::Chapter && row.ChapterTitle() == chapter));
        });
        if (!petTouch) {
            report_.Add(FileOf<SectionContainer>(), "PetTouchLeadChats",
                        "no chat for the lead in " + section->SectionTitle().value_or(""));
        }
    }
    for (const std::string& chapter : chapters) {
        // Serves all row types that have these two members. A row of weight 0 counts as absent, so
        // a chapter whose sole chat has that weight is reported. Swipe chats do not use it,
        // because their binding to a chapter is optional.
        auto fits = [&chapter](const auto& row) { return row.ChapterTitle() == chapter && row.Weight() > 0; };
        ForRows(touch->Parts(), [&](const TouchData& area, size_t) {
            // A touch area needs both kinds in the same chapter: one area in two released chapters
            // takes at least four rows.
            for (const ETouchType kind : {ETouchType::Click, ETouchType::Hold}) {
                if (!AnyRow(touch->TouchChats(), [&](const TouchChatData& row) {
                        return fits(row) && row.PartName() == area.PartName() && row.TouchType() == kind;
                    })) {
                    report_.Add(
                        FileOf<TouchChatContainer>(), "TouchChats",
                        "no " + EnumName(kind) + " chat for " + area.PartName().value_or("") + " in " + chapter);
                }
            }
        });
        // All enumerators of the swipe type are asked for, with none exempt, so adding one makes a
        // chat for it necessary in each released chapter.
        for (const engine::EnumEntry& swipe : engine::TypeOf<ESwipeType>().Enumerators()) {
            if (!AnyRow(touch->SwipeChats(), [&](const SwipeChatData& row) {
                    return row.SwipeType() == static_cast<ESwipeType>(swipe.number) && row.Weight() > 0 &&
                           (!row.useChapterTitle() || row.ChapterTitle() == chapter);
                })) {
                report_.Add(FileOf<TouchChatContainer>(), "SwipeChats", "no " + swipe.name + " chat in " + chapter);
            }
        }
        if (!AnyRow(sections->CDTimeChats(), fits)) {
            report_.Add(FileOf<SectionContainer>(), "CDTimeChats", "no cool-down chat in " + chapter);
        }
        for (const auto& [npc, actions] : kWays) {
            for (const NPCTrackAction action : actions) {
                // clang 14 cannot capture a structured binding; the init-capture names a copy.
                if (!AnyRow(sections->NPCAppearLeaveChats(), [&, npc = npc](const NPCAppearLeaveChatData& row) {
                        return fits(row) && row.NPC() == npc && row.Action() == action;
                    })) {
                    report_.Add(FileOf<SectionContainer>(), "NPCAppearLeaveChats",
                                "no " + EnumName(action) + " chat for " + EnumName(npc) + " in " + chapter);
                }
            }
        }
        // The row must state the very value asked for, so weekdays and the weekend each need a
        // greeting of their own.
        for (const EWeek week : {EWeek::WeekDays, EWeek::Weekend}) {
            if (!AnyRow(daily->GreetChats(), [&](const GreetChatData& row) {
                    return fits(row) && row.NpcType() == ENPCType::Lead && row.Week() == week;
                })) {
                report_.Add(FileOf<DailyChatContainer>(), "GreetChats",
                            "no greeting of the lead on " + EnumName(week) + " in " + chapter);
            }
        }
        if (!AnyRow(daily->EnterGameChats(),
                    [&](const EnterGameChatData& row) { return fits(row) && row.NpcType() == ENPCType::Lead; })) {
            report_.Add(FileOf<DailyChatContainer>(), "EnterGameChats", "no enter-game chat of the lead in " + chapter);
        }
    }
}

// The chats of the section table: their chapters and sections, the pet's chats in order, and a
// leave and an appear chat for each way a companion goes and comes.
void TableChecker::CheckSectionChats() {
    const std::string file = FileOf<SectionContainer>();
    const auto table = Load<SectionContainer>(dm_);
    if (!table) return;
    ChatRows(file, "CDTimeChats", table->CDTimeChats());
    // These rows are bound to a section and not to a chapter, so they do not go through ChatRows.
    ForRows(table->BgInfoChats(), [&](const BgInfoChatData& row, size_t i) {
        SectionRow(file, Dot(At("BgInfoChats", i), "SectionTitle"), row.SectionTitle());
        Title(file, Dot(At("BgInfoChats", i), "Title"), row.Title());
    });
    ChatRows(file, "NPCAppearLeaveChats", table->NPCAppearLeaveChats());
    ForRows(table->PetTouchLeadChats(), [&](const PetTouchLeadChatData& row, size_t i) {
        const std::string key = At("PetTouchLeadChats", i);
        // Only the field that SectionType selects is looked up. A row bound to nothing may leave
        // both titles empty.
        if (row.SectionType() == ESuitSectionType::Section) {
            SectionRow(file, Dot(key, "SectionTitle"), row.SectionTitle());
        }
        if (row.SectionType() == ESuitSectionType::Chapter) {
            ChapterRow(file, Dot(key, "ChapterTitle"), row.ChapterTitle());
        }
        Title(file, Dot(key, "Title"), row.Title());
    });
    ForRows(table->PetTouchPetChats(), [&](const PetTouchPetChatData& row, size_t i) {
        const std::string key = At("PetTouchPetChats", i);
        // The index must equal the place in the file, counted from 0 with null rows included, so
        // inserting a row in the middle means renumbering the rows after it.
        if (row.Index() != static_cast<int32_t>(i)) {
            report_.Add(file, Dot(key, "Index"),
                        "is " + std::to_string(row.Index()) + ", not its place " + std::to_string(i));
        }
        SectionRow(file, Dot(key, "UnlockSection"), row.UnlockSection());
        Title(file, Dot(key, "Title"), row.Title());
    });
    // Asks for a chat in any chapter and of any weight, a weaker demand than the one made for the
    // released chapters, but one that does not depend on the walk having found sections.
    for (const auto& [npc, actions] : kWays) {
        for (const NPCTrackAction action : actions) {
            if (!AnyRow(table->NPCAppearLeaveChats(), [&, npc = npc](const NPCAppearLeaveChatData& row) {
                    return row.NPC() == npc && row.Action() == action;
                })) {
                report_.Add(file, "NPCAppearLeaveChats", "no " + EnumName(action) + " chat for " + EnumName(npc));
            }
        }
    }
}

// Rewards, materials and products of every table name items that exist.
void TableChecker::CheckRewards() {
    // Each table is loaded in its own block, so one that does not load leaves the checks of the
    // others in place.
    if (const auto table = Load<LevelContainer>(dm_)) {
        ForRows(table->LevelList(), [&](const LevelData& row, size_t i) {
            Rewards(FileOf<LevelContainer>(), Dot(At("LevelList", i), "LevelRewards"), row.LevelRewards());
        });
    }
    if (const auto table = Load<MissionContainer>(dm_)) {
        ForRows(table->DailyMissions(), [&](const DailyMissionData& row, size_t i) {
            Rewards(FileOf<MissionContainer>(), Dot(At("DailyMissions", i), "Rewards"), row.Rewards());
        });
        ForRows(table->AchievementMissions(), [&](const AchievementMissionData& row, size_t i) {
            Rewards(FileOf<MissionContainer>(), Dot(At("AchievementMissions", i), "RewardIDList"), row.RewardIDList());
        });
    }
    if (const auto table = Load<PlayerLevelDataContainer>(dm_)) {
        ForRows(table->PlayerLevels(), [&](const PlayerLevelData& row, size_t i) {
            Rewards(FileOf<PlayerLevelDataContainer>(), Dot(At("PlayerLevels", i), "Rewards"), row.Rewards());
        });
    }
    if (const auto table = Load<ShopItemContainer>(dm_)) {
        ForRows(table->ShopItems(), [&](const ShopItemData& row, size_t i) {
            const std::string key = Dot(At("ShopItems", i), "ItemRef");
            if (!row.ItemRef()) {
                report_.Add(FileOf<ShopItemContainer>(), key, "the product names no item");
                // Leaves the visit of this row only; the product has no type or id to look up, and
                // the loop goes on with the next.
                return;
            }
            Item(FileOf<ShopItemContainer>(), key, row.ItemRef()->ItemType(), row.ItemRef()->ItemID());
        });
    }
    if (const auto table = Load<WelfareContainer>(dm_)) {
        ForRows(table->Welfares(), [&](const WelfareData& row, size_t i) {
            const std::string key = At("Welfares", i);
            Rewards(FileOf<WelfareContainer>(), Dot(key, "RewardList"), row.RewardList());
            // Written as a negation, which holds for zero and negative weights and would hold for
            // a NaN too, where a comparison with <= 0 would not.
            if (!(row.Weight() > 0)) {
                report_.Add(FileOf<WelfareContainer>(), Dot(key, "Weight"), "a prize the lottery never draws");
            }
        });
    }
}

// One rewarded-video slot per category, named after it.
void TableChecker::CheckAdvertisements() {
    const std::string file = FileOf<AdvertisementContainer>();
    const auto table = Load<AdvertisementContainer>(dm_);
    if (!table) return;
    ForRows(table->AdvertisementItems(), [&](const AdvertisementItem& row, size_t i) {
        const std::string key = At("AdvertisementItems", i);
        // The id must be the enumerator's exact name, so renaming a category in code means
        // renaming its row's id. An absent id equals no name and is reported.
        if (row.ItemID() != EnumName(row.Category())) {
            report_.Add(file, Dot(key, "ItemID"),
                        Text(row.ItemID()) + " is not its category's name " + EnumName(row.Category()));
        }
        if (row.ItemAdsType() != AdsType::RewardedVideo) {
            report_.Add(file, Dot(key, "ItemAdsType"),
                        EnumName(row.ItemAdsType()) + " where only rewarded videos are shown");
        }
        // The count matters only when the limit is switched on; with the limit off, a count of 0
        // is accepted.
        if (row.EnableDailyCount() && row.DailyCount() < 1) {
            report_.Add(file, Dot(key, "DailyCount"), "a daily limit that allows no advertisement");
        }
        Rewards(file, Dot(key, "RewardItems"), row.RewardItems());
    });
    for (const engine::EnumEntry& category : engine::TypeOf<AdCategory>().Enumerators()) {
        // None is the one category that needs no slot.
        if (category.number == static_cast<int64_t>(AdCategory::None)) continue;
        if (!data_.GetAdvertisementItemData(static_cast<AdCategory>(category.number))) {
            report_.Add(file, "AdvertisementItems", "no slot for " + category.name);
        }
    }
}

// The seven sign-in days.
void TableChecker::CheckSignIn() {
    // Looks for missing days here and for days outside the range in the row loop below: a table
    // with days 2 to 8 would be reported for both 1 and 8.
    for (int32_t day = 1; day <= kSignInDays; ++day) {
        if (!data_.dailyRewardDataDictionary().ContainsKey(day)) {
            report_.Add(FileOf<DailyRewardContainer>(), "DailyRewards", "no row for day " + std::to_string(day));
        }
    }
    if (const auto table = Load<DailyRewardContainer>(dm_)) {
        ForRows(table->DailyRewards(), [&](const DailyRewardData& row, size_t i) {
            const std::string key = Dot(At("DailyRewards", i), "RewardList");
            if (!row.RewardList() || row.RewardList()->empty()) {
                report_.Add(FileOf<DailyRewardContainer>(), key, "a day without a reward");
            }
            // Can follow the report of an absent list without a test of its own, because visiting
            // an absent list does nothing.
            Rewards(FileOf<DailyRewardContainer>(), key, row.RewardList());
            if (row.Day() < 1 || row.Day() > kSignInDays) {
                report_.Add(FileOf<DailyRewardContainer>(), Dot(At("DailyRewards", i), "Day"), "is no sign-in day");
            }
        });
    }
}

// Per clothing part: a default style and two or more for sale, priced in gold and in diamonds;
// every style for sale has its product.
void TableChecker::CheckWardrobe() {
    const std::string file = FileOf<ClothespressContainer>();
    const auto table = Load<ClothespressContainer>(dm_);
    if (!table) return;
    ForRows(table->Styles(), [&](const StyleData& style, size_t i) {
        const std::string key = At("Styles", i);
        SectionRow(file, Dot(key, "UnlockSection"), style.UnlockSection());
        if (!style.TemplatePartNames() || style.TemplatePartNames()->empty()) {
            report_.Add(file, Dot(key, "TemplatePartNames"), "the style names no drawable of the model");
        }
        // A style without a product is allowed only as a default, such as the clothes a player
        // starts with. The tests after this need a product, so the visit ends here.
        if (!style.ShopItemId()) {
            if (!style.IsDefault()) {
                report_.Add(file, Dot(key, "ShopItemId"), "a style that is neither a default nor for sale");
            }
            return;
        }
        const ShopItemData* product = data_.GetShopItemData(*style.ShopItemId());
        if (!product) {
            // The product must exist, be clothing and carry this style's own id; otherwise buying
            // it would give the player something else.
            report_.Add(file, Dot(key, "ShopItemId"), "names no product: " + Text(style.ShopItemId()));
        } else if (!product->ItemRef() || product->ItemRef()->ItemType() != ItemType::Clothing ||
                   product->ItemRef()->ItemID() != style.ItemID()) {
            report_.Add(file, Dot(key, "ShopItemId"),
                        "the product " + Text(style.ShopItemId()) + " sells another item");
        }
    });
    ForRows(table->Parts(), [&](const PartData& part, size_t i) {
        const std::string type = EnumName(part.Type());
        // The styles are indexed by the name of the part type, not by its value, hence the lookup
        // with the text from EnumName.
        const std::vector<const StyleData*>* styles = data_.PartType2StylesDic().Find(type);
        size_t defaults = 0;
        size_t forSale = 0;
        std::set<CurrencyType> currencies;
        // A part without styles runs over an empty list, so it is reported with 0 defaults and 0
        // for sale instead of being passed over.
        for (const StyleData* style : styles ? *styles : std::vector<const StyleData*>()) {
            if (style->IsDefault()) ++defaults;
            // A default that also has a product counts on both sides. The smallest part that
            // passes has one default and two styles for sale, one priced in gold and one in
            // diamonds.
            if (!style->ShopItemId()) continue;
            ++forSale;
            // A product id that leads nowhere still counts as for sale but adds no currency; the
            // loop over the styles has already reported the id itself.
            if (const ShopItemData* product = data_.GetShopItemData(*style->ShopItemId())) {
                currencies.insert(product->Currency());
            }
        }
        const std::string key = At("Parts", i);
        if (defaults != 1) {
            report_.Add(file, key, type + " has " + std::to_string(defaults) + " default styles, not one");
        }
        if (forSale < 2) {
            report_.Add(file, key, type + " has " + std::to_string(forSale) + " styles for sale, not 2 or more");
        }
        if (!currencies.contains(CurrencyType::Gold) || !currencies.contains(CurrencyType::Diamond)) {
            report_.Add(file, key, type + " is not sold for both gold and diamonds");
        }
    });
}

// Three subjects or more, each with books; every book with levels of learning chats.
void TableChecker::CheckBooks() {
    const std::string file = FileOf<BookContainer>();
    const auto table = Load<BookContainer>(dm_);
    if (!table) return;
    if (data_.SubjectDictionart().Count() < kMinSubjects) {
        report_.Add(file, "Subjects", std::to_string(data_.SubjectDictionart().Count()) + " subjects, fewer than 3");
    }
    ForRows(table->Subjects(), [&](const SubjectData& subject, size_t i) {
        if (!data_.Subject2BookListDic().ContainsKey(subject.SubjectType())) {
            report_.Add(file, At("Subjects", i), "the subject " + EnumName(subject.SubjectType()) + " has no books");
        }
    });
    // Built from the subject rows before the books are visited, so that a book can be tested
    // wherever its subject stands in the list.
    std::set<SubjectType> subjects;
    ForRows(table->Subjects(), [&](const SubjectData& subject, size_t) { subjects.insert(subject.SubjectType()); });
    ForRows(table->Books(), [&](const BookData& book, size_t i) {
        const std::string key = At("Books", i);
        if (!subjects.contains(book.SubjectType())) {
            report_.Add(file, Dot(key, "SubjectType"), EnumName(book.SubjectType()) + " has no subject row");
        }
        SectionRow(file, Dot(key, "UnlockSection"), book.UnlockSection());
        Materials(file, Dot(key, "Materials"), book.Materials());
        Rewards(file, Dot(key, "RewardList"), book.RewardList());
        // The reverse of the test on the learning rows below: here a book must have levels, there
        // a level must have its book.
        if (!data_.BookLearnChatDic().ContainsKey(book.BookId().value_or(""))) {
            report_.Add(file, Dot(key, "BookId"), "the book " + Text(book.BookId()) + " has no learning levels");
        }
    });
    ForRows(table->LearningChats(), [&](const LearningChatData& row, size_t i) {
        const std::string key = At("LearningChats", i);
        if (!data_.BookDictionart().ContainsKey(row.BookId().value_or(""))) {
            report_.Add(file, Dot(key, "BookId"), "names no book: " + Text(row.BookId()));
        }
        if (!row.LevelChats() || row.LevelChats()->empty()) {
            report_.Add(file, Dot(key, "LevelChats"), "a level without chats");
        }
        ForRows(row.LevelChats(), [&](const LearnLevelChat& chat, size_t j) {
            // Nested lists give nested keys, such as "LearningChats[2].LevelChats[0].Title".
            Title(file, Dot(At(Dot(key, "LevelChats"), j), "Title"), chat.Title());
        });
    });
    ChatRows(file, "NoLearnTimeChats", table->NoLearnTimeChats());
    ChatRows(file, "CDTimeLearnChats", table->CDTimeLearnChats());
}

// Both kinds of outing, each with its stories and what it costs and gives.
void TableChecker::CheckOutings() {
    const std::string file = FileOf<TravelContainer>();
    const auto table = Load<TravelContainer>(dm_);
    if (!table) return;
    for (const GoOutType type : {GoOutType::Travel, GoOutType::Work}) {
        if (!data_.GetGoOutDataByType(type)) report_.Add(file, "GoOutInfos", "no " + EnumName(type) + " row");
        // The stories are a list of the touch chat table, so a missing one is reported at that
        // file and not at the outings' own.
        if (!data_.GoOutStoryDic().ContainsKey(type)) {
            report_.Add(FileOf<TouchChatContainer>(), "GoOutStorys", "no " + EnumName(type) + " story");
        }
    }
    ForRows(table->GoOutInfos(), [&](const GoOutData& row, size_t i) {
        const std::string key = At("GoOutInfos", i);
        Rewards(file, Dot(key, "RewardList"), row.RewardList());
        Materials(file, Dot(key, "Materials"), row.Materials());
        // Rejects zero and negative times, and through the negation a NaN as well.
        if (!(row.SpendTime() > 0)) report_.Add(file, Dot(key, "SpendTime"), "an outing that takes no time");
    });
    ForRows(table->GoOutHints(), [&](const TravelData& row, size_t i) {
        SectionRow(file, Dot(At("GoOutHints", i), "UnlockSection"), row.UnlockSection());
    });
    ForRows(table->TravelHints(), [&](const TravelChatData& row, size_t i) {
        SectionRow(file, Dot(At("TravelHints", i), "UnlockSection"), row.UnlockSection());
    });
    ForRows(table->WorkHints(), [&](const WorkChatData& row, size_t i) {
        SectionRow(file, Dot(At("WorkHints", i), "UnlockSection"), row.UnlockSection());
    });
    ChatRows(file, "NoTimeGoOutChats", table->NoTimeGoOutChats());
}

// Click and hold chats for every touch area, a chat for every swipe, and touch areas whose parts
// and clothes exist.
void TableChecker::CheckTouch() {
    const std::string file = FileOf<TouchChatContainer>();
    const auto table = Load<TouchChatContainer>(dm_);
    if (!table) return;
    ForRows(table->Parts(), [&](const TouchData& area, size_t i) {
        const std::string key = At("Parts", i);
        // Both lists of an area may be absent. They hold plain ids and not rows, so they are
        // walked directly, and a key points at the single entry that is wrong.
        if (area.CustomParts()) {
            for (size_t j = 0; j < area.CustomParts()->size(); ++j) {
                if (!data_.CustomTouchPartDic().ContainsKey((*area.CustomParts())[j])) {
                    report_.Add(file, At(Dot(key, "CustomParts"), j),
                                "names no custom part: " + (*area.CustomParts())[j]);
                }
            }
        }
        if (area.ClothIDs()) {
            for (size_t j = 0; j < area.ClothIDs()->size(); ++j) {
                if (!data_.StyleDictionart().ContainsKey((*area.ClothIDs())[j])) {
                    report_.Add(file, At(Dot(key, "ClothIDs"), j), "names no style: " + (*area.ClothIDs())[j]);
                }
            }
        }
        const std::vector<const TouchChatData*>* chats = data_.Part2TouchChatsDic().Find(area.PartName().value_or(""));
        for (const ETouchType kind : {ETouchType::Click, ETouchType::Hold}) {
            // Looks at the kind alone, whatever the chapter or weight. The released chapters face
            // the stricter test in CheckChatsOfTheReleasedStory.
            const bool found = chats && std::any_of(chats->begin(), chats->end(), [&](const TouchChatData* chat) {
                                   return chat->TouchType() == kind;
                               });
            if (!found) {
                report_.Add(file, Dot(key, "PartName"), "no " + EnumName(kind) + " chat for " + Text(area.PartName()));
            }
        }
    });
    ForRows(table->TouchChats(), [&](const TouchChatData& row, size_t i) {
        const std::string key = At("TouchChats", i);
        if (!data_.TouchDataDic().ContainsKey(row.PartName().value_or(""))) {
            report_.Add(file, Dot(key, "PartName"), "names no touch area: " + Text(row.PartName()));
        }
        ChapterRow(file, Dot(key, "ChapterTitle"), row.ChapterTitle());
        // The one kind of row that also states its section's place. Index and its key go along
        // with the reference, so a wrong place can be reported at Index and a wrong title at
        // Title.
        Title(file, Dot(key, "Title"), row.Title(), row.Index(), Dot(key, "Index"));
    });
    for (const engine::EnumEntry& swipe : engine::TypeOf<ESwipeType>().Enumerators()) {
        if (!data_.SwipeChatsDic().ContainsKey(static_cast<ESwipeType>(swipe.number))) {
            report_.Add(file, "SwipeChats", "no chat for the swipe " + swipe.name);
        }
    }
    ChatRows(file, "SwipeChats", table->SwipeChats());
    ChatRows(file, "GoOutStorys", table->GoOutStorys());
}

// The six daily lists, a weather chat for each kind of weather the lookup can store, a birthday
// and festivals by both calendars.
void TableChecker::CheckDailyChats() {
    const std::string file = FileOf<DailyChatContainer>();
    const auto table = Load<DailyChatContainer>(dm_);
    if (!table) return;
    ForRows(table->WeatherInfos(), [&](const WeatherInfoData& row, size_t i) {
        // The kinds of weather come from WeatherInfos, so adding one there makes a chat for it
        // necessary.
        if (!data_.WeatherChatDic().ContainsKey(row.Weather().value_or(""))) {
            report_.Add(file, Dot(At("WeatherInfos", i), "Weather"), "no weather chat for " + Text(row.Weather()));
        }
    });
    if (!AnyRow(table->CongratulateChats(),
                [](const CongratulateChatData& row) { return row.CongratuType() == CongratulateType::Birthday; })) {
        report_.Add(file, "CongratulateChats", "no birthday chat");
    }
    // Sets, so that several chats for the same festival date count as one festival. A row with a
    // date in both calendars goes into both.
    std::set<std::string> lunar;
    std::set<std::string> solar;
    ForRows(table->CongratulateChats(), [&](const CongratulateChatData& row, size_t) {
        if (row.CongratuType() != CongratulateType::Festival) return;
        if (row.LunarCalendar() && !row.LunarCalendar()->empty()) lunar.insert(*row.LunarCalendar());
        if (row.SolaCalendar() && !row.SolaCalendar()->empty()) solar.insert(*row.SolaCalendar());
    });
    // Two lunar dates and one solar make 3 and pass; three solar dates and no lunar one also make
    // 3 but are reported, because both calendars must be present.
    if (lunar.size() + solar.size() < kMinFestivals || lunar.empty() || solar.empty()) {
        report_.Add(file, "CongratulateChats",
                    std::to_string(lunar.size()) + " festivals by the lunar calendar and " +
                        std::to_string(solar.size()) + " by the solar one: 3 or more, by both, are wanted");
    }
    // The companion screens ask for the lead's greeting and both companions' welcomes.
    if (!AnyRow(table->GreetChats(), [](const GreetChatData& row) { return row.NpcType() == ENPCType::Lead; })) {
        report_.Add(file, "GreetChats", "no greeting for Lead");
    }
    for (const ENPCType npc : {ENPCType::Lead, ENPCType::Pet}) {
        if (!AnyRow(table->EnterGameChats(), [&](const EnterGameChatData& row) { return row.NpcType() == npc; })) {
            report_.Add(file, "EnterGameChats", "no enter-game chat for " + EnumName(npc));
        }
        if (!AnyRow(table->BackGameChats(), [&](const BackGameChatData& row) { return row.NpcType() == npc; })) {
            report_.Add(file, "BackGameChats", "no back-game chat for " + EnumName(npc));
        }
    }
    ChatRows(file, "GreetChats", table->GreetChats());
    ChatRows(file, "WeatherChats", table->WeatherChats());
    ChatRows(file, "CongratulateChats", table->CongratulateChats());
    ChatRows(file, "EnterGameChats", table->EnterGameChats());
    ChatRows(file, "BackGameChats", table->BackGameChats());
}

// Every keyword with a first and a common answer; subjects, questions and answers that agree.
void TableChecker::CheckCustomChats() {
    const std::string file = FileOf<CustomChatContainer>();
    const auto table = Load<CustomChatContainer>(dm_);
    if (!table) return;
    ForRows(table->ChatSujects(), [&](const ChatSujectData& row, size_t i) {
        SectionRow(file, Dot(At("ChatSujects", i), "UnlockSection"), row.UnlockSection());
    });
    ForRows(table->SearchWords(), [&](const SearchWordsData& row, size_t i) {
        const std::string key = At("SearchWords", i);
        // The id must be in both dictionaries, and the two tests are separate, so a keyword
        // without any answer is reported twice.
        const std::string id = row.SearchId().value_or("");
        if (!data_.FirstSearchChatDic().ContainsKey(id)) {
            report_.Add(file, Dot(key, "SearchId"), "no first answer to " + Text(row.SearchId()));
        }
        if (!data_.CommonSearchChatDic().ContainsKey(id)) {
            report_.Add(file, Dot(key, "SearchId"), "no common answer to " + Text(row.SearchId()));
        }
        // The section title is read only when the flag is set; with the flag off it may be empty.
        if (row.UseSectionTitle()) SectionRow(file, Dot(key, "SectionTitle"), row.SectionTitle());
    });
    ChatRows(file, "CustomChats", table->CustomChats());
    ChatRows(file, "NotSearchChats", table->NotSearchChats());
    ChatRows(file, "BoringChats", table->BoringChats());
    ForRows(table->Questions(), [&](const ChatSubjectQuestionData& row, size_t i) {
        const std::string key = At("Questions", i);
        // The subjects are indexed by enumerator name, so the value is turned into its name for
        // the lookup.
        if (!data_.SearchSujectDic().ContainsKey(EnumName(row.ChatSubject()))) {
            report_.Add(file, Dot(key, "ChatSubject"), EnumName(row.ChatSubject()) + " has no subject row");
        }
        Materials(file, Dot(key, "Materials"), row.Materials());
    });
    ForRows(table->Ansowers(), [&](const ChatSubjectAnsowerData& row, size_t i) {
        const std::string key = At("Ansowers", i);
        if (!data_.ChatSujectQuestionDic().ContainsKey(row.QuestionId().value_or(""))) {
            report_.Add(file, Dot(key, "QuestionId"), "names no question: " + Text(row.QuestionId()));
        }
        Title(file, Dot(key, "Title"), row.Title());
    });
}

// Albums, background characters, diary lines and the two companions.
void TableChecker::CheckCollections() {
    if (const auto table = Load<AlbumContainer>(dm_)) {
        ForRows(table->Albums(), [&](const AlbumData& row, size_t i) {
            SectionRow(FileOf<AlbumContainer>(), Dot(At("Albums", i), "UnlockSection"), row.UnlockSection());
        });
    }
    if (const auto table = Load<BgCharacterContainer>(dm_)) {
        // Gathered first, so that the characters below can be tested against types whatever their
        // order in the file.
        std::set<ECharacterType> types;
        ForRows(table->BgCharacterTypes(),
                [&](const BgCharacterTypeData& row, size_t) { types.insert(row.CharacterType()); });
        ForRows(table->BgCharacters(), [&](const BgCharacterData& row, size_t i) {
            const std::string key = At("BgCharacters", i);
            SectionRow(FileOf<BgCharacterContainer>(), Dot(key, "UnlockSection"), row.UnlockSection());
            if (!types.contains(row.CharacterType())) {
                report_.Add(FileOf<BgCharacterContainer>(), Dot(key, "CharacterType"),
                            EnumName(row.CharacterType()) + " has no type row");
            }
        });
    }
    if (const auto table = Load<NPCNoteContainer>(dm_)) {
        ForRows(table->NPCNotes(), [&](const NPCNoteData& row, size_t i) {
            SectionRow(FileOf<NPCNoteContainer>(), Dot(At("NPCNotes", i), "UnlockSection"), row.UnlockSection());
        });
    }
    for (const ENPCType type : {ENPCType::Lead, ENPCType::Pet}) {
        if (!data_.GetNPCByType(type)) report_.Add(FileOf<NPCContainer>(), "NPCs", "no " + EnumName(type) + " row");
    }
    // The same two currencies that CheckWardrobe wants prices in, here by the ids of their rows.
    for (const char* currency : {"Gold", "Diamond"}) {
        if (!data_.currencyItemDataDictionary().ContainsKey(currency)) {
            report_.Add(FileOf<CurrencyItemContainer>(), "CurrencyItems", std::string("no ") + currency + " row");
        }
    }
}

// Checks the state a new player starts from against the tables: what is owned, what the lead
// wears, and the place in the story. If the template does not load, nothing is checked.
void TableChecker::CheckTemplate() {
    const std::string file = FileOf(kNewUserData);
    const auto data = dm_.Load<NewUserData>(kNewUserData);
    if (!data) return;
    const Player& player = *data->player;
    const Inventory& inventory = *data->inventory;
    for (const auto& [id, owned] : inventory.ClothItems()) {
        const std::string key = "inventory.ClothItems." + id;
        const StyleData* const* style = data_.StyleDictionart().Find(id);
        if (!style) {
            report_.Add(file, key, "names no style");
        } else if (!owned || owned->ItemId() != id || owned->PartType() != (*style)->Type()) {
            report_.Add(file, key, "does not match its style row");
        }
    }
    // The map goes from part name to style id. Together with the loop over the parts below, this
    // asks that the lead wears one owned style of the right type on each part.
    for (const auto& [part, id] : player.NpcAction().PartCloths()) {
        const std::string key = "player.NpcAction.PartCloths." + part;
        const StyleData* const* style = data_.StyleDictionart().Find(id);
        if (!inventory.ClothItems().ContainsKey(id)) report_.Add(file, key, "the worn style " + id + " is not owned");
        // An id without a style row also ends up here, because the missing row is tested before
        // its type is read.
        if (!style || EnumName((*style)->Type()) != part) {
            report_.Add(file, key, "the worn style " + id + " is no " + part);
        }
    }
    for (const auto& entry : data_.PartDictionart()) {
        if (!player.NpcAction().PartCloths().ContainsKey(entry.key)) {
            report_.Add(file, "player.NpcAction.PartCloths", "the lead wears nothing as " + entry.key);
        }
    }
    // An absent title and an empty one both mean that no section has been reached. The walk in
    // CheckReleasedStory starts from this same state.
    if (player.CurrentSection().value_or("") != "" || player.LastUnlockSection().value_or("") != "" ||
        player.CurrentNode() != 0 || player.NextNode() != 0) {
        report_.Add(file, "player", "a new player stands before the first section");
    }
}

void TableChecker::SectionRow(const std::string& file, const std::string& key,
                              const std::optional<std::string>& title) {
    // An absent title is a problem too, so callers with an optional field must test its flag or
    // type before they come here.
    if (!title || !data_.SectionDataDic().ContainsKey(*title)) {
        report_.Add(file, key, "names no section row: " + Text(title));
    }
}

void TableChecker::ChapterRow(const std::string& file, const std::string& key,
                              const std::optional<std::string>& title) {
    if (!title || !data_.ChapterDataDic().ContainsKey(*title)) {
        report_.Add(file, key, "names no chapter row: " + Text(title));
    }
}

void TableChecker::Item(const std::string& file, const std::string& key, ItemType type,
                        const std::optional<std::string>& id) {
    const std::string itemId = id.value_or("");
    bool found = false;
    // The type decides which table the id belongs to. The currency-like types share one table.
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new one; until it is given a table, its items are reported as not found.
    switch (type) {
        case ItemType::Currency:
        case ItemType::Gold:
        case ItemType::Diamond:
        case ItemType::Favor:
        case ItemType::Memory:
        case ItemType::Time: found = data_.currencyItemDataDictionary().ContainsKey(itemId); break;
        case ItemType::Clothing: found = data_.StyleDictionart().ContainsKey(itemId); break;
        case ItemType::Gift: found = data_.GiftDictionart().ContainsKey(itemId); break;
        case ItemType::album:
            // The album index is by name; items name albums by ItemID.
            for (const auto& entry : data_.AlbumDictionart()) found = found || entry.value->ItemID() == id;
            break;
        case ItemType::Character:
            found =
                data_.BgCharacterDic().ContainsKey(itemId) || data_.characterItemDataDictionary().ContainsKey(itemId);
            break;
        // A reward or material of type None names nothing, so it is reported whatever its id.
        case ItemType::None: break;
    }
    if (!found) report_.Add(file, key, "names no item: " + EnumName(type) + " " + Text(id));
}

template <class List>
void TableChecker::Rewards(const std::string& file, const std::string& key, const List* rewards) {
    // An absent or empty list passes in silence. Where a reward is required, as for the sign-in
    // days, the caller tests for that itself.
    ForRows(rewards, [&](const Reward& reward, size_t i) {
        Item(file, At(key, i), reward.ItemType(), reward.ItemID());
        if (reward.Amount() <= 0) report_.Add(file, Dot(At(key, i), "Amount"), "a reward of nothing");
    });
}

template <class List>
void TableChecker::Materials(const std::string& file, const std::string& key, const List* materials) {
    // Materials are what something costs; their items are looked up in the same way as rewards.
    ForRows(materials, [&](const MaterialConfigItem& material, size_t i) {
        Item(file, At(key, i), material.ItemType(), material.ItemID());
    });
}

void TableChecker::Title(const std::string& file, const std::string& key, const std::optional<std::string>& title,
                         std::optional<int32_t> position, const std::string& positionKey) {
    // A missing title is reported at once and not recorded, so the references hold no empty
    // titles.
    if (!title || title->empty()) {
        report_.Add(file, key, "names no story section");
        return;
    }
    // Whether the section exists cannot be told from the tables, so the title is kept with its
    // file and key for a later report at this row. Rows that name the same section are each
    // recorded. The place is empty unless the caller gave one.
    sectionReferences_.push_back({file, key, *title, position, positionKey});
}

}  // namespace Vantor::Quillan
