/*
 * Checks how DataManager finds, decodes and caches assets, using a small book class described for
 * reflection. The fixture puts a JSON file in a temporary folder and reads it through a file
 * system that counts its calls, so a test can tell a cached answer from a fresh read. Load caches
 * under the key it is given, including the fact that an asset is missing, but not a failed decode;
 * PreLoad fills the same cache from an asset in memory. LoadFromResources and LoadData go past the
 * cache. Log lines are captured to check what is reported and how often.
 */
#include "framework/loading/DataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "framework/log/EngineLogger.h"
#include "framework/json/JsonExtension.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace datamanagertest {

// JSON gives the enumerator by the name listed in ENGINE_ENUM: "Golden" reads as Binding::Golden,
// and "Paper" makes the decode fail.
enum class Binding { Soft = 0, Hard = 1, Golden = 2 };
ENGINE_ENUM(Binding, Soft, Hard, Golden)

class DmBook : public engine::Object {
    ENGINE_OBJECT(DmBook, engine::Object)
public:
    std::optional<std::string> Title;
    Binding Cover = Binding::Soft;
    // The default is not zero, so a member the JSON leaves out can be told from one that was
    // reset.
    int32_t Pages = 7;
    // Null means that there is no list, which differs from an empty list.
    std::unique_ptr<engine::List<std::string>> Tags;

private:
    // The names given here are the keys looked for in the JSON. A key that is not described, such
    // as "Unknown" in the fixture's file, is passed over without a log line.
    static void Describe(engine::TypeBuilder<DmBook>& t) {
        t.Field("Title", &DmBook::Title);
        t.Field("Cover", &DmBook::Cover);
        t.Field("Pages", &DmBook::Pages);
        t.Field("Tags", &DmBook::Tags);
    }
};
ENGINE_REGISTER(DmBook)

class DmAtlas final : public DmBook {
    // Adds no members, so a mismatch with DmBook can come from the type alone.
    ENGINE_OBJECT(DmAtlas, DmBook)
};
ENGINE_REGISTER(DmAtlas)

}  // namespace datamanagertest

namespace {

using datamanagertest::Binding;
using datamanagertest::DmAtlas;
using datamanagertest::DmBook;
using Vantor::DataManager;
using Vantor::EngineLogger;

// Makes an asset in memory, with no file behind it, so a preload adds nothing to Reads(). The name
// is what a decode error cites in the log.
engine::Asset TextAsset(const std::string& name, std::string text) {
    return engine::Asset(name, {}, engine::AssetKind::Text, std::move(text));
}

// Members are built in the order they are declared: folder_ and files_ come before resources_,
// which takes both, and dm_ comes last because it holds the address of resources_. Destruction
// runs the other way, so the manager goes before what it points to.
class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() : resources_(files_, folder_ / "assets") {
        folder_.WriteFile("assets/Data/Books/Stars.json", R"({"Title": "Stars", "Cover": "Golden", "Unknown": 1})");
        // The level is static and so shared with other tests in the process, which is why the
        // destructor sets it again.
        EngineLogger::SetLogLevel(Vantor::LogLevel::Warn);
    }
    ~DataManagerTest() override { EngineLogger::SetLogLevel(Vantor::LogLevel::Error); }

    int Reads() const { return files_.Calls(engine::FileStep::Read); }

    testsupport::TempFolder folder_;
    testsupport::CapturingLogSink log_;
    testsupport::FaultyFileSystem files_;
    engine::Resources resources_;
    DataManager dm_{DataManager::FileFormat::Json, &resources_};
};

TEST_F(DataManagerTest, LoadsOnceUnderDataAndSharesTheObject) {
    const std::shared_ptr<DmBook> first = dm_.Load<DmBook>("Books/Stars");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Title, "Stars");
    EXPECT_EQ(first->Cover, Binding::Golden) << "enumerations are read by name";
    EXPECT_EQ(first->Pages, 7) << "a member the JSON leaves out keeps its default";
    EXPECT_EQ(first->Tags, nullptr) << "an absent list stays absent";

    // Shared pointers compare by address, so this asks for the very same object, not an equal one.
    EXPECT_EQ(dm_.Load<DmBook>("Books/Stars"), first);
    EXPECT_EQ(Reads(), 1);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(DataManagerTest, APreloadWinsAndAReplacementIsReported) {
    // The key is the one the fixture's file has, so without the preload this load would give
    // "Stars".
    dm_.PreLoad("Books/Stars", DmBook::StaticType(), TextAsset("Stars", R"({"Title": "From the bundle"})"));
    EXPECT_EQ(dm_.Load<DmBook>("Books/Stars")->Title, "From the bundle");
    EXPECT_EQ(Reads(), 0) << "the built-in asset is never read";
    EXPECT_EQ(log_.Count("Replace data"), 0u);

    dm_.PreLoad("Books/Stars", DmBook::StaticType(), TextAsset("Stars", R"({"Title": "Newer"})"));
    // A replacement is reported when the key already holds an entry, which the first preload did
    // not find.
    EXPECT_EQ(log_.Count("Replace data Books/Stars"), 1u);
    EXPECT_EQ(dm_.Load<DmBook>("Books/Stars")->Title, "Newer");
}

