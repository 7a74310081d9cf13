#include "engine/resources/AssetLoadOperation.h"

#include <gtest/gtest.h>

#include "engine/io/PosixFileSystem.h"
#include "engine/resources/AssetBundleFolder.h"
#include "engine/resources/Resources.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(AssetLoadOperation, LoadsAtTheNextDrainByPathOrFromABundle) {
    testsupport::TempFolder root;
    root.WriteFile("Dialogue/sectionList.json", "[1]");
    root.WriteFile("Art/Icons/coin.png", "\x89PNG");
    engine::Resources resources(engine::PosixFileSystem::Shared(), root.Path());
    engine::MainThreadQueue queue;

    const auto text = engine::AssetLoadOperation::FromResources(resources, "Dialogue/sectionList", engine::AssetKind::Text, queue);
    const auto icon = engine::AssetLoadOperation::FromBundle(engine::AssetBundleFolder(resources), "art/icons", "coin",
                                                             engine::AssetKind::Binary, queue);
    testsupport::CapturingLogSink log;
    const auto missing = engine::AssetLoadOperation::FromResources(resources, "Dialogue/none", engine::AssetKind::Text, queue);
    EXPECT_FALSE(text->IsDone());
    EXPECT_EQ(text->GetAsset(), nullptr);

    queue.Drain();

    ASSERT_TRUE(text->IsDone());
    ASSERT_NE(text->GetAsset(), nullptr);
    EXPECT_EQ(text->GetAsset()->Text(), "[1]");
    ASSERT_NE(icon->GetAsset(), nullptr);
    EXPECT_EQ(icon->GetAsset()->Bytes(), "\x89PNG");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Progress(), 1.0f);
    EXPECT_EQ(missing->GetAsset(), nullptr);
    EXPECT_EQ(log.Count("Dialogue/none"), 1u);
}

}  // namespace
