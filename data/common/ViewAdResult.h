#pragma once
// How watching a rewarded advertisement ended, as the rules answer it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ViewAdResult : int32_t {
    Finished = 0,
    Skipped = 1,
    Failed = 2,
    NotReady = 3,
    AlreadyMaxViewCount = 4,
    AlreadyViewAd = 5,
    NetworkNotReachable = 6,
};
ENGINE_ENUM(ViewAdResult, Finished, Skipped, Failed, NotReady, AlreadyMaxViewCount, AlreadyViewAd, NetworkNotReachable)

}  // namespace Vantor::Quillan
