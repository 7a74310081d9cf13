#include "engine/resources/AssetBundleFolder.h"

#include <gtest/gtest.h>

#include "engine/io/PosixFileSystem.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

TEST(AssetBundleFolder, ABundleIsAFolderMatchedIgnoringCase) {
    testsupport::TempFolder folder;
    folder.WriteFile("assets/Data/Common/KPIConfig.json", R"({"kpi": 1})");
    folder.WriteFile("assets/Data/Common/Banner.png", "PNG");
    engine::Resources resources(engine::PosixFileSystem::Shared(), folder / "assets");
    engine::AssetBundleFolder bundles(resources);

    EXPECT_EQ(bundles.ResolveBundle("data/common"), "Data/Common");
    const auto text = bundles.LoadText("data/common", "KPIConfig");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), R"({"kpi": 1})");
    EXPECT_EQ(text, resources.LoadText("Data/Common/KPIConfig")) << "one cache with the resource loader";
    ASSERT_TRUE(bundles.LoadBinary("Data/Common", "Banner"));
    EXPECT_FALSE(bundles.LoadText("data/common", "kpiconfig")) << "asset names keep their case";
}

TEST(AssetBundleFolder, MissingBundlesAndBadNamesAreNone) {
    testsupport::TempFolder folder;
    folder.WriteFile("assets/Data/Common/KPIConfig.json", "{}");
    folder.WriteFile("outside/Secret.json", "{}");
    testsupport::CapturingLogSink log;
    engine::Resources resources(engine::PosixFileSystem::Shared(), folder / "assets");
    engine::AssetBundleFolder bundles(resources);

    EXPECT_FALSE(bundles.LoadText("data/missing", "KPIConfig"));
    EXPECT_EQ(log.Count("data/missing"), 1u);
    EXPECT_FALSE(bundles.LoadText("../outside", "Secret"));
    EXPECT_FALSE(bundles.LoadText("/", "Secret"));
    EXPECT_FALSE(bundles.LoadText("data", "common/KPIConfig"));
    EXPECT_FALSE(bundles.LoadText("data/common", ".."));
    EXPECT_FALSE(bundles.LoadText("data/common", "Nothing"));
    EXPECT_EQ(log.Count("Nothing"), 1u);
}

TEST(AssetBundleFolder, TheShippedDataTablesLoadAsBundleAssets) {
    engine::Resources resources(engine::PosixFileSystem::Shared(), std::filesystem::path(QUILLAN_SOURCE_DIR) / "assets");
    engine::AssetBundleFolder bundles(resources);
    EXPECT_TRUE(bundles.LoadText("data/common", "KPIConfig"));
    EXPECT_TRUE(bundles.LoadText("data/local", "NewUserData"));
}
