#pragma once
// The counters that objectives, missions and level tasks watch; posted with a value to the objectives.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class KPIType : int32_t {
    None = 0,
    Score = 1,
    GoalZone = 2,
    TimeTicks = 3,
    CollectRed = 4,
    CollectYellow = 5,
    CollectBlue = 6,
    CollectGreen = 7,
    CollectMulticolour = 8,
    CollectColorBall = 9,
    CollectDiamond = 10,
    CollectObstacleItem = 11,
    CollectDashItem = 12,
    FinishTheLevel = 13,
    CumulativeScore = 14,
    CumulativeGoalZone = 15,
    CumulativeCollectRed = 16,
    CumulativeCollectYellow = 17,
    CumulativeCollectBlue = 18,
    CumulativeCollectGreen = 19,
    CumulativeCollectMulticolour = 20,
    CumulativeCollectColorBall = 21,
    CumulativeCollectDiamond = 22,
    CumulativeCollectObstacleItem = 23,
    CumulativeCollectDashItem = 24,
    FinishLevelAmount = 25,
    WatchVideoAdAmount = 26,
    StartGameAmount = 27,
    GacahboxAmount = 28,
    FinishSpeedLevelAmount = 29,
    FinishClassicLevelAmount = 30,
    CumulativeEndlessScore = 31,
};
ENGINE_ENUM(KPIType, None, Score, GoalZone, TimeTicks, CollectRed, CollectYellow, CollectBlue, CollectGreen,
            CollectMulticolour, CollectColorBall, CollectDiamond, CollectObstacleItem, CollectDashItem, FinishTheLevel,
            CumulativeScore, CumulativeGoalZone, CumulativeCollectRed, CumulativeCollectYellow, CumulativeCollectBlue,
            CumulativeCollectGreen, CumulativeCollectMulticolour, CumulativeCollectColorBall, CumulativeCollectDiamond,
            CumulativeCollectObstacleItem, CumulativeCollectDashItem, FinishLevelAmount, WatchVideoAdAmount,
            StartGameAmount, GacahboxAmount, FinishSpeedLevelAmount, FinishClassicLevelAmount, CumulativeEndlessScore)

}  // namespace Vantor::Quillan
