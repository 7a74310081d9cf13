#pragma once
// CloudPatch: how one save document moves from the server's copy to the local one: the two
// versions, the JSON diff between them (empty when they are equal) and the MD5 digest of the
// JSON the diff yields, line ends normalised. Sent inside a CloudPatchPackage.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class CloudPatch final : public engine::Object {
    ENGINE_OBJECT(CloudPatch, engine::Object)
public:
    std::int32_t sourceDocVersion = 0;
    std::int32_t targetDocVersion = 0;
    std::string hash;
    std::string diff;

private:
    static void Describe(engine::TypeBuilder<CloudPatch>& t);
};

}  // namespace Vantor::Quillan
