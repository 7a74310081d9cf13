#pragma once
// CloudDocumentPackage: the four save documents as one cloud copy, each present (empty) from the
// start. The object of the whole upload and of the download's reply.

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "services/save/CloudDocument.h"

namespace Vantor::Quillan {

class CloudDocumentPackage final : public engine::Object {
    ENGINE_OBJECT(CloudDocumentPackage, engine::Object)
public:
    CloudDocument player;
    CloudDocument inventory;
    CloudDocument state;
    CloudDocument version;

private:
    static void Describe(engine::TypeBuilder<CloudDocumentPackage>& t);
};

}  // namespace Vantor::Quillan
