#include "engine/io/PosixFileSystem.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

using engine::FileStep;

TEST(PosixFileSystem, ReadsBytesExactlyAndReportsAMissingFile) {
    testsupport::TempFolder folder;
    const std::string bytes("a\0b\xff\n", 5);
    folder.WriteFile("blob.bytes", bytes);
    engine::PosixFileSystem files;

    auto read = files.ReadFile(folder / "blob.bytes");
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read.Value(), bytes);

    auto missing = files.ReadFile(folder / "none.json");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.Error().NotFound());
    EXPECT_EQ(missing.Error().step, FileStep::Read);
    EXPECT_NE(missing.Message().find((folder / "none.json").string()), std::string::npos);

    auto folderRead = files.ReadFile(folder.Path());
    EXPECT_FALSE(folderRead);
}

TEST(PosixFileSystem, FoldersListMoveAndRemove) {
    testsupport::TempFolder folder;
    engine::PosixFileSystem files;

    ASSERT_TRUE(files.MakeFolders(folder / "a" / "b" / "c"));
    ASSERT_TRUE(files.MakeFolders(folder / "a" / "b")) << "an existing folder is success";
    folder.WriteFile("a/zeta.txt", "z");
    folder.WriteFile("a/alpha.txt", "a");

    auto names = files.ListFolder(folder / "a");
    ASSERT_TRUE(names) << names.Message();
    EXPECT_EQ(names.Value(), (std::vector<std::string>{"alpha.txt", "b", "zeta.txt"}));
    EXPECT_FALSE(files.ListFolder(folder / "nothing"));

    ASSERT_TRUE(files.Move(folder / "a" / "alpha.txt", folder / "a" / "zeta.txt"));
    EXPECT_EQ(folder.ReadFile("a/zeta.txt"), "a");
    EXPECT_FALSE(files.Exists(folder / "a" / "alpha.txt"));
    auto badMove = files.Move(folder / "a" / "gone.txt", folder / "a" / "x.txt");
    ASSERT_FALSE(badMove);
    EXPECT_EQ(badMove.Error().step, FileStep::Rename);
    EXPECT_NE(badMove.Message().find("x.txt"), std::string::npos) << "names the target too";

    EXPECT_TRUE(files.Remove(folder / "a" / "zeta.txt"));
    EXPECT_TRUE(files.Remove(folder / "a" / "zeta.txt")) << "removing what is gone is success";
    EXPECT_FALSE(files.Remove(folder / "a")) << "a folder that is not empty stays";
    EXPECT_TRUE(files.IsFolder(folder / "a"));
}

TEST(PosixFileSystem, MakeFoldersThroughAFileFails) {
    testsupport::TempFolder folder;
    folder.WriteFile("plain", "not a folder");
    engine::PosixFileSystem files;

    for (const auto& path : {folder / "plain", folder / "plain" / "sub"}) {
        const auto status = files.MakeFolders(path);
        ASSERT_FALSE(status) << path;
        EXPECT_EQ(status.Error().step, FileStep::MakeFolder);
    }
}
