#pragma once
// How one showing of an advertisement ended, as the advertisement manager reports it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AdsResult : int32_t {
    Finished = 0,
    Skipped = 1,
    Failed = 2,
    NotReady = 3,
    NetworkNotReachable = 4,
};
ENGINE_ENUM(AdsResult, Finished, Skipped, Failed, NotReady, NetworkNotReachable)

}  // namespace Vantor::Quillan
