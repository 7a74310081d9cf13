/*
 * Pins how reflected objects turn into JSON and BSON and back. The small classes in jsontest list
 * their members in Describe, and JsonExtension walks those tables in both directions. SampleBook
 * and kSampleJson are two forms of the same book, so several tests compare against that one text
 * instead of member by member. Other tests cover filling an object in place, input that must end
 * in a DecodeError, objects that cannot be written, and type names, which depend on the static
 * AllowedTypes list and so must be allowed before reading and forgotten afterwards.
 */
#include "framework/json/JsonExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/DateTime.h"
#include "engine/time/ScopedWallClock.h"
#include "engine/time/TimeSpan.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/binding/ObservableList.h"
#include "framework/json/AllowedTypes.h"

namespace jsontest {

// The gap before 5 separates a value from its position, and leaves numbers such as 3 that have no
// name.
enum class Cover { Soft = 0, Hard = 1, Golden = 5 };
ENGINE_ENUM(Cover, Soft, Hard, Golden)

class JsonPage : public engine::Object {
    ENGINE_OBJECT(JsonPage, engine::Object)
public:
    int number = 0;
    // Null and the empty string are different values here, and both forms must survive a round
    // trip.
    std::optional<std::string> note;

private:
    static void Describe(engine::TypeBuilder<JsonPage>& t) {
        t.Field("number", &JsonPage::number);
        t.Field("note", &JsonPage::note);
    }
};
ENGINE_REGISTER(JsonPage)

class JsonFoldout : public JsonPage {
    ENGINE_OBJECT(JsonFoldout, JsonPage)
public:
    // Differs from the 3 and 4 the tests assign, so a member that was not read shows up as 2.
    int folds = 2;

private:
    // Only the added member is listed; the base's number and note come before it in the written
    // text.
    static void Describe(engine::TypeBuilder<JsonFoldout>& t) { t.Field("folds", &JsonFoldout::folds); }
};
ENGINE_REGISTER(JsonFoldout)

// One member of every kind the shipped data and the saves use.
class JsonBook : public engine::Object {
    ENGINE_OBJECT(JsonBook, engine::Object)
public:
    std::optional<std::string> title;
    int64_t gold = 0;
    float proficiency = 0;
    Cover cover = Cover::Soft;
    engine::DateTime started;
    engine::TimeSpan length;
    engine::List<std::string> tags;
    engine::Dictionary<int32_t, std::shared_ptr<JsonPage>> pages;
    engine::Dictionary<std::string, int32_t> marks;
    std::shared_ptr<JsonPage> front = std::make_shared<JsonPage>();
    std::unique_ptr<engine::List<int32_t>> extras;  // absent until the JSON names it
    int secret = 0;                                 // never in the JSON form

private:
    // The order of these calls is the order of the members in the JSON, so moving one changes
    // kSampleJson too.
    static void Describe(engine::TypeBuilder<JsonBook>& t) {
        t.Field("Title", &JsonBook::title);
        t.Field("Gold", &JsonBook::gold);
        t.Field("Proficiency", &JsonBook::proficiency);
        t.Field("Cover", &JsonBook::cover);
        t.Field("Started", &JsonBook::started);
        t.Field("Length", &JsonBook::length);
        t.Field("Tags", &JsonBook::tags);
        t.Field("Pages", &JsonBook::pages);
        t.Field("Marks", &JsonBook::marks);
        t.Field("Front", &JsonBook::front);
        t.Field("Extras", &JsonBook::extras);
        // Computed by a getter with nothing to write to: it appears in the output, and a "Shout"
        // in the input is passed over.
        t.Property("Shout", [](const JsonBook& b) { return b.title.value_or("") + "!"; });
        t.Field("Secret", &JsonBook::secret).Meta("json", false);
    }
};
ENGINE_REGISTER(JsonBook)

class JsonShelf : public engine::Object {
    ENGINE_OBJECT(JsonShelf, engine::Object)
public:
    // Declared as the base but made as the derived class, which is the case where a type name is
    // needed to restore the object.
    std::shared_ptr<JsonPage> page = std::make_shared<JsonFoldout>();

private:
    static void Describe(engine::TypeBuilder<JsonShelf>& t) { t.Field("Page", &JsonShelf::page); }
};
ENGINE_REGISTER(JsonShelf)

// The client-side form: the observable collections take part like the plain ones.
class JsonObservedBook : public engine::Object {
    ENGINE_OBJECT(JsonObservedBook, engine::Object)
public:
    Vantor::ObservableList<std::string> tags;
    Vantor::ObservableDictionary<int32_t, std::shared_ptr<JsonPage>> pages;

private:
    static void Describe(engine::TypeBuilder<JsonObservedBook>& t) {
        t.Field("Tags", &JsonObservedBook::tags);
        t.Field("Pages", &JsonObservedBook::pages);
    }
};
ENGINE_REGISTER(JsonObservedBook)

// Refers to itself, which no JSON form can hold.
class JsonLoop : public engine::Object {
    ENGINE_OBJECT(JsonLoop, engine::Object)
public:
    engine::Ref<JsonLoop> next;

private:
    static void Describe(engine::TypeBuilder<JsonLoop>& t) { t.Field("Next", &JsonLoop::next); }
};
ENGINE_REGISTER(JsonLoop)

}  // namespace jsontest

