#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Format.h"
#include "engine/time/ScopedWallClock.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

using engine::FileStep;
using engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / PreferenceStore::kFileName; }
    PreferenceStore Open() { return PreferenceStore(files_, File()); }

    testsupport::TempFolder folder_;
    testsupport::FaultyFileSystem files_;
    testsupport::CapturingLogSink log_;
};

}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        PreferenceStore store = Open();
        store.SetString("Name", "小明 \"quoted\"");
        store.SetInt("Vantor.Kwy.Language", 3);
        store.SetInt("Lowest", std::numeric_limits<int>::min());
        store.SetFloat("MusicVolumeKey", 0.35f);
        store.SetString("Gone", "x");
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetString("Name"), "小明 \"quoted\"");
    EXPECT_EQ(store.GetInt("Vantor.Kwy.Language"), 3);
    EXPECT_EQ(store.GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("MusicVolumeKey"), 0.35f);
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_TRUE(store.HasKey("Name"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreNotOnDisk) {
    {
        PreferenceStore store = Open();
        store.SetInt("BGMIndexKey", 2);
        ASSERT_TRUE(store.Save());
        store.SetInt("BGMIndexKey", 5);
    }
    EXPECT_EQ(Open().GetInt("BGMIndexKey"), 2);
}

TEST_F(PreferenceStoreTest, AKeyReadAsAnotherTypeGivesTheFallback) {
    PreferenceStore store = Open();
    store.SetFloat("Volume", 1.0f);
    store.SetInt("Index", 4);
    EXPECT_EQ(store.GetInt("Volume", -1), -1);
    EXPECT_EQ(store.GetString("Index", "none"), "none");
    EXPECT_EQ(store.GetFloat("Index", 0.5f), 0.5f);
    EXPECT_EQ(store.GetFloat("Missing", 1.0f), 1.0f);
    store.SetString("Index", "text");  // a key changes type when set again
    EXPECT_EQ(store.GetString("Index"), "text");
    EXPECT_EQ(store.GetInt("Index", 9), 9);
}

TEST_F(PreferenceStoreTest, FloatsKeepTheirExactValueAndTypeAcrossARestart) {
    const float values[] = {0.1f, 1.0f, 0.0f, -2.5f, 1e-45f, 3.4028235e38f, 16777216.0f, 0.333333343f};
    {
        PreferenceStore store = Open();
        for (size_t i = 0; i < std::size(values); ++i) store.SetFloat(engine::Format("f{0}", i), values[i]);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store = Open();
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(store.GetFloat(engine::Format("f{0}", i), -99.0f), values[i]) << i;
    }
    EXPECT_NE(folder_.ReadFile(PreferenceStore::kFileName).find("\"f0\": 0.1,"), std::string::npos)
        << "floats are written in their short form";
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheLastGoodFile) {
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Close, FileStep::Rename}) {
        SCOPED_TRACE(engine::ToString(step));
        {
            PreferenceStore store = Open();
            store.SetString("Version", "good");
            ASSERT_TRUE(store.Save());
            store.SetString("Version", "torn");
            files_.Fail(step, "", 1);
            log_.Clear();
            const auto status = store.Save();
            ASSERT_FALSE(status);
            EXPECT_EQ(status.Error().step, step);
            EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u);
            EXPECT_EQ(log_.Count(engine::ToString(step) + std::string(" failed")), 1u);
        }
        EXPECT_EQ(Open().GetString("Version"), "good");
        EXPECT_TRUE(files_.TemporariesOf(File()).empty());

        PreferenceStore store = Open();
        store.SetString("Version", "after");
        ASSERT_TRUE(store.Save()) << "a single failure does not stick";
        EXPECT_EQ(Open().GetString("Version"), "after");
    }
}

TEST_F(PreferenceStoreTest, ATornTemporaryFileLeftBehindIsIgnored) {
    {
        PreferenceStore store = Open();
        store.SetInt("SoundSwitch", 1);
        ASSERT_TRUE(store.Save());
    }
    // What a crash in the middle of a save leaves: half a temporary file next to the good one.
    const auto torn = engine::IFileSystem::TemporaryPathFor(File());
    folder_.WriteFile(torn.filename().string(), "{\"SoundSwitch\": 0, \"Eff");
    log_.Clear();
    PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("SoundSwitch"), 1);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), 0u);

    store.SetInt("SoundSwitch", 0);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("SoundSwitch"), 0);
    EXPECT_EQ(files_.TemporariesOf(File()), std::vector<std::filesystem::path>{torn})
        << "another writer's is left alone";
}

