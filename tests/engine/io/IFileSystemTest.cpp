#include "engine/io/IFileSystem.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/text/Format.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

using engine::FileStep;

TEST(IFileSystem, WriteAtomicallyReplacesTheFileAndLeavesNoTemporary) {
    testsupport::TempFolder folder;
    folder.WriteFile("save.json", "old");
    engine::PosixFileSystem files;

    const auto status = files.WriteAtomically(folder / "save.json", "new content");

    ASSERT_TRUE(status) << status.Message();
    EXPECT_EQ(folder.ReadFile("save.json"), "new content");
    EXPECT_EQ(files.ListFolder(folder.Path()).Value(), std::vector<std::string>{"save.json"});
}

TEST(IFileSystem, EachFailingStepKeepsTheOldFileAndNamesStepAndPath) {
    struct Case {
        FileStep step;
        const char* namedPath;
    };
    const Case cases[] = {
        {FileStep::Open, "save.json.tmp"},  {FileStep::Write, "save.json.tmp"}, {FileStep::Flush, "save.json.tmp"},
        {FileStep::Close, "save.json.tmp"}, {FileStep::Rename, "save.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.step));
        testsupport::TempFolder folder;
        folder.WriteFile("save.json", "last good");
        testsupport::FaultyFileSystem files;
        files.Fail(c.step);

        const auto status = files.WriteAtomically(folder / "save.json", std::string(4096, 'x'));

        ASSERT_FALSE(status);
        EXPECT_EQ(status.Error().step, c.step);
        EXPECT_NE(status.Message().find(std::string(engine::ToString(c.step)) + " failed"), std::string::npos)
            << status.Message();
        EXPECT_NE(status.Message().find((folder / c.namedPath).string()), std::string::npos) << status.Message();
        EXPECT_EQ(folder.ReadFile("save.json"), "last good");
        EXPECT_EQ(files.ListFolder(folder.Path()).Value(), std::vector<std::string>{"save.json"})
            << "temporary file not cleaned up";
    }
}

// Two writers of one file (two games on one folder, or the game and a tool) each write their own
// temporary file, so neither can rename the other's half-written bytes into place.
TEST(IFileSystem, EveryWriteHasATemporaryNameOfItsOwnAndLeftOnesAreFound) {
    testsupport::TempFolder folder;
    engine::PosixFileSystem files;
    const auto target = folder / "Preferences.json";
    const auto first = engine::IFileSystem::TemporaryPathFor(target);
    const auto second = engine::IFileSystem::TemporaryPathFor(target);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder.Path());
    EXPECT_TRUE(first.filename().string().starts_with("Preferences.json.tmp."));
    EXPECT_NE(first.filename().string().find(engine::Format(".{0}.", ::getpid())), std::string::npos) << first;

    // One writer's temporary file is open while another write of the same file runs to the end.
    auto open = files.OpenForWrite(first);
    ASSERT_TRUE(open);
    ASSERT_TRUE(open.Value()->Write("{\"half\": "));
    ASSERT_TRUE(files.WriteAtomically(target, "{}"));
    EXPECT_EQ(folder.ReadFile("Preferences.json"), "{}");
    ASSERT_TRUE(open.Value()->Close());
    EXPECT_EQ(folder.ReadFile(first.filename().string()), "{\"half\": ");

    folder.WriteFile("Preferences.json.tmp", "from an older build");
    folder.WriteFile("Preferences.json.tmpl", "not a temporary");
    folder.WriteFile("_Preferences.json.tmp.1.1", "another file's");
    EXPECT_EQ(files.TemporariesOf(target),
              (std::vector<std::filesystem::path>{folder / "Preferences.json.tmp", first}));
    EXPECT_TRUE(files.TemporariesOf(folder / "missing" / "a.json").empty());
}

TEST(IFileSystem, WriteIntoAMissingFolderFailsAtOpen) {
    testsupport::TempFolder folder;
    engine::PosixFileSystem files;

    const auto status = files.WriteAtomically(folder / "missing" / "a.json", "x");

    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().step, FileStep::Open);
    EXPECT_TRUE(status.Error().NotFound());
}
