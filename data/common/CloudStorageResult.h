#pragma once
// The outcome of a cloud copy request: a download, a whole upload or a patch.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CloudStorageResult : int32_t {
    Success = 0,
    InvalidArgument = 1,
    InvalidHash = 2,
    InvalidVersion = 3,
    InvalidPatch = 4,
};
ENGINE_ENUM(CloudStorageResult, Success, InvalidArgument, InvalidHash, InvalidVersion, InvalidPatch)

}  // namespace Vantor::Quillan
