#include "engine/io/IFileSystem.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(files.Exists(folder / "save.json.tmp"));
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
        EXPECT_FALSE(files.Exists(folder / "save.json.tmp")) << "temporary file not cleaned up";
    }
}

TEST(IFileSystem, WriteIntoAMissingFolderFailsAtOpen) {
    testsupport::TempFolder folder;
    engine::PosixFileSystem files;

    const auto status = files.WriteAtomically(folder / "missing" / "a.json", "x");

    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().step, FileStep::Open);
    EXPECT_TRUE(status.Error().NotFound());
}
