#include <gtest/gtest.h>

#include <memory>

#include "framework/log/EngineLogger.h"
#include "framework/assets/SpriteTable.h"
#include "tests/support/CapturingLogSink.h"

namespace {

std::shared_ptr<const engine::Asset> Picture(const char* path, const char* bytes) {
    return std::make_shared<const engine::Asset>(path, "", engine::AssetKind::Binary, bytes);
}

TEST(SpriteTable, NamesAreTheLastPartOfThePathAndTheFirstOfANameStays) {
    testsupport::CapturingLogSink log;
    Vantor::SpriteTable table;
    table.spriteList = {Picture("UI/Icons/Icon", "first"), Picture("UI/Other/Icon", "second"), Picture("Logo", "logo"),
                        nullptr};
    for (int load = 0; load < 2; ++load) table.OnEnable();

    ASSERT_TRUE(table.GetSprite("Icon"));
    EXPECT_EQ(table.GetSprite("Icon")->Bytes(), "first");
    EXPECT_TRUE(table.GetSprite("Logo"));
    EXPECT_FALSE(table.GetSprite("icon")) << "names are case-sensitive";
    EXPECT_EQ(table.SpriteDictionary().size(), 2u);
    EXPECT_EQ(log.Count("Same sourceName Icon already exist."), 2u) << "once per load";

    table.spriteList.clear();
    table.OnEnable();
    EXPECT_FALSE(table.GetSprite("Icon")) << "a new map replaces the old one";
}

}  // namespace
