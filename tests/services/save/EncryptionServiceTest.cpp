/*
 * Checks the key settings that the start scene ships, the rules that Derive applies to such
 * settings, and how the service is found once it is attached to an object. The first and last
 * tests load the real scene through ShippedScene, while the two between build services by hand in
 * a bare Runtime. The last test hands the scene's encryption to a DatabaseService and reads a
 * committed save with it, so a change to either the scene's settings or the file format shows up
 * there.
 */
#include "services/save/EncryptionService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "services/save/DatabaseService.h"
#include "services/save/SaveHelper.h"
#include "tests/services/save/SaveTesting.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Vantor::Quillan;

// The game's own scenes, from the repository's assets.
class ShippedScene {
public:
    // The scene loader has to know where the assets are before Load is called, so the two members
    // are joined as soon as both exist.
    ShippedScene() { runtime.GetSceneLoader().SetResources(&resources); }

    // Null stands both for a scene that did not load and for a scene without the service. The
    // pointer belongs to the loaded scene, so use it only while this object lives.
    EncryptionService* LoadStart() {
        if (!runtime.GetSceneLoader().Load("Start")) return nullptr;
        return EncryptionService::Instance();
    }

    // Declared before the runtime, so that it is destroyed after it: the scene loader keeps a
    // pointer to these resources.
    engine::Resources resources{engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets"};
    engine::Runtime runtime{3};
};

TEST(EncryptionServiceTest, TheStartSceneCarriesKeyMaterialThatMeetsTheRules) {
    ShippedScene scene;
    const EncryptionService* service = scene.LoadStart();
    ASSERT_NE(service, nullptr);
    EXPECT_GE(service->passwordSalt.size(), EncryptionService::kMinimumSaltSize);
    EXPECT_GE(service->ivSalt.size(), EncryptionService::kMinimumSaltSize);
    EXPECT_FALSE(service->password.empty());
    EXPECT_FALSE(service->ivPassword.empty());
    EXPECT_TRUE(service->keySize == 16 || service->keySize == 24 || service->keySize == 32);
    EXPECT_EQ(service->ivSize, 16);
    EXPECT_TRUE(service->useEncryption);
    ASSERT_NE(service->Encryption(), nullptr);
    EXPECT_TRUE(service->Encryption()->UseEncryption());
}

TEST(EncryptionServiceTest, SettingsThatBreakTheRulesAreReportedByNameNeverByValue) {
    struct Case {
        const char* broken;
        void (*spoil)(EncryptionService&);
    };
    // Each entry breaks one rule and leaves the rest intact. "Salt-7b" has seven characters, one
    // short of the minimum, and a key size of 20 lies between two permitted sizes.
    const Case cases[] = {
        {"passwordSalt must be at least 8 bytes", [](EncryptionService& s) { s.passwordSalt = "Salt-7b"; }},
        {"ivSalt must be at least 8 bytes", [](EncryptionService& s) { s.ivSalt = ""; }},
        {"keySize must be 16, 24 or 32", [](EncryptionService& s) { s.keySize = 20; }},
        {"ivSize must be 16", [](EncryptionService& s) { s.ivSize = 32; }},
    };
    engine::Runtime runtime{5};
    for (const Case& c : cases) {
        auto& service = runtime.CreateObject("keys").Attach<EncryptionService>();
        service.password = "Secret-password-1";
        service.passwordSalt = "Secret-salt-2";
        service.ivPassword = "Secret-password-3";
        service.ivSalt = "Secret-salt-4";
        // The good settings must derive first. Only then does the null Encryption() further down
        // show that a failed Derive drops the earlier result instead of keeping it in use.
        ASSERT_TRUE(service.Derive());
        c.spoil(service);
        // Created after the first Derive, so the counts cover the failing call alone.
        testsupport::CapturingLogSink log;
        EXPECT_FALSE(service.Derive()) << c.broken;
        EXPECT_EQ(service.Encryption(), nullptr) << c.broken;
        EXPECT_EQ(log.Count(c.broken), 1u) << c.broken;
        // The four good values share the prefix "Secret-", so one count covers them; the spoilt
        // salt has another spelling and needs its own.
        EXPECT_EQ(log.Count("Secret-"), 0u) << c.broken;
        EXPECT_EQ(log.Count("Salt-7b"), 0u) << c.broken;
    }
}

TEST(EncryptionServiceTest, WithoutAServiceInTheScenesThereIsNoInstance) {
    engine::Runtime runtime{7};
    testsupport::CapturingLogSink log;
    EXPECT_EQ(EncryptionService::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find EncryptionService instance"), 1u);

    auto& service = runtime.CreateObject("keys").Attach<EncryptionService>();
    EXPECT_EQ(EncryptionService::Instance(), &service);
}

// Saves already on players' devices were written with the shipped settings: a save sealed with
// them (tests/fixtures/Save/Shipped) must keep loading, so the settings can never change.
TEST(ShippedSaveTest, TheCommittedEncryptedSaveLoadsWithTheShippedSettings) {
    ShippedScene scene;
    const EncryptionService* service = scene.LoadStart();
    ASSERT_NE(service, nullptr);
    testsupport::TempFolder folder;
    // The database works on a copy, so nothing it writes can alter the committed files.
    std::filesystem::copy(QUILLAN_FIXTURES_DIR "/Save/Shipped", folder.Path(),
                          std::filesystem::copy_options::recursive);
    testsupport::CapturingLogSink log;
    DatabaseService::Settings settings;
    settings.folder = folder.Path();
    settings.encryption = service->Encryption();
    settings.data = &savetest::ShippedData();
    DatabaseService save(std::move(settings));
    // The result is false although the save is read, so it can't serve as the sign of success. The
    // absence of errors and the values checked below do that.
    EXPECT_FALSE(save.Load());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);

    const Player& player = *save.FindPlayer();
    EXPECT_EQ(player.Gold(), 1234);
    EXPECT_EQ(player.Diamond(), 56);
    EXPECT_EQ(player.Name(), "小林");
    EXPECT_EQ(player.NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_01");
    EXPECT_TRUE(save.FindInventory()->SectionItems().ContainsKey("C1S1"));
    const State& state = *save.FindState();
    EXPECT_EQ(state.TutorialState(), 4);
    const auto& day = *state.Notes().Get("2024年5月1日");
    EXPECT_EQ(day.NoteDic().Get(0)->Content(), "今天和她聊了很久");
    EXPECT_EQ(day.NoteNPCDic().Get(0)->Content(), "下次一起去看海吧");
    // Metadata is read straight through SaveHelper with the same encryption, apart from the
    // documents that the database has loaded.
    const auto metadata = SaveHelper::Load<Metadata>(folder / "Metadata.json", *service->Encryption(),
                                                     engine::PosixFileSystem::Shared());
    ASSERT_NE(metadata, nullptr);
    EXPECT_EQ(metadata->playerDocVersion, 3);
}

}  // namespace
