#pragma once
// What a rewarded advertisement is watched for; each advertisement row has one, and replies name it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AdCategory : int32_t {
    None = 0,
    WelfareDraw = 1,
    WelfareCDReduce = 2,
    DoubleWelfare = 3,
    FavoriteCD = 4,
    SignDoubleReward = 5,
    FastGoBack = 6,
    GoBackDouble = 7,
    FastLearn = 8,
    LearnDouble = 9,
    ResetPlayerInfo = 10,
    RecallMemory = 11,
    UnlockNewMemory = 12,
    TryOnCloth = 13,
};
ENGINE_ENUM(AdCategory, None, WelfareDraw, WelfareCDReduce, DoubleWelfare, FavoriteCD, SignDoubleReward, FastGoBack,
            GoBackDouble, FastLearn, LearnDouble, ResetPlayerInfo, RecallMemory, UnlockNewMemory, TryOnCloth)

}  // namespace Vantor::Quillan
