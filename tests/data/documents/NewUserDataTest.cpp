#include "data/documents/NewUserData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/documents/InventoryMessage.h"
#include "data/documents/PlayerMessage.h"
#include "data/documents/StateMessage.h"
#include "framework/utility/FileUtility.h"
#include "tests/data/documents/DocumentTesting.h"

namespace {

using namespace Vantor::Quillan;
using documenttest::Deliver;
using engine::DateTime;

const char* const kTemplatePath = QUILLAN_SOURCE_DIR "/assets/Data/Local/NewUserData.json";

std::unique_ptr<NewUserData> LoadTemplate() {
    auto loaded = Vantor::FileUtility::LoadFromJson<NewUserData>(kTemplatePath);
    EXPECT_TRUE(loaded) << kTemplatePath;
    if (!loaded) return nullptr;
    return std::move(loaded.Value());
}

std::string FileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(NewUserData, TheTemplateReadsIntoTheThreeDocumentsAndAVersion) {
    const auto data = LoadTemplate();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version->saveVersion, Version::CurrentVersion);
    EXPECT_STREQ(Version::CurrentVersion, "1.0.1");

    const Player& player = *data->player;
    EXPECT_EQ(player.Gold(), 800);
    EXPECT_EQ(player.Diamond(), 30);
    EXPECT_EQ(player.CurrentNode(), 0);
    EXPECT_EQ(player.BgInfoIndex(), -1);
    EXPECT_EQ(player.WelfareInfo().DailyRestTimes(), 99);
    EXPECT_EQ(player.NpcAction().StartActiveTime(), DateTime(2000, 1, 1, 8, 0, 0));
    EXPECT_EQ(player.PetAction().StartActiveTime(), DateTime(2000, 1, 1, 22, 0, 0));
    EXPECT_EQ(player.NpcAction().PartCloths().Count(), 4u);
    // Every worn default style is owned.
    for (const auto& [part, style] : player.NpcAction().PartCloths()) {
        const auto* owned = data->inventory->ClothItems().Find(style);
        ASSERT_TRUE(owned) << style;
        EXPECT_EQ(engine::Value((*owned)->PartType()).GetIf<engine::EnumValue>()->Name(), part);
    }
    EXPECT_EQ(data->state->Books().Count(), 0u);
}

// The file is the save form of its documents: written back, it has the same keys in the same
// order and the same values.
TEST(NewUserData, TheTemplateIsTheSaveFormOfItsDocuments) {
    const auto data = LoadTemplate();
    ASSERT_TRUE(data);
    const auto file = Vantor::JsonExtension::FromJson(FileText(kTemplatePath));
    const auto written = Vantor::JsonExtension::FromJson(documenttest::SaveJson(*data));
    EXPECT_EQ(written.dump(2), file.dump(2));

    EXPECT_EQ(documenttest::SaveJson(*data->version), R"({"saveVersion":"1.0.1"})");
    const auto copy = Vantor::JsonExtension::Clone(*data);
    EXPECT_EQ(documenttest::SaveJson(*copy), documenttest::SaveJson(*data));
    EXPECT_NE(copy->player.get(), data->player.get());
}

TEST(NewUserData, TheFirstPushesOfANewSaveCarryTheTemplate) {
    const auto data = LoadTemplate();
    ASSERT_TRUE(data);
    PlayerMessage player;
    InventoryMessage inventory;
    StateMessage state;
    Deliver(*data->player, player);
    Deliver(*data->inventory, inventory);
    Deliver(*data->state, state);
    EXPECT_EQ(player.Gold(), 800);
    EXPECT_EQ(player.WelfareInfo().DailyRestTimes(), 99);
    EXPECT_EQ(player.NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_01");
    EXPECT_EQ(inventory.ClothItems().Count(), 4u);
    EXPECT_EQ(state.AdItemStates().Count(), 0u);
}

TEST(NewUserData, ANullDocumentInTheTemplateLeavesAnEmptyOne) {
    const auto data = Vantor::JsonExtension::FromJson<NewUserData>(
        R"({"player":{"Gold":1},"inventory":null,"state":null,"version":{"saveVersion":"1.0.1"}})");
    EXPECT_EQ(data->player->Gold(), 1);
    EXPECT_EQ(data->inventory->ClothItems().Count(), 0u);
    EXPECT_EQ(data->state->GetMessageBuffer()->LengthBits(), 14u * 48);
}

}  // namespace