namespace {

using namespace jsontest;
using Vantor::JsonEnums;
using Vantor::JsonExtension;
using Vantor::JsonFormatting;

// Picks values that expose a lossy conversion; kSampleJson must be changed together with them.
std::unique_ptr<JsonBook> SampleBook() {
    auto book = std::make_unique<JsonBook>();
    book->title = "Stars";
    // Above the 32-bit range, so a narrowed integer would show.
    book->gold = 5'000'000'000;
    // Has no exact binary form; written through a double without care it would come out as
    // 0.10000000149011612 instead of 0.1.
    book->proficiency = 0.1f;
    book->cover = Cover::Golden;
    book->started = engine::DateTime(2024, 3, 5, 10, 0, 0);
    book->length = engine::TimeSpan(1, 30, 0);
    book->tags.Add("night");
    // Key 7 goes in before key 2 so that the expected text proves insertion order rather than
    // sorted order.
    book->pages.AddNewItem(engine::Value(7)).As<JsonPage*>()->number = 70;
    book->pages.AddNewItem(engine::Value(2)).As<JsonPage*>()->note = "";
    book->marks.Set("Travel", -1);
    book->front->number = 1;
    // Non-zero, so that a leak into the JSON, or a copy by Clone, can be told from the default 0.
    book->secret = 9;
    return book;
}

constexpr const char* kSampleJson =
    R"({"Title":"Stars","Gold":5000000000,"Proficiency":0.1,"Cover":5,"Started":"2024-03-05T10:00:00",)"
    R"("Length":"01:30:00","Tags":["night"],"Pages":{"7":{"number":70,"note":null},"2":{"number":0,"note":""}},)"
    R"("Marks":{"Travel":-1},"Front":{"number":1,"note":null},"Extras":null,"Shout":"Stars!"})";

TEST(JsonExtension, WritesMembersInTableOrderWithNumbersForEnumerations) {
    EXPECT_EQ(JsonExtension::ToJson(*SampleBook()), kSampleJson);
}

TEST(JsonExtension, NamesForEnumerationsAndIndentationOnRequest) {
    const std::string text = JsonExtension::ToJson(*SampleBook(), JsonFormatting::Indented, JsonEnums::Names);
    // The line breaks and two spaces are part of the search, so this checks the indentation along
    // with the name.
    EXPECT_NE(text.find("\n  \"Cover\": \"Golden\",\n"), std::string::npos) << text;
    // A value without a name stays a number.
    JsonBook odd;
    // An enumeration may hold a number outside its named values; 3 lies between Hard and Golden.
    odd.cover = static_cast<Cover>(3);
    EXPECT_NE(JsonExtension::ToJson(odd, JsonFormatting::None, JsonEnums::Names).find("\"Cover\":3,"), std::string::npos);
}

TEST(JsonExtension, ReadsBackWhatItWrote) {
    const auto book = JsonExtension::FromJson<JsonBook>(kSampleJson);
    // Writing the read object again compares the whole book at once, including the order of the
    // page keys.
    EXPECT_EQ(JsonExtension::ToJson(*book), kSampleJson);
    EXPECT_EQ(book->pages.Get(2)->note, std::optional<std::string>(""));  // empty, not null
    EXPECT_EQ(book->pages.Get(7)->note, std::nullopt);
    // The text has no Secret, so the member keeps its default rather than the sample's 9.
    EXPECT_EQ(book->secret, 0);
    // Enumerations are read as names or numbers whatever was written.
    EXPECT_EQ(JsonExtension::FromJson<JsonBook>(R"({"Cover":"Hard"})")->cover, Cover::Hard);
    EXPECT_EQ(JsonExtension::FromJson<JsonBook>(R"({"Cover":1})")->cover, Cover::Hard);
}

TEST(JsonExtension, MissingMembersKeepTheirDefaultsAndAbsentListsStayAbsent) {
    // Unknown members are skipped even when they hold a nested object, and the getter-only Shout
    // is accepted without effect.
    const auto sparse = JsonExtension::FromJson<JsonBook>(R"({"Gold":3,"Unknown":{"x":1},"Shout":"ignored"})");
    EXPECT_EQ(sparse->gold, 3);
    EXPECT_EQ(sparse->title, std::nullopt);
    EXPECT_EQ(sparse->extras, nullptr);
    // The page comes from the JsonBook constructor, not from the JSON.
    EXPECT_NE(sparse->front, nullptr);

    // An empty array is enough to create the absent list: present and empty is distinct from null.
    const auto present = JsonExtension::FromJson<JsonBook>(R"({"Extras":[],"Front":null})");
    ASSERT_NE(present->extras, nullptr);
    EXPECT_EQ(present->extras->Count(), 0u);
    EXPECT_NE(present->front, nullptr);  // a null member leaves the owned part in place
}

TEST(JsonExtension, ObservableCollectionsReadAndWriteLikePlainOnes) {
    constexpr const char* json = R"({"Tags":["a","b"],"Pages":{"3":{"number":30,"note":"n"}}})";
    JsonObservedBook book;
    int changes = 0;
    // Counts the dictionary's own notifications, to show that reading goes through the observable
    // interface.
    book.pages.SubscribeCollectionChanged(
        [&](engine::Object&, const Vantor::NotifyCollectionChangedEventArgs&) { ++changes; });
    JsonExtension::PopulateFromJson(book, json);
    EXPECT_EQ(book.tags.Count(), 2u);
    EXPECT_EQ(book.pages.Get(3)->number, 30);
    // One page gives one notification; filling that page's number and note adds none.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(JsonExtension::ToJson(book), json);
}

TEST(JsonExtension, PopulateFillsInPlace) {
    JsonBook book;
    book.marks.Set("Work", 4);
    book.tags.Add("old");
    // Kept to prove by address that the existing page is filled, since other holders of the
    // pointer would otherwise see stale data.
    JsonPage* front = book.front.get();
    JsonExtension::PopulateFromJson(book, R"({"Marks":{"Travel":2},"Tags":["new"],"Front":{"number":8}})");
    EXPECT_EQ(book.marks.Get("Work"), 4);  // dictionaries take each member by key
    EXPECT_EQ(book.marks.Get("Travel"), 2);
    EXPECT_EQ(book.tags, (engine::List<std::string>{"new"}));  // lists are replaced
    EXPECT_EQ(book.front.get(), front);
    EXPECT_EQ(front->number, 8);
}

TEST(JsonExtension, CloneCopiesDictionariesDeeply) {
    const auto book = SampleBook();
    const auto copy = JsonExtension::Clone(*book);
    ASSERT_EQ(copy->pages.Count(), 2u);
    // Compares pointers: a shared page would let a change in the copy reach the original, which
    // the lines below also try.
    EXPECT_NE(copy->pages.Get(7), book->pages.Get(7));
    EXPECT_EQ(copy->pages.Get(7)->number, 70);
    copy->pages.Get(7)->number = 1;
    EXPECT_EQ(book->pages.Get(7)->number, 70);
    EXPECT_EQ(copy->secret, 0);  // not in the JSON form, so not copied
}

TEST(JsonExtension, DateTimesKeepTheirKind) {
    // Fixes the local offset at eight hours for this scope, so the "+08:00" expected below does
    // not depend on the machine's time zone.
    const engine::ScopedWallClock clock(engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                                        engine::TimeSpan(8, 0, 0));
    struct Case {
        engine::DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {engine::DateTime(), "0001-01-01T00:00:00"},
        {engine::DateTime(2024, 3, 5, 10, 0, 0, 250), "2024-03-05T10:00:00.25"},
        {engine::DateTime(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc), "2024-03-05T10:00:00Z"},
        {engine::DateTime(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Local), "2024-03-05T10:00:00+08:00"},
    };
    for (const Case& c : cases) {
        JsonBook book;
        // Started is the only member that varies, so the search for its quoted text is enough; 250
        // milliseconds are expected as ".25", without the trailing zero.
        book.started = c.value;
        const std::string json = JsonExtension::ToJson(book);
        EXPECT_NE(json.find(std::string("\"Started\":\"") + c.text + "\""), std::string::npos) << json;
        const auto back = JsonExtension::FromJson<JsonBook>(json);
        EXPECT_EQ(back->started.Ticks(), c.value.Ticks()) << c.text;
        // Ticks alone would not notice a lost kind: 10:00 UTC and 10:00 unspecified have the same
        // ticks.
        EXPECT_EQ(back->started.Kind(), c.value.Kind()) << c.text;
    }
}

TEST(JsonExtension, InputThatDoesNotFitTheTypesIsADecodeErrorNamingThePlace) {
    struct Case {
        const char* json;
        // The expected start of the error text, with the path to the bad value, such as
        // Pages.7.number. Left empty where only the type of the error matters.
        const char* message;
    };
    const Case cases[] = {
        {R"({"Gold":"many"})", "JSON Gold: cannot convert"},
        {R"({"Gold":1.5})", "JSON Gold: cannot convert"},
        {R"({"Cover":"Paper"})", "JSON Cover: cannot convert"},
        {R"({"Cover":4294967297})", "JSON Cover: cannot convert"},  // would wrap to Hard
        {R"({"Started":"yesterday"})", "JSON Started: \"yesterday\" is not a date-time"},
        {R"({"Length":"long"})", "JSON Length: \"long\" is not a time span"},
        {R"({"Pages":{"seven":{}}})", "JSON Pages.seven: the key \"seven\" is not a number"},
        {R"({"Pages":{"7":{"number":"x"}}})", "JSON Pages.7.number: cannot convert"},
        {R"({"Pages":{"7":null}})", "JSON Pages.7: a dictionary of objects holds no null items"},
        {R"({"Tags":{"a":1}})", "JSON Tags: expected an array for a list, found object"},
        {R"({"Tags":[1]})", "JSON Tags.0: cannot convert"},
        {R"({"Front":[1]})", "JSON Front: expected an object for JsonPage, found array"},
        {R"([1,2])", "JSON root: expected an object for JsonBook, found array"},
        {R"({"Gold":)", ""},
        {"", ""},
    };
    // Reaching the line after the call counts as a failure, and an exception of another type
    // leaves the try block and fails the test as well.
    for (const Case& c : cases) {
        try {
            JsonExtension::FromJson<JsonBook>(c.json);
            ADD_FAILURE() << c.json;
        } catch (const engine::DecodeError& error) {
            // rfind with position 0 can match only at the start, so this is a prefix test; an
            // empty message matches whatever the text is.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.json << " -> " << error.what();
        }
    }
}

TEST(JsonExtension, NestingIsBounded) {
    std::string deep;
    // A parser that recursed once per bracket without a limit could run out of stack here instead
    // of throwing.
    for (int i = 0; i < 100000; ++i) deep += "[";
    EXPECT_THROW(JsonExtension::FromJson(deep), engine::DecodeError);

    JsonLoop loop;
    // Following next leads back to the same object without end, so writing must stop at a depth
    // limit or on noticing the cycle.
    loop.next = &loop;
    // An ArgumentError, not a DecodeError: the object handed in is at fault, not some text being
    // read.
    EXPECT_THROW(JsonExtension::ToJson(loop), engine::ArgumentError);
}

TEST(JsonExtension, AByteOrderMarkIsSkipped) {
    // The brace is not a hex digit, so it ends the escape before it and the mark stays three bytes
    // long.
    EXPECT_EQ(JsonExtension::FromJson<JsonBook>("\xEF\xBB\xBF{\"Gold\":2}")->gold, 2);
}

TEST(JsonExtension, BsonRoundTripsObjectsListsAndDictionaries) {
    const auto book = SampleBook();
    // Takes a pointer, so that null can stand for no object; that case is checked at the end of
    // this test.
    const std::vector<uint8_t> bytes = JsonExtension::ToBson(book.get());
    EXPECT_EQ(JsonExtension::ToJson(*JsonExtension::FromBson<JsonBook>(bytes)), kSampleJson);
    // Here the class is chosen at run time from a type descriptor, and the result comes back
    // without its static type.
    const auto untyped = JsonExtension::FromBson(bytes, JsonBook::StaticType());
    EXPECT_EQ(&untyped->GetType(), &JsonBook::StaticType());

    // A list is a document keyed by position.
    const engine::List<std::string> list{"a", "b"};
    const std::vector<uint8_t> listBytes = JsonExtension::ToBson(&list);
    // Decoded without the engine's types to show the raw layout: element 0 is stored under the key
    // "0".
    EXPECT_EQ(Vantor::JsonNode::from_bson(listBytes).dump(), R"({"0":"a","1":"b"})");
    EXPECT_EQ(*JsonExtension::FromBsonCollection<engine::List<std::string>>(listBytes), list);

    engine::Dictionary<int32_t, std::string> dictionary;
    dictionary.Set(3, "c");
    // The int32_t key 3 has to travel as text, since BSON names are strings, and is turned back
    // into a number on reading.
    const auto dictionaryBack =
        JsonExtension::FromBsonDictionary<engine::Dictionary<int32_t, std::string>>(JsonExtension::ToBsonDictionary(dictionary));
    EXPECT_EQ(dictionaryBack->Get(3), "c");

    // Null writes no bytes and no bytes read as null, so an absent object survives the round trip
    // without an error.
    EXPECT_TRUE(JsonExtension::ToBson(nullptr).empty());
    EXPECT_EQ(JsonExtension::FromBson<JsonBook>({}), nullptr);
    EXPECT_EQ(JsonExtension::FromBson({}, JsonBook::StaticType()), nullptr);
}

TEST(JsonExtension, BadBsonIsADecodeError) {
    std::vector<uint8_t> bytes = JsonExtension::ToBson(SampleBook().get());
    // Three ways to break the length field: too few bytes to hold its four, a valid length with
    // half the data gone, and a length of all ones, which is -1 as a signed number.
    const std::vector<std::vector<uint8_t>> inputs = {
        {1, 2, 3},
        std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)),
        std::vector<uint8_t>(64, 0xff),
    };
    for (const auto& input : inputs) EXPECT_THROW(JsonExtension::FromBson<JsonBook>(input), engine::DecodeError);

    // Documents inside documents, each claiming to run to the end: refused before the parser's
    // own recursion goes deep.
    const int levels = 5000;
    std::vector<uint8_t> nested;
    for (int i = 0; i < levels; ++i) {
        // A level adds seven bytes: four of length, one of type and two for the name "a" with its
        // zero. The innermost document takes five. With 5000 levels the first size is 5000 * 7 + 5
        // = 35005 and the last is 12, so they all point to the same end offset.
        const uint32_t size = static_cast<uint32_t>((levels - i) * 7 + 5);
        // BSON lengths are little-endian, so the low byte goes first whatever the byte order of
        // the machine.
        nested.insert(nested.end(), {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)});
        // Type 0x03 marks an embedded document, so the next pass of the loop writes the value of
        // this element.
        nested.insert(nested.end(), {0x03, 'a', 0});
    }
    // The smallest valid document: its length, 5, and the closing zero.
    nested.insert(nested.end(), {5, 0, 0, 0, 0});
    // One closing zero for each of the documents opened in the loop.
    nested.insert(nested.end(), static_cast<size_t>(levels), 0);
    EXPECT_THROW(JsonExtension::FromBson<JsonBook>(nested), engine::DecodeError);
}

