#pragma once
// The outcome of starting or ending a level.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelResult : int32_t {
    Success = 0,
    InvalidLevelID = 1,
    InvalidCount = 2,
    LockedLevelChapter = 3,
    LockedLevel = 4,
    NotEnoughChallengeCount = 5,
    NotEnoughHeart = 6,
    NotEnoughStarNumber = 7,
    NotEnoughLevelTicket = 8,
    NotStarted = 9,
    ChallengeCountReachMax = 10,
    ResetChallengeCountReachUpperLimit = 11,
    ALreadyUnlockChapter = 12,
    InvalidChapterID = 13,
    NotEnoughGold = 14,
    NotEnoughRuble = 15,
};
ENGINE_ENUM(LevelResult, Success, InvalidLevelID, InvalidCount, LockedLevelChapter, LockedLevel,
            NotEnoughChallengeCount, NotEnoughHeart, NotEnoughStarNumber, NotEnoughLevelTicket, NotStarted,
            ChallengeCountReachMax, ResetChallengeCountReachUpperLimit, ALreadyUnlockChapter, InvalidChapterID,
            NotEnoughGold, NotEnoughRuble)

}  // namespace Vantor::Quillan
