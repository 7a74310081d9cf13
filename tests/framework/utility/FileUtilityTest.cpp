#include "framework/utility/FileUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace fileutilitytest {

enum class NoteMood { Calm, Happy };
ENGINE_ENUM(NoteMood, Calm, Happy)

class FileNote : public engine::Object {
    ENGINE_OBJECT(FileNote, engine::Object)
public:
    NoteMood mood = NoteMood::Happy;
    int count = 0;

private:
    static void Describe(engine::TypeBuilder<FileNote>& t) {
        t.Field("NoteMood", &FileNote::mood);
        t.Field("Count", &FileNote::count);
    }
};
ENGINE_REGISTER(FileNote)

}  // namespace fileutilitytest

namespace {

using fileutilitytest::FileNote;
using Vantor::FileUtility;

TEST(FileUtility, SavesIndentedJsonWithNamesAndNoByteOrderMark) {
    const testsupport::TempFolder folder;
    FileNote note;
    note.count = 3;
    ASSERT_TRUE(FileUtility::SaveToJson(note, folder / "deep/er/Note.json"));
    EXPECT_EQ(folder.ReadFile("deep/er/Note.json"), "{\n  \"NoteMood\": \"Happy\",\n  \"Count\": 3\n}");

    const auto loaded = FileUtility::LoadFromJson<FileNote>(folder / "deep/er/Note.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Value()->count, 3);
}

TEST(FileUtility, LoadHonoursAByteOrderMarkAndReportsAMissingFile) {
    const testsupport::TempFolder folder;
    folder.WriteFile("Note.json", "\xEF\xBB\xBF{\"Count\":5,\"NoteMood\":0}");
    const auto loaded = FileUtility::LoadFromJson<FileNote>(folder / "Note.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.Value()->count, 5);
    EXPECT_EQ(loaded.Value()->mood, fileutilitytest::NoteMood::Calm);

    const auto missing = FileUtility::LoadFromJson<FileNote>(folder / "None.json");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.Error().NotFound());

    folder.WriteFile("Bad.json", "{\"Count\":");
    EXPECT_THROW(FileUtility::LoadFromJson<FileNote>(folder / "Bad.json"), engine::DecodeError);
}

TEST(FileUtility, AFailedSaveKeepsThePreviousFile) {
    const testsupport::TempFolder folder;
    folder.WriteFile("Note.json", "old");
    testsupport::FaultyFileSystem files;
    files.Fail(engine::FileStep::Write);
    const engine::FileStatus status = FileUtility::SaveToJson(FileNote(), folder / "Note.json", files);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().step, engine::FileStep::Write);
    EXPECT_EQ(folder.ReadFile("Note.json"), "old");
}

TEST(FileUtility, PrepareOutputPathCreatesOnlyAFolderPart) {
    const testsupport::TempFolder folder;
    testsupport::FaultyFileSystem files;
    EXPECT_TRUE(FileUtility::PrepareOutputPath("Note.json", files));
    EXPECT_EQ(files.Calls(engine::FileStep::MakeFolder), 0);
    EXPECT_TRUE(FileUtility::PrepareOutputPath(folder / "a/b/Note.json", files));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a/b/Note.json"));
}

TEST(FileUtility, ListsOwnFilesBeforeSubfoldersDepthFirst) {
    const testsupport::TempFolder folder;
    for (const char* file : {"b.txt", "a/z.txt", "a/c/y.txt", "d/x.txt", "c.txt"}) folder.WriteFile(file, "");
    std::vector<std::filesystem::path> files{folder / "c.txt"};  // already listed: not added again
    ASSERT_TRUE(FileUtility::GetFileListFromDirectory(folder.Path(), files));
    EXPECT_EQ(files, (std::vector<std::filesystem::path>{folder / "c.txt", folder / "b.txt", folder / "a/z.txt",
                                                         folder / "a/c/y.txt", folder / "d/x.txt"}));
    EXPECT_FALSE(FileUtility::GetFileListFromDirectory(folder / "none", files));
}

}  // namespace
