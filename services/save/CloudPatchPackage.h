#pragma once
// CloudPatchPackage: the patches of the four save documents, each present (empty) from the
// start. Sent as an object.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "services/save/CloudPatch.h"

namespace Vantor::Quillan {

class CloudPatchPackage final : public engine::Object {
    ENGINE_OBJECT(CloudPatchPackage, engine::Object)
public:
    std::shared_ptr<CloudPatch> player = std::make_shared<CloudPatch>();
    std::shared_ptr<CloudPatch> inventory = std::make_shared<CloudPatch>();
    std::shared_ptr<CloudPatch> state = std::make_shared<CloudPatch>();
    std::shared_ptr<CloudPatch> version = std::make_shared<CloudPatch>();

private:
    static void Describe(engine::TypeBuilder<CloudPatchPackage>& t);
};

}  // namespace Vantor::Quillan
