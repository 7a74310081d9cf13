#pragma once
// The outcome of logging in or out.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LoginResult : int32_t {
    Success = 0,
    InvalidArgument = 1,
    AccountNotExists = 2,
    AccountPasswordNotMatch = 3,
    InvalidLoginToken = 4,
};
ENGINE_ENUM(LoginResult, Success, InvalidArgument, AccountNotExists, AccountPasswordNotMatch, InvalidLoginToken)

}  // namespace Vantor::Quillan
