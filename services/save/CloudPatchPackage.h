#pragma once
// CloudPatchPackage: one patch per save document, each present (empty) from the start. The object
// of a sync request.

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "services/save/CloudPatch.h"

namespace Vantor::Quillan {

class CloudPatchPackage final : public engine::Object {
    ENGINE_OBJECT(CloudPatchPackage, engine::Object)
public:
    CloudPatch player;
    CloudPatch inventory;
    CloudPatch state;
    CloudPatch version;

private:
    static void Describe(engine::TypeBuilder<CloudPatchPackage>& t);
};

}  // namespace Vantor::Quillan
