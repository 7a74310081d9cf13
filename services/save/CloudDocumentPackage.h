#pragma once
// CloudDocumentPackage: the four save documents of a cloud copy, each present (empty) from the
// start. Sent as an object.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "services/save/CloudDocument.h"

namespace Vantor::Quillan {

class CloudDocumentPackage final : public engine::Object {
    ENGINE_OBJECT(CloudDocumentPackage, engine::Object)
public:
    std::shared_ptr<CloudDocument> player = std::make_shared<CloudDocument>();
    std::shared_ptr<CloudDocument> inventory = std::make_shared<CloudDocument>();
    std::shared_ptr<CloudDocument> state = std::make_shared<CloudDocument>();
    std::shared_ptr<CloudDocument> version = std::make_shared<CloudDocument>();

private:
    static void Describe(engine::TypeBuilder<CloudDocumentPackage>& t);
};

}  // namespace Vantor::Quillan
