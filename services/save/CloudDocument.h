#pragma once
// CloudDocument: one save document as the cloud copy holds it: its write counter, its JSON text
// and the lower-case MD5 digest of that text.

#include <cstdint>
#include <string>

#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_CLOUD_DOCUMENT(X) \
    X(Field, docVersion, int32_t)     \
    X(Field, hash,       std::string) \
    X(Field, data,       std::string)

class CloudDocument final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(CloudDocument, QUILLAN_CLOUD_DOCUMENT)
};

}  // namespace Vantor::Quillan
