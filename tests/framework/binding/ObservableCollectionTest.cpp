/*
 * Runs each mutating operation of the observable list and dictionary and checks what observers
 * hear, in which order, and what the collection holds afterwards. An Observed fixture subscribes
 * to both collections and turns every notification into a short string in one journal, so a test
 * fills the collections, clears the journal, acts, and compares the text. Separate tests cover
 * rejected duplicate keys, handlers that change the collection while it is notifying, order after
 * many removals, access through engine::Value, the checks on event arguments, and changes that
 * must not allocate.
 */
#include "framework/binding/ObservableCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/binding/ObservableList.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ChangeCounter.h"

namespace {

using Vantor::KeyValuePair;
using Vantor::NotifyCollectionChangedAction;
using Vantor::NotifyCollectionChangedEventArgs;
using Vantor::ObservableDictionary;
using Vantor::ObservableList;
using Vantor::PropertyName;
using Entry = KeyValuePair<std::string, int32_t>;
using Dictionary = ObservableDictionary<std::string, int32_t>;
using List = ObservableList<std::string>;

// A view model that publishes a list, as screens' lists bind to it by property path.
class Shelf : public Vantor::BindableObject {
    ENGINE_OBJECT(Shelf, Vantor::BindableObject)
public:
    Shelf() = default;
    // The pointer is borrowed: the shelf owns the list, so it is valid only as long as the shelf
    // lives.
    ObservableList<std::string>* Books() const { return books_.get(); }

private:
    // Only a getter is registered under "Books"; GetPropertyValue("Books") in
    // DynamicFormsForBindings reaches the list by this name.
    static void Describe(engine::TypeBuilder<Shelf>& t) { t.Property("Books", &Shelf::Books); }
    std::unique_ptr<ObservableList<std::string>> books_ = std::make_unique<ObservableList<std::string>>();
};
ENGINE_REGISTER(Shelf)

std::string Text(const std::string& item) { return item; }
// Join picks between the two Text overloads by item type, so a pair with key "a" and value 1 reads
// "a=1" while a list item reads as itself.
std::string Text(const Entry& entry) { return entry.key + "=" + std::to_string(entry.value); }

// Item must be the type the collection raised its change with. As<Item>() checks this and throws
// engine::InvalidCastError on a mismatch, as DynamicFormsForBindings shows with As<int> on
// strings.
template <class Item>
std::string Join(const Vantor::ChangedItems& items) {
    std::string text;
    for (const Item& item : items.As<Item>()) {
        if (!text.empty()) text += ',';
        text += Text(item);
    }
    return text;
}

// "Add[a,b]", "Replace[new|old]", "Reset", ... for a collection change of items of type Item.
template <class Item>
std::string Describe(const NotifyCollectionChangedEventArgs& e) {
    // Add and Move show only the new items and Remove only the old ones. Replace shows both, new
    // first, so changing "b" to "z" reads "Replace[z|b]".
    switch (e.GetAction()) {
        case NotifyCollectionChangedAction::Add: return "Add[" + Join<Item>(e.NewItems()) + "]";
        case NotifyCollectionChangedAction::Remove: return "Remove[" + Join<Item>(e.OldItems()) + "]";
        case NotifyCollectionChangedAction::Replace:
            return "Replace[" + Join<Item>(e.NewItems()) + "|" + Join<Item>(e.OldItems()) + "]";
        case NotifyCollectionChangedAction::Move: return "Move[" + Join<Item>(e.NewItems()) + "]";
        case NotifyCollectionChangedAction::Reset: return "Reset";
    }
    // Reached only by an action outside the five cases; the odd text then makes the journal
    // comparison fail visibly.
    return "?";
}

// A list and a dictionary whose every notification goes into one journal.
struct Observed {
    List list;
    Dictionary dictionary;
    std::vector<std::string> journal;

    // The handlers capture this, so an Observed has to stay where it was constructed: a copy's or
    // moved object's handlers would still write to the first one's journal.
    Observed() {
        // One handler serves both collections and ignores the sender, so names from the two are
        // told apart only by their place in the journal. A PropertyName without a value is logged
        // as "<all>".
        auto property = [this](engine::Object&, PropertyName name) { journal.push_back(std::string(name.value_or("<all>"))); };
        list.SubscribePropertyChanged(property);
        dictionary.SubscribePropertyChanged(property);
        list.SubscribeCollectionChanged([this](engine::Object& sender, const NotifyCollectionChangedEventArgs& e) {
            // Compares addresses: the sender has to be the collection itself, not some inner
            // object that raises on its behalf.
            EXPECT_EQ(&sender, &list);
            journal.push_back(Describe<std::string>(e));
        });
        dictionary.SubscribeCollectionChanged([this](engine::Object& sender,
                                                     const NotifyCollectionChangedEventArgs& e) {
            EXPECT_EQ(&sender, &dictionary);
            journal.push_back(Describe<Entry>(e));
        });
    }

