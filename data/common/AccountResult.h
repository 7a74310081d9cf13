#pragma once
// The outcome of an account request (creating one, setting the name or icon).

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AccountResult : int32_t {
    Success = 0,
    InvalidArgument = 1,
    InvalidAccountID = 2,
    InvalidAccountPassword = 3,
    AccountAlreadyExists = 4,
    InvalidUsername = 5,
    InvalidIcon = 6,
    InvalidDeviceToken = 7,
    InvalidPlatform = 8,
    InvalidChannelID = 9,
    InvalidPlatformInfo = 10,
    NeedOnline = 11,
};
ENGINE_ENUM(AccountResult, Success, InvalidArgument, InvalidAccountID, InvalidAccountPassword,
            AccountAlreadyExists, InvalidUsername, InvalidIcon, InvalidDeviceToken, InvalidPlatform,
            InvalidChannelID, InvalidPlatformInfo, NeedOnline)

}  // namespace Vantor::Quillan
