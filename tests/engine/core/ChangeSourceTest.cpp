#include "engine/core/ChangeSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/Value.h"
#include "tests/support/ChangeCounter.h"

namespace {

using Counts = engine::Dictionary<std::string, int32_t>;
using Words = engine::List<std::string>;

template <class C>
struct Case {
    const char* name;
    std::function<void(C&)> use;
    bool changes;
};

// Each operation on a collection holding {"a": 1} or ["a", "b"]: the ones that change it report,
// the ones that only read report nothing. A mutable accessor counts as a change.
template <class C>
void Check(const Case<C>& c, C collection) {
    const auto changes = testsupport::ChangeCounter::Link(collection);
    c.use(collection);
    EXPECT_EQ(changes->count > 0, c.changes) << c.name;
}

TEST(ChangeSource, EveryChangeOfADictionaryIsReportedAndNoReading) {
    Counts counts;
    counts.Set("a", 1);
    const Case<Counts> cases[] = {
        {"Add", [](Counts& d) { d.Add("b", 2); }, true},
        {"Set of a new key", [](Counts& d) { d.Set("b", 2); }, true},
        {"Set of a key", [](Counts& d) { d.Set("a", 2); }, true},
        {"SetItem", [](Counts& d) { d.SetItem(engine::Value(std::string("a")), engine::Value(3)); }, true},
        {"AddNewItem", [](Counts& d) { d.AddNewItem(engine::Value(std::string("c"))); }, true},
        {"Remove", [](Counts& d) { d.Remove("a"); }, true},
        {"Remove of a missing key", [](Counts& d) { d.Remove("z"); }, false},
        {"Clear", [](Counts& d) { d.Clear(); }, true},
        {"Find to change a value", [](Counts& d) { *d.Find("a") = 5; }, true},
        {"Find of a missing key", [](Counts& d) { d.Find("z"); }, false},
        {"assigned", [](Counts& d) { d = Counts(); }, true},
        {"read", [](Counts& d) {
             const Counts& read = d;
             EXPECT_EQ(*read.Find("a") + read.Get("a"), 2);
             EXPECT_TRUE(read.ContainsKey("a"));
             EXPECT_EQ(read.At(0), engine::Value(1));
             for (const auto& entry : read) EXPECT_EQ(entry.key, "a");
         }, false},
    };
    for (const auto& c : cases) Check(c, counts);
    Check<Counts>({"Clear when empty", [](Counts& d) { d.Clear(); }, false}, Counts());

    // An entry that is an object is changed through the object, never replaced through Find.
    engine::Dictionary<std::string, std::shared_ptr<Counts>> owned;
    owned.Set("a", std::make_shared<Counts>());
    const auto changes = testsupport::ChangeCounter::Link(owned);
    static_assert(std::is_same_v<decltype(owned.Find("a")), const std::shared_ptr<Counts>*>);
    (*owned.Find("a"))->Set("x", 1);
    EXPECT_EQ(changes->count, 0);

    // A copy is a collection of its own, not linked.
    Counts copy = counts;
    copy.Set("b", 2);
    EXPECT_EQ(copy.ChangeListener(), nullptr);
}

TEST(ChangeSource, EveryChangeOfAListIsReportedAndNoReading) {
    const Words words{"a", "b"};
    const Case<Words> cases[] = {
        {"Add", [](Words& l) { l.Add("c"); }, true},
        {"AddItem", [](Words& l) { l.AddItem(engine::Value(std::string("c"))); }, true},
        {"AddNewItem", [](Words& l) { l.AddNewItem(engine::Value()); }, true},
        {"Insert", [](Words& l) { l.Insert(0, "z"); }, true},
        {"RemoveAt", [](Words& l) { l.RemoveAt(1); }, true},
        {"Remove", [](Words& l) { l.Remove("a"); }, true},
        {"Remove of a missing item", [](Words& l) { l.Remove("z"); }, false},
        {"Assign", [](Words& l) { l.Assign(std::vector<engine::Value>{engine::Value(std::string("q"))}); }, true},
        {"Clear", [](Words& l) { l.Clear(); }, true},
        {"Items to change", [](Words& l) { l.Items().push_back("c"); }, true},
        {"an item to change", [](Words& l) { l[0] = "z"; }, true},
        {"iterated to change", [](Words& l) {
             for (std::string& word : l) word += "!";
         }, true},
        {"assigned", [](Words& l) { l = Words{"x"}; }, true},
        {"read", [](Words& l) {
             const Words& read = l;
             EXPECT_EQ(read.Items().size() + read.Count(), 4u);
             EXPECT_EQ(read[0], "a");
             EXPECT_TRUE(read.Contains("b"));
             EXPECT_EQ(read.At(1), engine::Value(std::string("b")));
             for (const std::string& word : read) EXPECT_FALSE(word.empty());
         }, false},
    };
    for (const auto& c : cases) Check(c, words);
    Check<Words>({"Clear when empty", [](Words& l) { l.Clear(); }, false}, Words());
}

}  // namespace
