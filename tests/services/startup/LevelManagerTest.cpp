#include "services/startup/LevelManager.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"

namespace {

using Vantor::Quillan::LevelManager;

// A scene without one is searched once; one made later registers itself.
TEST(LevelManagerTest, AFailedSearchIsNotRepeatedUntilOneRegisters) {
    engine::Runtime runtime{41};
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    engine::SceneObject& level = runtime.CreateObject("Level");
    level.SetActiveSelf(false);
    LevelManager& manager = level.Attach<LevelManager>();
    EXPECT_EQ(LevelManager::Instance(), nullptr);

    level.SetActiveSelf(true);
    EXPECT_EQ(LevelManager::Instance(), &manager);
    level.SetActiveSelf(false);
    // Disabling forgets the search too: the next call searches again, finds none in effect, and
    // that search is not repeated once the manager is back.
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    level.SetActiveSelf(true);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
}

}  // namespace
