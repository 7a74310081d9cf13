/*
 * Checks that a score added through the static CalculateScore lands in the scene's data object and
 * is passed on to the level tasks. With no such object the score comes straight back to the caller
 * and the lack is logged.
 */
#include "services/startup/InGameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "services/startup/LevelTaskHook.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Vantor::Quillan::InGameData;
using Vantor::Quillan::KPIType;
using Vantor::Quillan::LevelTaskHook;

class RecordingTasks final : public LevelTaskHook {
public:
    void UpdateData(float value, KPIType type) override {
        // std::to_string writes six decimals, hence "1:5.000000" in the expected list.
        updates.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(value));
    }
    std::vector<std::string> updates;
};

TEST(InGameDataTest, EachScoreAddedReachesTheLevelTasksAsTheNewTotal) {
    RecordingTasks tasks;
    const LevelTaskHook::Scoped installed(tasks);
    engine::Runtime runtime{31};
    InGameData& data = runtime.CreateObject("Level").Attach<InGameData>();

    // Hands back the points of this call and not the total: the second call gives 5 again while
    // Score reaches 10.
    EXPECT_EQ(InGameData::CalculateScore(5), 5.0f);
    EXPECT_EQ(InGameData::CalculateScore(5), 5.0f);
    EXPECT_EQ(data.Score(), 10.0);
    EXPECT_EQ(tasks.updates, (std::vector<std::string>{"1:5.000000", "1:10.000000"}));
    data.Reset();
    EXPECT_EQ(data.Score(), 0.0);
}

TEST(InGameDataTest, WithoutOneInTheSceneTheScoreIsOnlyHandedBack) {
    engine::Runtime runtime{37};
    const testsupport::CapturingLogSink log;
    EXPECT_EQ(InGameData::Instance(), nullptr);
    EXPECT_EQ(InGameData::CalculateScore(5), 5.0f);
    // Two calls leave two lines, so the message is repeated rather than given once.
    EXPECT_EQ(log.Count("Can not find GameData instance"), 2u);
}

}  // namespace
