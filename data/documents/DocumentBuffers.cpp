#include "data/documents/DocumentBuffers.h"

#include <utility>

namespace Vantor::Quillan {

DocumentBuffers::Factory& DocumentBuffers::Installed() {
    static Factory factory;
    return factory;
}

void DocumentBuffers::Install(Factory factory) { Installed() = std::move(factory); }

std::unique_ptr<Vantor::MessageBuffer> DocumentBuffers::Create() {
    if (const Factory& factory = Installed()) {
        if (auto buffer = factory()) {
            buffer->Clear();
            return buffer;
        }
    }
    return std::make_unique<Vantor::MessageBuffer>();
}

}  // namespace Vantor::Quillan