TEST(JsonExtension, TypeNamesCreateOnlyAllowedClasses) {
    // Must come before the reads below: a type name is honoured only for classes on this list. The
    // list outlives the test, hence the Forget calls at the end.
    Vantor::AllowedTypes::Allow<JsonFoldout>();
    JsonShelf shelf;
    // The cast holds because a new JsonShelf makes its page as a JsonFoldout.
    static_cast<JsonFoldout&>(*shelf.page).folds = 4;
    const std::string json = JsonExtension::ToJsonWithTypeName(shelf);
    // Only Page carries a "$type", as its object is of another class than the member declares; the
    // shelf itself is exactly what was asked for.
    EXPECT_EQ(json, R"({"Page":{"$type":"JsonFoldout","number":0,"note":null,"folds":4}})");

    JsonFoldout foldout;
    foldout.folds = 3;
    // Naming JsonPage as the declared class makes the root differ from it, so the root gets a type
    // name; deduced from the argument, the two would be the same.
    const std::string root = JsonExtension::ToJsonWithTypeName<JsonPage>(foldout);
    EXPECT_EQ(root, R"({"$type":"JsonFoldout","number":0,"note":null,"folds":3})");
    const auto page = JsonExtension::FromJsonWithTypeName<JsonPage>(root);
    // Stops the test on a mismatch, because the static_cast below would be undefined on a plain
    // JsonPage.
    ASSERT_EQ(&page->GetType(), &JsonFoldout::StaticType());
    EXPECT_EQ(static_cast<JsonFoldout&>(*page).folds, 3);
    // Without a type name the declared class is made.
    EXPECT_EQ(&JsonExtension::FromJsonWithTypeName<JsonPage>("{}")->GetType(), &JsonPage::StaticType());
    // A nested member of the type already there is read in place.
    const auto read = JsonExtension::FromJsonWithTypeName<JsonShelf>(json);
    // The 4 must come from the JSON, since the page made by the constructor starts with 2.
    EXPECT_EQ(static_cast<JsonFoldout&>(*read->page).folds, 4);

    // The last entry is a type name that is not a string, which must be a decode error as well and
    // not a failed conversion of some other type.
    const char* refused[] = {
        R"({"$type":"JsonBook"})",               // registered, but not allowed
        R"({"$type":"Nowhere"})",                // unknown
        R"({"$type":7})",
    };
    for (const char* text : refused) {
        EXPECT_THROW(JsonExtension::FromJsonWithTypeName<JsonPage>(text), engine::DecodeError) << text;
    }
    // Known and not allowed, inside an object.
    EXPECT_THROW(JsonExtension::FromJsonWithTypeName<JsonShelf>(R"({"Page":{"$type":"JsonPage"}})"),
                 engine::DecodeError);
    // Allowed, but not a JsonPage.
    Vantor::AllowedTypes::Allow<JsonBook>();
    // Being on the list is not enough: the class must also derive from the one requested, or the
    // caller would hold a JsonBook as a JsonPage.
    EXPECT_THROW(JsonExtension::FromJsonWithTypeName<JsonPage>(R"({"$type":"JsonBook"})"), engine::DecodeError);
    // Takes back both permissions so that other tests in this process start without them.
    Vantor::AllowedTypes::Forget(JsonBook::StaticType());
    Vantor::AllowedTypes::Forget(JsonFoldout::StaticType());
}

TEST(JsonExtension, ValuesWithoutAJsonFormAreRefused) {
    // A Colour is passed directly as a Value, without a class around it, to reach the refusal for
    // a single value; like the loop above, it is an error of the caller.
    EXPECT_THROW(Vantor::ObjectJson::WriteValue(engine::Value(engine::Colour{}), {}), engine::ArgumentError);
}

}  // namespace
