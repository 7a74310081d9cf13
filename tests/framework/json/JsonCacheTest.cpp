#include "framework/json/JsonCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Vector2.h"
#include "engine/time/DateTime.h"
#include "framework/json/JsonExtension.h"
#include "framework/messages/MessageBuffer.h"
#include "tests/framework/messages/TestRecords.h"

namespace jsoncachetest {

// A plain reflected object: its fields change without telling anyone.
class CachedSheet : public engine::Object {
    ENGINE_OBJECT(CachedSheet, engine::Object)
public:
    int number = 0;

private:
    static void Describe(engine::TypeBuilder<CachedSheet>& t) { t.Field("number", &CachedSheet::number); }
};
ENGINE_REGISTER(CachedSheet)

// An object with no JSON form (a vector).
class CachedVector : public engine::Object {
    ENGINE_OBJECT(CachedVector, engine::Object)
public:
    engine::Vector2 where;

private:
    static void Describe(engine::TypeBuilder<CachedVector>& t) { t.Field("Where", &CachedVector::where); }
};
ENGINE_REGISTER(CachedVector)

// A root of the shapes a document has: a field of its own, a dictionary of records that hold
// dictionaries, a plain-valued dictionary, untracked objects, and an object property that can be
// swapped for one with no JSON form.
class CachedShelf : public engine::Object {
    ENGINE_OBJECT(CachedShelf, engine::Object)
public:
    int32_t count = 0;
    engine::Dictionary<std::string, std::shared_ptr<recordtest::DayRecord>> days;
    engine::Dictionary<std::string, int32_t> marks;
    engine::Dictionary<int32_t, std::shared_ptr<CachedSheet>> pages;
    std::shared_ptr<engine::Object> extra = std::make_shared<recordtest::LineRecord>();

private:
    static void Describe(engine::TypeBuilder<CachedShelf>& t) {
        t.Field("Count", &CachedShelf::count);
        t.Field("Days", &CachedShelf::days);
        t.Field("Marks", &CachedShelf::marks);
        t.Field("Pages", &CachedShelf::pages);
        t.Property("Extra", [](const CachedShelf& shelf) -> const engine::Object* { return shelf.extra.get(); });
    }
};
ENGINE_REGISTER(CachedShelf)

}  // namespace jsoncachetest

