#include "engine/io/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "engine/io/PosixFileSystem.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

engine::Environment::Lookup Table(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(DataFolder, DefaultFollowsTheDataHomeVariable) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/srv/data"}, {"HOME", "/home/ann"}}, "/srv/data/quillan"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/quillan"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/quillan"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/quillan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DataFolder::DefaultPath(Table(c.environment)), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, SetPathOverridesUntilReset) {
    engine::DataFolder::SetPath("/tmp/somewhere");
    EXPECT_EQ(engine::DataFolder::Path(), std::filesystem::path("/tmp/somewhere"));
    engine::DataFolder::ResetPath();
    EXPECT_EQ(engine::DataFolder::Path(), engine::DataFolder::DefaultPath(engine::Environment::Process));
}

TEST(DataFolder, PrepareCreatesTheFolderAndLeavesOnlyItsLock) {
    testsupport::TempFolder root;
    engine::PosixFileSystem files;
    const auto folder = root / "deep" / "quillan";

    const auto status = engine::DataFolder::Prepare(files, folder);

    ASSERT_TRUE(status) << status.Message();
    ASSERT_TRUE(files.IsFolder(folder));
    EXPECT_EQ(files.ListFolder(folder).Value(), std::vector<std::string>{engine::DataFolderLock::kFileName});
}

TEST(DataFolder, AFolderAnotherGameHoldsIsInUseAndNothingIsWritten) {
    testsupport::TempFolder root;
    testsupport::FaultyFileSystem files;
    {
        const auto held = engine::DataFolder::Prepare(files, root.Path());
        ASSERT_TRUE(held) << held.Message();
        const int opened = files.Calls(engine::FileStep::Open);

        const auto second = engine::DataFolder::Prepare(files, root.Path());

        ASSERT_FALSE(second);
        EXPECT_TRUE(second.Error().InUse());
        EXPECT_EQ(files.Calls(engine::FileStep::Open), opened) << "no probe is written into a folder in use";
    }
    EXPECT_TRUE(engine::DataFolder::Prepare(files, root.Path())) << "free again once the holder lets go";
}

TEST(DataFolder, AnUnusableFolderIsAnErrorNamingIt) {
    testsupport::TempFolder root;
    root.WriteFile("blocker", "a file where a folder should be");
    engine::PosixFileSystem real;
    const auto underFile = engine::DataFolder::Prepare(real, root / "blocker" / "quillan");
    ASSERT_FALSE(underFile);
    EXPECT_EQ(underFile.Error().step, engine::FileStep::MakeFolder);
    EXPECT_NE(underFile.Message().find((root / "blocker" / "quillan").string()), std::string::npos);

    testsupport::FaultyFileSystem refusing;
    refusing.Fail(engine::FileStep::Open);
    const auto notWritable = engine::DataFolder::Prepare(refusing, root / "quillan");
    ASSERT_FALSE(notWritable);
    EXPECT_EQ(notWritable.Error().step, engine::FileStep::Open);
    EXPECT_NE(notWritable.Message().find((root / "quillan").string()), std::string::npos);
}

TEST(DataFolder, AFolderWithoutWritePermissionIsAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    testsupport::TempFolder root;
    const auto folder = root / "readonly";
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0500);
    engine::PosixFileSystem files;

    const auto status = engine::DataFolder::Prepare(files, folder);

    ::chmod(folder.c_str(), 0700);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.Error().step, engine::FileStep::Open);
}
