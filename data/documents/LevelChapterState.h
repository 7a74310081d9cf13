#pragma once
// One level chapter's progress, under the chapter id; the save provides these.

#include <cstdint>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_CHAPTER_STATE(X)             \
    X(Field, LevelChapterID, 0, Json, int32_t)     \
    X(Field, FinishLevelAmount, 1, Json, int32_t)  \
    X(Field, UnlockLevelAmount, 2, Json, int32_t)

class LevelChapterState final : public Vantor::MessageRecord {
    VANTOR_RECORD(LevelChapterState, QUILLAN_LEVEL_CHAPTER_STATE)
};

}  // namespace Vantor::Quillan
