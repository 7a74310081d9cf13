#pragma once
// CloudPatch: how to bring one document of the cloud copy from the server's version to the local
// one: a JSON Patch text (empty when the two are equal) and the MD5 digest of the JSON the server
// gets by applying it, line ends normalised to "\n".

#include <cstdint>
#include <string>

#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_CLOUD_PATCH(X) \
    X(Field, sourceDocVersion, int32_t)     \
    X(Field, targetDocVersion, int32_t)     \
    X(Field, hash,             std::string) \
    X(Field, diff,             std::string)

class CloudPatch final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(CloudPatch, QUILLAN_CLOUD_PATCH)
};

}  // namespace Vantor::Quillan