namespace {

using namespace recordtest;
using jsoncachetest::CachedSheet;
using jsoncachetest::CachedShelf;
using Vantor::JsonCache;

std::string Fresh(const engine::Object& object) {
    return Vantor::JsonExtension::ToJson(object, Vantor::JsonFormatting::None, Vantor::JsonEnums::Names);
}

std::shared_ptr<LineRecord> Line(int32_t index, const std::string& content) {
    auto line = std::make_shared<LineRecord>();
    line->SetIndex(index);
    line->SetContent(content);
    return line;
}

std::shared_ptr<DayRecord> Day(int32_t lines) {
    auto day = std::make_shared<DayRecord>();
    for (int32_t i = 0; i < lines; ++i) {
        day->NoteDic().Add(i, Line(i, "line " + std::to_string(i)));
        day->NoteNPCDic().Add(i, Line(i, "reply " + std::to_string(i)));
    }
    return day;
}

// Where a change set is taken between the changes and the Refresh: the masks it clears must not
// matter to the text.
enum class Push { None, Before, After };

struct Step {
    const char* name;
    std::function<void(ProgressRecord&)> change;
};

// One record after another of what rules do to a document's dictionaries, each followed by a
// Refresh whose text must be the fresh one, with the change sets taken at every place.
TEST(JsonCache, EachChangeOfADictionaryOfRecordsShowsInTheText) {
    std::shared_ptr<LineRecord> removed;
    std::shared_ptr<LineRecord> shared = Line(7, "shared");
    const Step steps[] = {
        {"nothing yet", [](ProgressRecord&) {}},
        {"entries added", [](ProgressRecord& p) {
             p.Levels().Add(1, Line(1, "one"));
             p.Levels().Add(2, Line(2, "two"));
             p.Notes().Add("d1", Day(2));
             p.Notes().Add("d2", Day(1));
             p.Notes().Add("d3", Day(3));
         }},
        {"a field of an entry", [](ProgressRecord& p) { p.Levels().Get(2)->SetContent("deux"); }},
        {"a line two levels down", [](ProgressRecord& p) { p.Notes().Get("d2")->NoteDic().Get(0)->SetContent("x"); }},
        {"a line added to a day", [](ProgressRecord& p) { p.Notes().Get("d1")->NoteNPCDic().Add(9, Line(9, "new")); }},
        {"a line removed from a day", [](ProgressRecord& p) { p.Notes().Get("d3")->NoteDic().Remove(1); }},
        {"an entry replaced under its key", [](ProgressRecord& p) { p.Levels().Set(1, Line(1, "uno")); }},
        {"an entry removed from the middle", [&](ProgressRecord& p) {
             removed = p.Notes().Get("d2")->NoteDic().Get(0);
             p.Notes().Remove("d2");
         }},
        {"a removed record changed", [&](ProgressRecord&) { removed->SetContent("gone"); }},
        {"a key removed and added again, at the end", [](ProgressRecord& p) {
             const auto day = p.Notes().Get("d1");
             p.Notes().Remove("d1");
             p.Notes().Add("d1", day);
         }},
        {"the same record in two places", [&](ProgressRecord& p) {
             p.Levels().Add(7, shared);
             p.Notes().Get("d3")->NoteDic().Add(7, shared);
         }},
        {"the shared record changed", [&](ProgressRecord&) { shared->SetIsDelete(true); }},
        {"one of its places let go, then it changed", [&](ProgressRecord& p) {
             p.Levels().Remove(7);
             shared->SetOwener(std::string("Lead"));
         }},
        {"a dictionary emptied", [](ProgressRecord& p) { p.Levels().Clear(); }},
        {"a dictionary off the JSON form", [](ProgressRecord& p) { p.Options().Add("o", Line(0, "hidden")); }},
        {"several changes at once", [](ProgressRecord& p) {
             p.Levels().Add(3, Line(3, "three"));
             p.Notes().Get("d3")->SetUpdateFlag(4);
             p.Notes().Add("d4", Day(1));
             p.Notes().Get("d4")->NoteDic().Get(0)->SetIndex(40);
         }},
        {"a value equal to the old one", [](ProgressRecord& p) { p.Levels().Get(3)->SetContent("three"); }},
    };
    for (const Push push : {Push::None, Push::Before, Push::After}) {
        ProgressRecord progress;
        JsonCache cache(Vantor::JsonEnums::Names);
        shared = Line(7, "shared");
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + ", push " + std::to_string(static_cast<int>(push)));
            step.change(progress);
            Vantor::MessageBuffer changeSet;
            if (push == Push::Before) progress.Serialize(changeSet);
            cache.Refresh(progress);
            if (push == Push::After) progress.Serialize(changeSet);
            EXPECT_EQ(cache.Text(), Fresh(progress));
        }
    }
}

// Fields on and off the wire, a list, nested records replaced and changed, and the plain-valued
// dictionaries inside them.
TEST(JsonCache, FieldsListsAndNestedRecordsShowInTheText) {
    ProfileRecord profile;
    JsonCache cache(Vantor::JsonEnums::Names);
    std::shared_ptr<CompanionRecord> replaced;
    const std::function<void()> steps[] = {
        [] {},
        [&] { profile.SetGold(12); },
        [&] { profile.SetLastLogin(engine::DateTime(2024, 5, 1, 8, 30, 0)); },
        [&] { profile.SetProficiency(0.1f); },
        [&] { profile.FavorChatTitle().Add("first"); },
        [&] { profile.FavorChatTitle().Items().push_back("second"); },
        [&] { profile.FavorChatTitle()[0] = "premier"; },
        [&] { profile.NpcAction().SetActionState(CompanionMood::Busy); },
        [&] { profile.NpcAction().PartCloths().Set("Cloth", "Style_Cloth_02"); },
        [&] { profile.PetAction().StoryIndexDic().Set("Travel", 3); },
        [&] {
            replaced = std::make_shared<CompanionRecord>();
            replaced->SetCurMemory(5);
            profile.SetNpcAction(replaced);
        },
        [&] { replaced->PartCloths().Set("Hat", "Style_Hat_01"); },
        [&] {
            auto next = std::make_shared<CompanionRecord>();
            profile.SetNpcAction(next);
            replaced->SetCurMemory(6);  // no longer in the record
        },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i]();
        cache.Refresh(profile);
        EXPECT_EQ(cache.Text(), Fresh(profile));
    }
}

