#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/PosixFileSystem.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

using engine::AssetKind;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : resources_(engine::PosixFileSystem::Shared(), folder_ / "assets") {
        folder_.WriteFile("assets/Dialogue/sectionList.json", R"({"sections": []})");
        folder_.WriteFile("assets/Textures/logo.png", std::string("\x89PNG\0\x01", 6));
        folder_.WriteFile("assets/Data/Local/NewUserData.json", "{}");
        folder_.WriteFile("secret.json", "outside the root");
    }

    testsupport::TempFolder folder_;
    testsupport::CapturingLogSink log_;
    Resources resources_;
};

}  // namespace

TEST_F(ResourcesTest, APathMapsToAFileUnderTheRootByKind) {
    const auto text = resources_.LoadText("Dialogue/sectionList");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), R"({"sections": []})");
    EXPECT_EQ(text->Kind(), AssetKind::Text);
    EXPECT_EQ(text->Name(), "Dialogue/sectionList");
    EXPECT_EQ(text->File(), folder_ / "assets" / "Dialogue" / "sectionList.json");

    const auto image = resources_.LoadBinary("Textures/logo");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Bytes(), std::string_view("\x89PNG\0\x01", 6));
    EXPECT_EQ(image->Kind(), AssetKind::Binary);

    EXPECT_FALSE(resources_.LoadText("Textures/logo")) << "a picture is not a text asset";
    EXPECT_FALSE(resources_.LoadBinary("Dialogue/sectionList"));
    EXPECT_FALSE(resources_.LoadText("Dialogue/sectionList.json")) << "paths name no extension";
}

TEST_F(ResourcesTest, AMissingResourceIsNoneAndLoggedOncePerPath) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(resources_.LoadText("Dialogue/Language-ENU"));
        EXPECT_FALSE(resources_.LoadText("CityWeather/CityCode"));
    }
    EXPECT_EQ(log_.Lines().size(), 2u);
    EXPECT_EQ(log_.Count("Dialogue/Language-ENU"), 1u);
    EXPECT_EQ(log_.Count("CityWeather/CityCode"), 1u);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), 2u);

    // Once the file is there it loads; nothing stuck in a negative cache.
    folder_.WriteFile("assets/CityWeather/CityCode.json", "{}");
    EXPECT_TRUE(resources_.LoadText("CityWeather/CityCode"));
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    const char* refused[] = {
        "../secret", "/etc/hostname", "Dialogue/../../secret", "Dialogue/..", "..", "./Dialogue/sectionList",
        "Dialogue//sectionList", "Dialogue/sectionList/", "", "Dialogue\\sectionList",
    };
    for (const char* path : refused) {
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_FALSE(resources_.LoadText(path)) << path;
        EXPECT_FALSE(resources_.LoadText(path)) << path;
        EXPECT_EQ(log_.Count("refused"), 1u) << path << ": logged once, as an error";
        EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u) << path;
        log_.Clear();
    }
    EXPECT_FALSE(resources_.LoadText(std::string_view("Dialogue/sectionList\0x", 22)));
    for (const char* path : {"Dialogue/sectionList", "a", "Data/Local/New User.Data", "..a/b.."}) {
        EXPECT_TRUE(Resources::IsValidPath(path)) << path;
    }
}

TEST_F(ResourcesTest, LoadsAreSharedUntilReleased) {
    const auto first = resources_.LoadText("Dialogue/sectionList");
    EXPECT_EQ(resources_.LoadText("Dialogue/sectionList"), first) << "cached";

    folder_.WriteFile("assets/Dialogue/sectionList.json", "changed");
    resources_.Release("Dialogue/sectionList");
    const auto second = resources_.LoadText("Dialogue/sectionList");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text(), "changed");
    EXPECT_EQ(first->Text(), R"({"sections": []})") << "a holder keeps its copy";

    auto held = resources_.LoadText("Data/Local/NewUserData");
    resources_.LoadBinary("Textures/logo");  // not held by anyone
    EXPECT_EQ(resources_.ReleaseUnused(), 1u) << "only the picture was unused";
    EXPECT_EQ(resources_.LoadText("Data/Local/NewUserData"), held);
}

TEST_F(ResourcesTest, ANewRootForgetsCacheAndReports) {
    const auto before = resources_.LoadText("Dialogue/sectionList");
    EXPECT_FALSE(resources_.LoadText("Other/file"));
    folder_.WriteFile("other/Dialogue/sectionList.json", "from other");
    folder_.WriteFile("other/Other/file.txt", "other file");

    resources_.SetRoot(folder_ / "other");

    EXPECT_EQ(resources_.Root(), folder_ / "other");
    EXPECT_EQ(resources_.LoadText("Dialogue/sectionList")->Text(), "from other");
    EXPECT_EQ(resources_.LoadText("Other/file")->Text(), "other file");
    EXPECT_FALSE(resources_.LoadText("Missing/again"));
    EXPECT_EQ(log_.Count("Missing/again"), 1u);
}

TEST(Resources, TheShippedAssetsLoadByTheirPaths) {
    Resources resources(engine::PosixFileSystem::Shared(), std::filesystem::path(QUILLAN_SOURCE_DIR) / "assets");
    for (const char* path : {"Dialogue/sectionList", "Data/Common/KPIConfig", "Data/Local/NewUserData",
                             "CityWeather/CityCode", "Advertisement/AdProviderConfig"}) {
        const auto asset = resources.LoadText(path);
        ASSERT_TRUE(asset) << path;
        EXPECT_FALSE(asset->Text().empty()) << path;
    }
}