TEST_F(DataManagerTest, ATypeMismatchGivesNoneAndKeepsTheEntry) {
    const std::shared_ptr<DmBook> book = dm_.Load<DmBook>("Books/Stars");
    ASSERT_TRUE(book);
    // A derived class is another type too.
    EXPECT_EQ(dm_.Load<DmAtlas>("Books/Stars"), nullptr);
    EXPECT_EQ(log_.Count("Type not match, loaded=DmBook, expected=DmAtlas"), 1u);
    // The mismatch neither evicted the book nor read the file again.
    EXPECT_EQ(dm_.Load<DmBook>("Books/Stars"), book);
    EXPECT_EQ(Reads(), 1);

    dm_.PreLoad("Books/Atlas", DmAtlas::StaticType(), TextAsset("Atlas", "{}"));
    EXPECT_EQ(dm_.Load<DmBook>("Books/Atlas"), nullptr) << "a base class is another type";
    EXPECT_EQ(log_.Count("Type not match, loaded=DmAtlas, expected=DmBook"), 1u);
}

TEST_F(DataManagerTest, AMissingAssetIsReportedOnceAndNotLookedForAgain) {
    EXPECT_EQ(dm_.Load<DmBook>("Books/Moon"), nullptr);
    EXPECT_EQ(dm_.Load<DmBook>("Books/Moon"), nullptr);
    EXPECT_EQ(log_.Count("File Data/Books/Moon is not found."), 1u);
    // The miss is an entry of its own, so IsCached is true although Load gives null.
    EXPECT_TRUE(dm_.IsCached("Books/Moon"));

    folder_.WriteFile("assets/Data/Books/Moon.json", "{}");
    EXPECT_EQ(dm_.Load<DmBook>("Books/Moon"), nullptr) << "the cache remembers the miss";
    EXPECT_EQ(Reads(), 0);
}

TEST_F(DataManagerTest, AnAssetThatDoesNotDecodeIsReportedAndNotCached) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The three texts fail at different points: in the syntax, in the type of a value and in the
    // name of an enumerator.
    const Case cases[] = {
        {R"({"Title": "Sta)", "malformed JSON"},
        {R"({"Title": 5})", "a value that does not fit its member"},
        {R"({"Cover": "Paper"})", "an unknown enumerator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.Clear();
        folder_.WriteFile("assets/Data/Books/Broken.json", c.text);
        // The count runs on through the cases, and loading Books/Stars below adds a read in the
        // first one, so each case measures from its own start.
        const int reads = Reads();
        EXPECT_EQ(dm_.Load<DmBook>("Books/Broken"), nullptr);
        EXPECT_FALSE(dm_.IsCached("Books/Broken"));
        // Read again on the next load, but its error is logged once.
        EXPECT_EQ(dm_.Load<DmBook>("Books/Broken"), nullptr);
        EXPECT_EQ(Reads(), reads + 2);
        // All cases share dm_ and the path, yet each logs a line after the Clear. The check for an
        // error already logged therefore rests on more than the path.
        EXPECT_EQ(log_.Count("Data/Books/Broken"), 1u);

        // A bad preload leaves the cache as it was.
        dm_.PreLoad("Books/Stars", DmBook::StaticType(), TextAsset("Bundle/Stars", c.text));
        dm_.PreLoad("Books/Stars", DmBook::StaticType(), TextAsset("Bundle/Stars", c.text));
        EXPECT_EQ(log_.Count("Bundle/Stars"), 1u);
        // In the first case the bad preloads meet an empty slot and this load reads the file; in
        // the later cases they meet the cached book and must leave it in place.
        EXPECT_EQ(dm_.Load<DmBook>("Books/Stars")->Title, "Stars");
    }
    folder_.WriteFile("assets/Data/Books/Broken.json", R"({"Title": "Mended"})");
    EXPECT_EQ(dm_.Load<DmBook>("Books/Broken")->Title, "Mended") << "read again once it is fixed";
}

TEST_F(DataManagerTest, LoadFromResourcesLeavesTheCacheAlone) {
    const std::shared_ptr<engine::Object> first = dm_.LoadFromResources("Books/Stars", DmBook::StaticType());
    const std::shared_ptr<engine::Object> second = dm_.LoadData("Books/Stars", DmBook::StaticType());
    ASSERT_TRUE(first && second);
    // Two calls give two objects and two reads, and neither leaves an entry behind.
    EXPECT_NE(first, second);
    EXPECT_FALSE(dm_.IsCached("Books/Stars"));
    EXPECT_EQ(Reads(), 2);
}

TEST_F(DataManagerTest, BinaryJsonIsReadFromBinaryAssets) {
    DmBook book;
    book.Title = "Tide";
    book.Cover = Binding::Hard;
    book.Tags = std::make_unique<engine::List<std::string>>(engine::List<std::string>{"river"});
    const std::vector<std::uint8_t> bytes = Vantor::JsonExtension::ToBson(&book);
    // The string is built from a pair of iterators because BSON contains zero bytes, at which a C
    // string would end. The Bson manager finds the .bytes file, where the Json one reads .json.
    folder_.WriteFile("assets/Data/Books/Tide.bytes", std::string(bytes.begin(), bytes.end()));

    DataManager bson(DataManager::FileFormat::Bson, &resources_);
    const std::shared_ptr<DmBook> read = bson.Load<DmBook>("Books/Tide");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Title, "Tide");
    EXPECT_EQ(read->Cover, Binding::Hard);
    ASSERT_TRUE(read->Tags);
    EXPECT_EQ(*read->Tags, (engine::List<std::string>{"river"}));

    DataManager binary(DataManager::FileFormat::Binary, &resources_);
    // A manager can be made with the Binary format, but decoding with it throws, whatever the
    // asset holds.
    EXPECT_THROW(binary.Deserialize(TextAsset("x", "{}"), DmBook::StaticType()), engine::InvalidOperationError);
}

}  // namespace