// Objects that report nothing (plain reflected objects) are written at every Refresh; another
// object made where a removed one was is not taken for it.
TEST(JsonCache, ObjectsThatReportNothingAndNewObjectsAtOldAddressesShowInTheText) {
    CachedShelf shelf;
    JsonCache cache(Vantor::JsonEnums::Names);
    shelf.pages.Add(1, std::make_shared<CachedSheet>());
    shelf.days.Add("d", Day(1));
    cache.Refresh(shelf);

    shelf.pages.Get(1)->number = 5;
    shelf.count = 3;
    shelf.marks.Set("a", 1);
    cache.Refresh(shelf);
    EXPECT_EQ(cache.Text(), Fresh(shelf));
    shelf.pages.Get(1)->number = 6;
    cache.Refresh(shelf);
    EXPECT_EQ(cache.Text(), Fresh(shelf));

    for (int round = 0; round < 20; ++round) {
        shelf.days.Remove("d");
        auto day = std::make_shared<DayRecord>();  // often where the removed one was
        day->SetUpdateFlag(round);
        shelf.days.Add("d", day);
        cache.Refresh(shelf);
        ASSERT_EQ(cache.Text(), Fresh(shelf)) << "round " << round;
    }
}

// A Refresh that meets a value with no JSON form keeps nothing of what it wrote: the text stays
// the last one, and the changes it had taken up are written by the next Refresh.
TEST(JsonCache, AFailedRefreshKeepsTheLastTextAndTheNextCatchesUp) {
    CachedShelf shelf;
    shelf.days.Add("d", Day(2));
    JsonCache cache(Vantor::JsonEnums::Names);
    EXPECT_EQ(cache.Text(), "");
    cache.Refresh(shelf);
    const std::string before = cache.Text();

    shelf.days.Get("d")->NoteDic().Get(1)->SetContent("changed");
    shelf.days.Add("e", Day(1));
    shelf.count = 9;
    shelf.extra = std::make_shared<jsoncachetest::CachedVector>();
    EXPECT_THROW(cache.Refresh(shelf), engine::ArgumentError);
    EXPECT_EQ(cache.Text(), before);
    EXPECT_THROW(cache.Refresh(shelf), engine::ArgumentError);

    shelf.extra = Line(0, "back");
    cache.Refresh(shelf);
    EXPECT_EQ(cache.Text(), Fresh(shelf));

    // Another object that fails leaves no trace either: the first one is written whole again.
    CachedShelf other;
    other.extra = std::make_shared<jsoncachetest::CachedVector>();
    EXPECT_THROW(cache.Refresh(other), engine::ArgumentError);
    EXPECT_EQ(cache.Text(), Fresh(shelf));
    shelf.days.Get("e")->SetUpdateFlag(3);
    cache.Refresh(shelf);
    EXPECT_EQ(cache.Text(), Fresh(shelf));
}

TEST(JsonCache, AnotherObjectGetsItsOwnText) {
    ProgressRecord first;
    ProgressRecord second;
    first.Notes().Add("a", Day(1));
    second.Levels().Add(2, Line(2, "two"));
    JsonCache cache(Vantor::JsonEnums::Names);
    cache.Refresh(first);
    cache.Refresh(second);
    EXPECT_EQ(cache.Text(), Fresh(second));
    first.Notes().Get("a")->SetUpdateFlag(1);
    second.Levels().Get(2)->SetContent("deux");
    cache.Refresh(second);
    EXPECT_EQ(cache.Text(), Fresh(second));
    cache.Refresh(first);
    EXPECT_EQ(cache.Text(), Fresh(first));
    EXPECT_THROW(cache.Refresh(first.Notes()), engine::ArgumentError);
}

// The save writer reads the text while the main thread refreshes it: every text it reads is the
// one of a Refresh that completed, never a mix of two.
TEST(JsonCache, TextOnAnotherThreadIsTheTextOfAWholeRefresh) {
    ProgressRecord progress;
    for (int day = 0; day < 20; ++day) progress.Notes().Add("d" + std::to_string(day), Day(2));
    JsonCache cache(Vantor::JsonEnums::Names);
    cache.Refresh(progress);
    std::set<std::string> refreshed{cache.Text()};

    std::atomic<bool> done{false};
    std::vector<std::string> read;
    std::thread writer([&] {
        while (!done.load()) read.push_back(cache.Text());
    });
    for (int round = 1; round <= 200; ++round) {
        // Two days change together: a text with one of them alone would be torn.
        progress.Notes().Get("d3")->SetUpdateFlag(round);
        progress.Notes().Get("d17")->NoteDic().Get(1)->SetContent("round " + std::to_string(round));
        if (round % 10 == 0) progress.Notes().Add("n" + std::to_string(round), Day(1));
        cache.Refresh(progress);
        refreshed.insert(Fresh(progress));
    }
    done = true;
    writer.join();
    ASSERT_FALSE(read.empty());
    for (const std::string& text : read) ASSERT_TRUE(refreshed.contains(text)) << text;
}

}  // namespace
