/*
 * Checks the one holder that carries state across scenes: how Instance finds or makes it, what it
 * creates with it, and how it rebuilds the tuning record from its modifiers. Client copies and
 * tuning records are reached through hooks, which the tests fill with recording or simple
 * versions. Scenes are written as JSON into a temporary folder and loaded by the runtime's own
 * loader, so a scene change here goes the usual way. The rebuild tests work on one live record
 * that is restored from a saved clone before the modifiers are applied.
 */
#include "services/startup/GlobalManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/screens/GlobalHolderHook.h"
#include "framework/screens/ScreenManagerEx.h"
#include "services/startup/ClientCopiesHook.h"
#include "services/startup/LevelTuningHook.h"
#include "tests/support/TempFolder.h"

namespace holdertest {

// A tuning record of two values, as the level screens' is made of many.
class Tuning final : public engine::Object {
    ENGINE_OBJECT(Tuning, engine::Object)
public:
    bool inGamePlay = false;
    float scoreScale = 0;
};
ENGINE_REGISTER(Tuning)

}  // namespace holdertest

namespace {

using holdertest::Tuning;
using Vantor::Quillan::ClientCopiesHook;
using Vantor::Quillan::GlobalManager;
using Vantor::Quillan::IDataModifier;
using Vantor::Quillan::LevelTuningHook;

constexpr double kFrame = 1.0 / 60;

// Notes the calls in one list, so the tests can check their order and number together.
class RecordingCopies final : public ClientCopiesHook {
public:
    void CreateInstance(Copy copy) override { calls.push_back("create " + Name(copy)); }
    void ClearInstance(Copy copy) override { calls.push_back("clear " + Name(copy)); }
    std::vector<std::string> calls;

private:
    static std::string Name(Copy copy) {
        switch (copy) {
            case Copy::PlayerCharacter: return "PlayerCharacter";
            case Copy::GameStateManager: return "GameStateManager";
            case Copy::BagManager: return "BagManager";
        }
        // Reached only for a value outside the three copies above.
        return "?";
    }
};

// Supplies the record, its saved copy and the way back from one to the other. The holder handles
// records only as engine::Object, so the casts here depend on each record having come from this
// hook.
class TuningRecords final : public LevelTuningHook {
public:
    std::unique_ptr<engine::Object> CreateDataSource() override { return std::make_unique<Tuning>(); }
    std::unique_ptr<engine::Object> Clone(const engine::Object& record) override {
        auto copy = std::make_unique<Tuning>();
        copy->inGamePlay = static_cast<const Tuning&>(record).inGamePlay;
        copy->scoreScale = static_cast<const Tuning&>(record).scoreScale;
        return copy;
    }
    void Restore(engine::Object& record, const engine::Object& saved) override {
        auto& live = static_cast<Tuning&>(record);
        // Not taken from the saved record but put to false, which gives the tests a sign that a
        // restore took place even where the score ends up the same.
        live.inGamePlay = false;
        live.scoreScale = static_cast<const Tuning&>(saved).scoreScale;
    }
};

class Doubler final : public IDataModifier {
public:
    // Adds 2 rather than doubling. From a saved score of 0, a modifier that ran twice without a
    // restore in between would show as 4, whereas doubling 0 would show nothing.
    void Modify(engine::Object& record) override { static_cast<Tuning&>(record).scoreScale += 2; }
};

class GlobalManagerTest : public testing::Test {
protected:
    GlobalManagerTest() { runtime.GetSceneLoader().SetResources(&resources); }

    // A scene of that name with the given objects, listed with the others written so far.
    void WriteScene(const std::string& name, const std::string& objects) {
        // The names are kept with their quotes and the list is written anew each time, so after
        // First and Second it holds both: {"scenes": ["First", "Second"]}. Without the earlier
        // names, writing a second scene would drop the first from the list.
        scenes.push_back('"' + name + '"');
        std::string list;
        for (const std::string& scene : scenes) list += (list.empty() ? "" : ", ") + scene;
        assets.WriteFile("Scenes/scenes.json", R"({"scenes": [)" + list + "]}");
        assets.WriteFile("Scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
    }

    RecordingCopies copies;
    const ClientCopiesHook::Scoped copiesInstalled{copies};
    testsupport::TempFolder assets;
    engine::Resources resources{engine::PosixFileSystem::Shared(), assets.Path()};
    std::vector<std::string> scenes;
    // Declared last so that it is destroyed first, while the resources its loader points to and
    // the installed hook are still there.
    engine::Runtime runtime{29};
};

TEST_F(GlobalManagerTest, TwoCallsMakeOneHolderThatMakesEachClientCopyOnceInOrder) {
    // A rate other than the holder's own, so that the 60 checked below can only come from making
    // the holder.
    runtime.GetTime().SetTargetFrameRate(30);
    GlobalManager* holder = GlobalManager::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(GlobalManager::Instance(), holder);

    EXPECT_EQ(copies.calls, (std::vector<std::string>{"create PlayerCharacter", "create GameStateManager", "create BagManager"}));
    EXPECT_EQ(holder->Owner().Name(), "GlobalManager");
    // Living in the persistent scene is what lets the holder outlast a scene change.
    EXPECT_EQ(&holder->Owner().GetScene(), &runtime.PersistentScene());
    EXPECT_EQ(runtime.GetTime().TargetFrameRate(), 60);
    ASSERT_TRUE(holder->levelData);
    EXPECT_EQ(holder->levelData->lastLevelID, -1);
    EXPECT_TRUE(holder->StateMementtoSave.stateList.empty());

    holder->Cleaner();
    EXPECT_EQ(std::vector<std::string>(copies.calls.begin() + 3, copies.calls.end()),
              (std::vector<std::string>{"clear PlayerCharacter", "clear GameStateManager", "clear BagManager"}));
}

// The next scene's first frame brings back the stack the holder kept, through the hook it installs.
TEST_F(GlobalManagerTest, AfterASceneChangeTheHolderItsMementoAndCopiesAreTheSame) {
    WriteScene("First", "");
    WriteScene("Second", R"({"name": "UI", "components": [
        {"type": "ScreenManagerEx", "fields": {"startState": "Home", "screenStates": [
            {"name": "Home"}, {"name": "Shop"}, {"name": "Bag"}]}},
        {"type": "ScreenManagerInitState"}]})");
    ASSERT_NE(runtime.GetSceneLoader().Load("First"), nullptr);
    GlobalManager* holder = GlobalManager::Instance();
    Vantor::StateMemento* memento = &holder->StateMementtoSave;
    // Differs on purpose from the start state of the second scene, which is Home alone.
    memento->stateList = {"Home", "Bag"};
    EXPECT_EQ(Vantor::GlobalHolderHook::Current().StateMementoToSave(), memento);

