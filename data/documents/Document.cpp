#include "data/documents/Document.h"

#include "data/documents/DocumentBuffers.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Document)

std::unique_ptr<Vantor::MessageBuffer> Document::GetMessageBuffer() {
    auto buffer = DocumentBuffers::Create();
    ChangeTracked().Serialize(*buffer);
    return buffer;
}

}  // namespace Vantor::Quillan
