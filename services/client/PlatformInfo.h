#pragma once
// PlatformInfo: the platform, channel and version of the client, told to the remote account server.

#include <string>

#include "data/common/DevicePlatform.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PLATFORM_INFO(X) \
    X(Field, devicePlatform,    ::Vantor::Quillan::DevicePlatform) \
    X(Field, dataEyeID,         std::string)                       \
    X(Field, channelID,         std::string)                       \
    X(Field, clientVersionCode, std::string)

class PlatformInfo final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(PlatformInfo, QUILLAN_PLATFORM_INFO)
};

}  // namespace Vantor::Quillan
