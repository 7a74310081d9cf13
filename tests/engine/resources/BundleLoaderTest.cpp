#include "engine/resources/BundleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(BundleLoaderTest, AFolderSourceHoldsItsManifestOnlyWhenTheFolderIsThere) {
    const testsupport::TempFolder folder;
    std::filesystem::create_directories(folder / "AssetBundles");
    struct Case {
        std::string address;
        bool manifest;
    };
    const std::vector<Case> cases = {
        {(folder / "AssetBundles/").string(), true},
        {"file://" + (folder / "AssetBundles/").string(), true},
        {(folder / "Missing/").string(), false},
        {"", false},
    };
    for (const Case& test : cases) {
        engine::BundleLoader loader;
        const testsupport::CapturingLogSink log;
        loader.SetSource(test.address);
        EXPECT_EQ(loader.Initialize(), nullptr) << test.address;
        EXPECT_EQ(loader.HasManifest(), test.manifest) << test.address;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), test.manifest ? 0u : 1u) << test.address;
        loader.Reset();
        EXPECT_FALSE(loader.HasManifest());
        EXPECT_TRUE(loader.Source().empty());
    }
}

}  // namespace