    // "list: a,b | dictionary: a=1"
    std::string State() const {
        // Reads the list by index and the dictionary by iteration, so the order of entries is part
        // of what is compared. With both empty the text is "list:  | dictionary: ", with two
        // spaces before the bar, which the expected strings must reproduce.
        std::string text = "list: ";
        for (size_t i = 0; i < list.Count(); ++i) text += (i ? "," : "") + list[i];
        text += " | dictionary: ";
        bool first = true;
        for (const Entry& entry : dictionary) {
            text += (first ? "" : ",") + Text(entry);
            first = false;
        }
        return text;
    }
};

// Journals are compared as whole vectors, so the order of these four names matters as well as
// their presence.
const std::vector<std::string> kDictionaryNames = {"Count", "Item[]", "Keys", "Values"};

// Works on a copy, leaving the shared names untouched: AfterNames("Reset") gives Count, Item[],
// Keys, Values, Reset.
std::vector<std::string> AfterNames(const std::string& change) {
    std::vector<std::string> journal = kDictionaryNames;
    journal.push_back(change);
    return journal;
}

TEST(ObservableCollection, OperationsRaiseTheirEventsInOrder) {
    struct Case {
        // More than a label: a name that starts with "dictionary" also switches on the change
        // counter check at the end of the loop, so a new dictionary case has to keep that prefix.
        const char* operation;
        std::function<void(Observed&)> setUp;
        std::function<void(Observed&)> act;
        // The complete list of expected notifications; an empty one states that the operation must
        // stay silent.
        std::vector<std::string> journal;
        const char* state;
    };
    auto none = [](Observed&) {};
    auto abc = [](Observed& o) { o.list.AddRange({"a", "b", "c"}); };
    // Two separate Adds fix the order a, b, which the cases on keeping or losing a place rely on.
    auto oneTwo = [](Observed& o) {
        o.dictionary.Add("a", 1);
        o.dictionary.Add("b", 2);
    };
    // The two collections differ on purpose-built edge cases: clearing an empty list still raises
    // Reset and Count, while clearing an empty dictionary raises nothing. Sorting a list raises
    // Count too, although the number of items stays the same. The comparison case calls
    // y.compare(x) with the arguments swapped, which sorts descending and turns a,b,c into c,b,a.
    const Case cases[] = {
        // The list: the change, then "Count".
        {"list Add", none, [](Observed& o) { o.list.Add("a"); }, {"Add[a]", "Count"}, "list: a | dictionary: "},
        {"list Insert reports no position", abc, [](Observed& o) { o.list.Insert(0, "z"); }, {"Add[z]", "Count"},
         "list: z,a,b,c | dictionary: "},
        {"list AddRange is one change", none, [](Observed& o) { o.list.AddRange({"a", "b", "c"}); },
         {"Add[a,b,c]", "Count"}, "list: a,b,c | dictionary: "},
        {"list AddRange of nothing", abc, [](Observed& o) { o.list.AddRange(std::vector<std::string>()); }, {},
         "list: a,b,c | dictionary: "},
        {"list Remove found", abc, [](Observed& o) { EXPECT_TRUE(o.list.Remove("b")); }, {"Remove[b]", "Count"},
         "list: a,c | dictionary: "},
        {"list Remove missing", abc, [](Observed& o) { EXPECT_FALSE(o.list.Remove("x")); }, {},
         "list: a,b,c | dictionary: "},
        {"list RemoveAt", abc, [](Observed& o) { o.list.RemoveAt(2); }, {"Remove[c]", "Count"}, "list: a,b | dictionary: "},
        {"list RemoveRange", abc, [](Observed& o) { o.list.RemoveRange(0, 2); }, {"Remove[a,b]", "Count"},
         "list: c | dictionary: "},
        {"list Set", abc, [](Observed& o) { o.list.Set(1, "z"); }, {"Replace[z|b]", "Count"}, "list: a,z,c | dictionary: "},
        {"list Clear", abc, [](Observed& o) { o.list.Clear(); }, {"Reset", "Count"}, "list:  | dictionary: "},
        {"list Clear when empty", none, [](Observed& o) { o.list.Clear(); }, {"Reset", "Count"}, "list:  | dictionary: "},
        {"list Sort", [](Observed& o) { o.list.AddRange({"c", "a", "b"}); }, [](Observed& o) { o.list.Sort(); },
         {"Move[a,b,c]", "Count"}, "list: a,b,c | dictionary: "},
        {"list Sort by a comparison", abc,
         [](Observed& o) { o.list.Sort([](const std::string& x, const std::string& y) { return y.compare(x); }); },
         {"Move[c,b,a]", "Count"}, "list: c,b,a | dictionary: "},
        {"list NotifyCollectionReset", abc, [](Observed& o) { o.list.NotifyCollectionReset(); }, {"Reset", "Count"},
         "list: a,b,c | dictionary: "},
        // The dictionary: four property names, then the change.
        {"dictionary Add", none, [](Observed& o) { o.dictionary.Add("a", 1); }, AfterNames("Add[a=1]"),
         "list:  | dictionary: a=1"},
        {"dictionary Set of a new key", oneTwo, [](Observed& o) { o.dictionary.Set("c", 3); }, AfterNames("Add[c=3]"),
         "list:  | dictionary: a=1,b=2,c=3"},
        {"dictionary Set to an equal value", oneTwo, [](Observed& o) { o.dictionary.Set("a", 1); }, {},
         "list:  | dictionary: a=1,b=2"},
        {"dictionary Set to another value keeps the place", oneTwo, [](Observed& o) { o.dictionary.Set("a", 5); },
         AfterNames("Replace[a=5|a=1]"), "list:  | dictionary: a=5,b=2"},
        {"dictionary Remove", oneTwo, [](Observed& o) { EXPECT_TRUE(o.dictionary.Remove("a")); },
         AfterNames("Remove[a=1]"), "list:  | dictionary: b=2"},
        {"dictionary Remove of a pair goes by its key", oneTwo,
         [](Observed& o) { EXPECT_TRUE(o.dictionary.Remove(Entry{"b", 99})); }, AfterNames("Remove[b=2]"),
         "list:  | dictionary: a=1"},
        {"dictionary Remove missing", oneTwo, [](Observed& o) { EXPECT_FALSE(o.dictionary.Remove("x")); }, {},
         "list:  | dictionary: a=1,b=2"},
        {"dictionary removed and added again goes last", oneTwo,
         [](Observed& o) {
             // A key loses its place once removed, unlike with Set: a=1,b=2 becomes b=2 and then
             // b=2,a=7. The two calls are not merged, so the journal holds two full groups of
             // five.
             o.dictionary.Remove("a");
             o.dictionary.Add("a", 7);
         },
         {"Count", "Item[]", "Keys", "Values", "Remove[a=1]", "Count", "Item[]", "Keys", "Values", "Add[a=7]"},
         "list:  | dictionary: b=2,a=7"},
        {"dictionary Clear", oneTwo, [](Observed& o) { o.dictionary.Clear(); }, AfterNames("Reset"),
         "list:  | dictionary: "},
        {"dictionary Clear when empty", none, [](Observed& o) { o.dictionary.Clear(); }, {}, "list:  | dictionary: "},
        {"dictionary AddRange into entries", oneTwo,
         [](Observed& o) { o.dictionary.AddRange({Entry{"d", 4}, Entry{"c", 3}}); }, AfterNames("Add[d=4,c=3]"),
         "list:  | dictionary: a=1,b=2,d=4,c=3"},
        {"dictionary AddRange into nothing", none,
         [](Observed& o) { o.dictionary.AddRange({Entry{"d", 4}, Entry{"c", 3}}); }, AfterNames("Add[d=4,c=3]"),
         "list:  | dictionary: d=4,c=3"},
        {"dictionary AddRange of nothing", oneTwo, [](Observed& o) { o.dictionary.AddRange(std::vector<Entry>()); }, {},
         "list:  | dictionary: a=1,b=2"},
    };
    for (const Case& c : cases) {
        // A fresh pair of collections for each case keeps one operation's contents and
        // subscriptions out of the next.
        Observed observed;
        c.setUp(observed);
        // Drops what setUp raised, so the journal holds only the notifications of act.
        observed.journal.clear();
        // Linked after setUp for the same reason: the count then covers act alone.
        const auto changes = testsupport::ChangeCounter::Link(observed.dictionary);
        c.act(observed);
        EXPECT_EQ(observed.journal, c.journal) << c.operation;
        EXPECT_EQ(observed.State(), c.state) << c.operation;
        // The dictionary reports a change (ChangeSource.h) exactly when it raises anything.
        if (std::string_view(c.operation).starts_with("dictionary")) {
            // Checks both directions: a silent operation such as Set to an equal value must leave
            // the count at zero, and one that raises events must move it.
            EXPECT_EQ(changes->count > 0, !c.journal.empty()) << c.operation;
        }
    }
}

// A rejected addition has to be all or nothing. The range cases put the new key "c" before the
// offending one, so an implementation that inserted while checking would leave "c" behind and be
// caught.
TEST(ObservableCollection, DuplicateKeysChangeNothing) {
    const std::string duplicate = "An item with the same key has already been added.";
    struct Case {
        const char* what;
        std::function<void(Dictionary&)> act;
    };
    const Case cases[] = {
        {"Add of a present key", [](Dictionary& d) { d.Add("a", 9); }},
        {"AddRange with a present key", [](Dictionary& d) { d.AddRange({Entry{"c", 3}, Entry{"a", 9}}); }},
        {"AddRange with a key twice", [](Dictionary& d) { d.AddRange({Entry{"c", 3}, Entry{"d", 4}, Entry{"c", 5}}); }},
    };
    for (const Case& c : cases) {
        Observed observed;
        observed.dictionary.AddRange({Entry{"a", 1}, Entry{"b", 2}});
        observed.journal.clear();
        try {
            c.act(observed.dictionary);
            // Reached only when act returns normally. ADD_FAILURE records the failure without
            // leaving the loop, so the state checks below and the remaining cases still run.
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const engine::ArgumentError& error) {
            EXPECT_EQ(error.what(), duplicate) << c.what;
        }
        EXPECT_TRUE(observed.journal.empty()) << c.what;
        EXPECT_EQ(observed.State(), "list:  | dictionary: a=1,b=2") << c.what;
        // State() walks the entries, whereas this asks the key lookup, so a key left in just one
        // of the two is noticed.
        EXPECT_FALSE(observed.dictionary.ContainsKey("c")) << c.what;
    }

    // With no entries to collide with, the clash lies wholly inside the range: "x" comes twice,
    // and even the first one must not stay.
    Dictionary empty;
    EXPECT_THROW(empty.AddRange({Entry{"x", 1}, Entry{"x", 2}}), engine::ArgumentError);
    EXPECT_EQ(empty.Count(), 0u);
}

// SetNotifying(false) holds back the collection change only. The expected journal is the list's
// Count followed by the dictionary's four names, with no "Add[...]" entry.
TEST(ObservableCollection, NotNotifyingStillRaisesPropertyNames) {
    Observed observed;
    observed.list.SetNotifying(false);
    observed.dictionary.SetNotifying(false);
    observed.list.Add("a");
    observed.dictionary.Add("a", 1);
    EXPECT_EQ(observed.journal, (std::vector<std::string>{"Count", "Count", "Item[]", "Keys", "Values"}));
}

// A handler may change the collection again; the other observers of the outer change still get
// its own items, and the outer change's remaining notifications follow.
TEST(ObservableCollection, HandlersMayChangeTheCollectionAgain) {
    Dictionary dictionary;
    std::vector<std::string> heard;
    dictionary.SubscribeCollectionChanged([&](engine::Object&, const NotifyCollectionChangedEventArgs& e) {
        heard.push_back(Describe<Entry>(e));
        if (e.GetAction() == NotifyCollectionChangedAction::Add && dictionary.ContainsKey("a")) {
            // Each new filler raises its own Add while "a" is still present, so this handler is
            // entered again and moves on to the next filler. The nesting ends because Set to an
            // equal value raises nothing: the innermost call finds all 40 in place and goes on to
            // remove "a".
            for (int i = 0; i < 40; ++i) dictionary.Set("filler" + std::to_string(i), i);
            dictionary.Remove("a");
        }
    });
    dictionary.SubscribeCollectionChanged([&](engine::Object&, const NotifyCollectionChangedEventArgs& e) {
        // Keeps only additions of a single item, so the nested Remove of "a" is not recorded by
        // this observer.
        if (e.GetAction() != NotifyCollectionChangedAction::Add || e.NewItems().Count() != 1) return;
        heard.push_back("second " + Describe<Entry>(e));
    });
    dictionary.Add("a", 1);
    // front() and back() need a non-empty vector, hence the fatal assertion first.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front(), "Add[a=1]");
    // The first handler completes all its nested changes before the second one gets the outer
    // event, so the outer Add arrives last. It must still carry a=1, although that entry has been
    // removed by then and 40 others were added.
    EXPECT_EQ(heard.back(), "second Add[a=1]");
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    // Only the fillers remain, each once, although the nested calls set them many times over.
    EXPECT_EQ(dictionary.Count(), 40u);

    List list;
    std::vector<std::string> listHeard;
    list.SubscribeCollectionChanged([&](engine::Object&, const NotifyCollectionChangedEventArgs& e) {
        // Grows the list by 50 items while the Move is still being delivered. The Add this raises
        // is ignored here, so the handler does not recurse.
        if (e.GetAction() == NotifyCollectionChangedAction::Move) list.AddRange(std::vector<std::string>(50, "x"));
    });
    list.SubscribeCollectionChanged(
        [&](engine::Object&, const NotifyCollectionChangedEventArgs& e) { listHeard.push_back(Describe<std::string>(e)); });
    list.AddRange({"b", "a"});
    list.Sort();
    // The nested Add of 50 items is heard first and the Move last; it must list just a and b, not
    // the list as it has become.
    EXPECT_EQ(listHeard.back(), "Move[a,b]") << "the second observer sees the order the sort made";
}

// Punches holes all over the dictionary, then checks that iteration, lookup and positional access
// agree. Removing the 100 even keys and the 50 odd keys below 100 leaves 101, 103, up to 199; key
// 0 then comes back at the end, making 51 entries.
TEST(ObservableCollection, ManyRemovalsKeepOrderAndLookups) {
    ObservableDictionary<int32_t, int32_t> dictionary;
    for (int32_t key = 0; key < 200; ++key) dictionary.Add(key, key * 10);
    for (int32_t key = 0; key < 200; key += 2) dictionary.Remove(key);
    for (int32_t key = 1; key < 100; key += 2) dictionary.Remove(key);
    // The value -1 differs from the 0 that key 0 held at first, so a leftover of the removed entry
    // would show.
    dictionary.Add(0, -1);
    std::vector<int32_t> keys(dictionary.Keys().begin(), dictionary.Keys().end());
    std::vector<int32_t> expected;
    for (int32_t key = 101; key < 200; key += 2) expected.push_back(key);
    expected.push_back(0);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(dictionary.Count(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const int32_t key = expected[i];
        const int32_t value = key == 0 ? -1 : key * 10;
        // Fatal on purpose, because the next line dereferences the pointer.
        ASSERT_NE(dictionary.Find(key), nullptr) << key;
        EXPECT_EQ(*dictionary.Find(key), value);
        EXPECT_EQ(dictionary.At(i), engine::Value(value)) << "the dynamic form walks the same order";
    }
    // The two lookups treat an absent key differently: Find returns null, Get throws.
    EXPECT_EQ(dictionary.Find(2), nullptr);
    EXPECT_THROW(dictionary.Get(2), engine::ArgumentError);
}

TEST(ObservableCollection, DynamicFormsForBindings) {
    List list;
    list.AddRange({"a", "b"});
    EXPECT_EQ(list.At(1), engine::Value("b"));
    // The list has two items, so index 2 is the first one out of range.
    EXPECT_THROW(list.At(2), engine::ArgumentError);
    EXPECT_EQ(list.GetPropertyValue("Count"), engine::Value(int32_t{2}));
    // The second argument is a count: two items from position 1 would need a third item.
    EXPECT_THROW(list.RemoveRange(1, 2), engine::ArgumentError);
    EXPECT_THROW(list.Insert(3, "c"), engine::ArgumentError);

    Shelf shelf;
    shelf.Books()->Add("atlas");
    const engine::Value books = shelf.GetPropertyValue("Books");
    ASSERT_EQ(books.Kind(), engine::ValueKind::Collection);
    // The value holds a pointer to the collection, which the next check confirms by address: the
    // binding sees the shelf's own list, not a copy.
    engine::Collection* collection = books.As<engine::Collection*>();
    ASSERT_EQ(collection, shelf.Books());
    EXPECT_EQ(collection->At(0), engine::Value("atlas"));
    // Casts sideways from engine::Collection to the notification interface, which works only
    // because the object behind the pointer implements both.
    auto* notifier = dynamic_cast<Vantor::INotifyCollectionChanged*>(collection);
    ASSERT_NE(notifier, nullptr) << "a binding that knows no item type still subscribes";

    std::vector<engine::Value> seen;
    // Subscribed after "a" and "b" were added, so seen collects just "c" and "d".
    list.SubscribeCollectionChanged([&](engine::Object&, const NotifyCollectionChangedEventArgs& e) {
        for (size_t i = 0; i < e.NewItems().Count(); ++i) seen.push_back(e.NewItems().At(i));
        // Asking for the wrong item type has to throw and not reinterpret the strings as integers.
        EXPECT_THROW(e.NewItems().As<int>(), engine::InvalidCastError);
    });
    list.AddRange({"c", "d"});
    EXPECT_EQ(seen, (std::vector<engine::Value>{engine::Value("c"), engine::Value("d")}));
}

// Each constructor form accepts only certain actions: an action alone must be Reset, old and new
// items together must be Replace, and Move needs a ChangedItems, not a single item.
TEST(ObservableCollection, EventArgumentsCheckTheirAction) {
    using Action = NotifyCollectionChangedAction;
    const int item = 1;
    const std::vector<int> items{1, 2};
    EXPECT_NO_THROW((void)NotifyCollectionChangedEventArgs(Action::Reset));
    EXPECT_NO_THROW(NotifyCollectionChangedEventArgs(Action::Remove, item));
    EXPECT_NO_THROW(NotifyCollectionChangedEventArgs(Action::Move, Vantor::ChangedItems(items)));
    EXPECT_NO_THROW(NotifyCollectionChangedEventArgs(Action::Replace, item, item));
    // Turns the outcome into text so that one comparison covers both whether it threw and what it
    // said. Exceptions of other types pass through and fail the test.
    auto message = [](auto make) -> std::string {
        try {
            make();
        } catch (const engine::ArgumentError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { (void)NotifyCollectionChangedEventArgs(Action::Add); }), "Only support Reset");
    EXPECT_EQ(message([&] { NotifyCollectionChangedEventArgs(Action::Move, item); }), "Unhandled action Move");
    // Replace has to name both the new and the old items; a single set of items is refused even
    // when it holds several.
    EXPECT_EQ(message([&] { NotifyCollectionChangedEventArgs(Action::Replace, Vantor::ChangedItems(items)); }),
              "Unhandled action Replace");
    EXPECT_EQ(message([&] { NotifyCollectionChangedEventArgs(Action::Add, item, item); }), "Only support Replace action");
}

TEST(ObservableCollection, UnobservedChangesAllocateNothing) {
    ObservableDictionary<int32_t, int32_t> dictionary;
    ObservableDictionary<std::string, int32_t> byName;  // keys too long to live inside a string
    std::vector<std::string> names;
    ObservableList<int32_t> list;
    for (int32_t key = 0; key < 100; ++key) {
        dictionary.Add(key, 0);
        // The keys are built and kept before counting starts, so the measured loop passes existing
        // strings and makes none of its own.
        names.push_back("a section title longer than any short-string buffer #" + std::to_string(key));
        byName.Add(names.back(), 0);
        list.Add(0);
    }
    // Created after the collections are filled, as inserting may allocate; only the changes to
    // existing entries below are counted.
    const testsupport::AllocationCounter counter;
    // Starts at 1 because every entry was filled with 0. Each Set thus writes a value that differs
    // from the present one and cannot take the silent path for equal values.
    for (int32_t round = 1; round <= 10; ++round) {
        for (int32_t key = 0; key < 100; ++key) {
            dictionary.Set(key, round);
            byName.Set(names[static_cast<size_t>(key)], round);
            list.Set(static_cast<size_t>(key), round);
        }
        list.NotifyCollectionMove();
    }
    EXPECT_EQ(counter.Count(), 0u);
    // The last round wrote 10, which shows that the counted loop really changed the entries.
    EXPECT_EQ(dictionary.Get(99), 10);
    EXPECT_EQ(byName.Get(names[5]), 10);
}

}  // namespace