    ASSERT_NE(runtime.GetSceneLoader().Load("Second"), nullptr);
    runtime.RunFrame(kFrame);
    // Makes sure the first scene is really gone, without which the checks on the holder would
    // prove little.
    EXPECT_EQ(runtime.FindScene("First"), nullptr);
    EXPECT_EQ(GlobalManager::Instance(), holder);
    EXPECT_EQ(&holder->StateMementtoSave, memento);
    EXPECT_EQ(copies.calls.size(), 3u);
    // The start state by itself would give Home and a stack of one. Bag on top of two states shows
    // that the memento was used, and the empty list below that restoring consumes it, so a later
    // scene does not restore it again.
    EXPECT_EQ(Vantor::ScreenManagerEx::Instance()->GetPeekStateName(), "Bag");
    EXPECT_EQ(Vantor::ScreenManagerEx::Instance()->StateStackCount(), 2u);
    EXPECT_TRUE(memento->stateList.empty());
}

TEST_F(GlobalManagerTest, AHolderPlacedInASceneIsTakenWithoutItsClientCopies) {
    WriteScene("Placed", R"({"name": "Holder", "components": [{"type": "GlobalManager"}]})");
    ASSERT_NE(runtime.GetSceneLoader().Load("Placed"), nullptr);
    // The search finds the placed holder and returns it as it is. Level data and client copies
    // come only with a holder that Instance makes itself, so here levelData stays empty and
    // callers have to allow for that.
    GlobalManager* holder = GlobalManager::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Owner().Name(), "Holder");
    EXPECT_FALSE(holder->levelData);
    EXPECT_TRUE(copies.calls.empty());
}

TEST_F(GlobalManagerTest, WithoutTuningRecordsTheRebuildsDoNothing) {
    GlobalManager* holder = GlobalManager::Instance();
    // With no tuning hook installed there is no record, and adding, saving and refreshing must all
    // get by without one.
    EXPECT_EQ(holder->DataSource(), nullptr);
    const auto modifier = std::make_shared<Doubler>();
    holder->AddModifier(modifier);
    holder->SaveData();
    holder->Refresh();
    EXPECT_EQ(holder->ClonedDataSource(), nullptr);
}

// Each rebuild starts again from the saved copy, so a modifier counts once however often it runs.
TEST_F(GlobalManagerTest, ARebuildAppliesEachModifierOnceToTheSavedValues) {
    TuningRecords records;
    const LevelTuningHook::Scoped installed(records);
    GlobalManager* holder = GlobalManager::Instance();
    // The reference stays good for the whole test, because a rebuild writes the saved values into
    // this same object instead of replacing it.
    auto& live = static_cast<Tuning&>(*holder->DataSource());
    ASSERT_NE(holder->ClonedDataSource(), nullptr);
    // Set by hand so that the rebuild can be seen: the restore puts it back to false.
    live.inGamePlay = true;

    const auto doubler = std::make_shared<Doubler>();
    holder->AddModifier(doubler);
    EXPECT_EQ(live.scoreScale, 2.0f);
    EXPECT_FALSE(live.inGamePlay);
    // The same object added again is held once; counted twice it would give 4.
    holder->AddModifier(doubler);
    EXPECT_EQ(live.scoreScale, 2.0f);
    // A second object of the same type does count, so modifiers are told apart by identity: 0 + 2
    // + 2 = 4.
    holder->AddModifier(std::make_shared<Doubler>());
    EXPECT_EQ(live.scoreScale, 4.0f);
    holder->RemoveModifier(doubler);
    EXPECT_EQ(live.scoreScale, 2.0f);
    // Removing a modifier that is no longer held changes nothing; the other one still gives 2.
    holder->RemoveModifier(doubler);
    EXPECT_EQ(live.scoreScale, 2.0f);
}

}  // namespace
