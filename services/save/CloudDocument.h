#pragma once
// CloudDocument: one save document as the cloud copy holds it: the document as JSON, the MD5
// digest of that text, and the document's write counter from the save metadata. Sent whole, as
// an object, inside a CloudDocumentPackage.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class CloudDocument final : public engine::Object {
    ENGINE_OBJECT(CloudDocument, engine::Object)
public:
    std::int32_t docVersion = 0;
    std::string hash;
    std::string data;

private:
    static void Describe(engine::TypeBuilder<CloudDocument>& t);
};

}  // namespace Vantor::Quillan