TEST_F(PreferenceStoreTest, ARenameThatFailsWithoutCleanupStillKeepsTheGoodFile) {
    {
        PreferenceStore store = Open();
        store.SetInt("EffectSwitch", 1);
        ASSERT_TRUE(store.Save());
    }
    files_.Fail(FileStep::Rename);
    files_.Fail(FileStep::Remove);
    PreferenceStore store = Open();
    store.SetInt("EffectSwitch", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(files_.TemporariesOf(File()).size(), 1u);
    EXPECT_EQ(Open().GetInt("EffectSwitch"), 1);
}

TEST_F(PreferenceStoreTest, AMissingFileIsAFirstRunAndOnlyInformation) {
    PreferenceStore store = Open();
    EXPECT_FALSE(store.HasKey("MusicVolumeKey"));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].severity, engine::LogSeverity::Message);
    EXPECT_EQ(log_.Count(File().string() + " not found"), 1u);
}

// A damaged file is never replaced by a fresh one: it goes aside whole, under a dated name, and the
// log says where; the store starts empty and its next save is a new file.
TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideWholeAndTheLogSaysWhere) {
    const engine::ScopedWallClock clock(engine::DateTime(2024, 3, 5, 8, 9, 10));
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", "{\"MusicVolumeKey\": 0."},
        {"not an object", "[1,2]"},
        {"binary", std::string("\x01\xff\xfe\0x", 5)},
        {"plain text", "volume=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        const auto file = folder / PreferenceStore::kFileName;
        // The same second twice: the second file aside takes the next free name.
        for (const char* aside :
             {"UnreadablePreferences-20240305-080910.json", "UnreadablePreferences-20240305-080910-2.json"}) {
            folder.WriteFile(PreferenceStore::kFileName, c.content);
            log_.Clear();

            PreferenceStore store(files_, file);

            EXPECT_FALSE(store.HasKey("MusicVolumeKey"));
            EXPECT_FALSE(files_.Exists(file));
            EXPECT_EQ(folder.ReadFile(aside), c.content);
            ASSERT_EQ(log_.Lines().size(), 1u);
            EXPECT_EQ(log_.Lines()[0].severity, engine::LogSeverity::Error);
            EXPECT_EQ(log_.Count(file.string() + " could not be read"), 1u);
            EXPECT_EQ(log_.Count("moved to " + (folder / aside).string()), 1u) << log_.Lines()[0].text;
            store.SetFloat("MusicVolumeKey", 0.5f);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(PreferenceStore(files_, file).GetFloat("MusicVolumeKey"), 0.5f);
        }
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsMovedAsideToo) {
    folder_.WriteFile(PreferenceStore::kFileName, "{\"A\": 1}");
    files_.Fail(FileStep::Read);
    const PreferenceStore store = Open();
    files_.Clear();
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(log_.Count("read failed for " + File().string()), 1u);
    const auto names = files_.ListFolder(folder_.Path()).Value();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with(PreferenceStore::kAsidePrefix)) << names[0];
    EXPECT_EQ(folder_.ReadFile(names[0]), "{\"A\": 1}");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
    folder_.WriteFile(PreferenceStore::kFileName, "{\"A\": 1, \"B\"");
    files_.Fail(FileStep::Rename);
    PreferenceStore store = Open();
    files_.Clear();
    EXPECT_EQ(log_.Count("nor moved aside (rename failed"), 1u);

    store.SetInt("A", 2);
    const auto saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.Message().find("could not be moved aside"), std::string::npos) << saved.Message();
    EXPECT_EQ(folder_.ReadFile(PreferenceStore::kFileName), "{\"A\": 1, \"B\"");
}

TEST_F(PreferenceStoreTest, ValuesOfOtherTypesAreKeptAsTheStoreCanAndTheRestNamed) {
    folder_.WriteFile(PreferenceStore::kFileName,
                      R"({"Big": 4294967296, "Flag": true, "Off": false, "Huge": 1e300, "List": [1], "Null": null,)"
                      R"( "Object": {}, "Kept": 7, "Text": "t"})");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "as read" : "after a rewrite");
        PreferenceStore store = Open();
        EXPECT_EQ(store.GetInt("Kept"), 7);
        EXPECT_EQ(store.GetString("Text"), "t");
        EXPECT_EQ(store.GetInt("Flag", -1), 1);
        EXPECT_EQ(store.GetInt("Off", -1), 0);
        EXPECT_EQ(store.GetFloat("Big"), 4294967296.0f);
        for (const char* key : {"Huge", "List", "Null", "Object"}) EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(log_.Count("left out 4 entries"), run == 0 ? 1u : 0u);
        EXPECT_EQ(log_.Count(": Huge, List, Null, Object"), run == 0 ? 1u : 0u);
        ASSERT_TRUE(store.Save());
        log_.Clear();
    }
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsStillSaved) {
    PreferenceStore store = Open();
    store.SetString("Name", std::string("ok\xff", 3));
    store.SetInt("Other", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("Other"), 1);
}
