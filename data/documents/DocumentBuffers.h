#pragma once
// DocumentBuffers: where the documents' GetMessageBuffer takes the buffer it writes a change set
// into. The network core installs its client's factory when it is initialised, so pushed buffers
// come from (and go back to) its pool; until then, or after Install(nullptr), every change set
// gets a new buffer of its own. A factory that gives no buffer counts as none installed. Install
// and Create run on the main thread.

#include <functional>
#include <memory>

#include "framework/messages/MessageBuffer.h"

namespace Vantor::Quillan {

class DocumentBuffers {
public:
    using Factory = std::function<std::unique_ptr<Vantor::MessageBuffer>()>;

    static void Install(Factory factory);
    // An empty buffer, read and write positions at 0.
    static std::unique_ptr<Vantor::MessageBuffer> Create();

private:
    static Factory& Installed();
};

}  // namespace Vantor::Quillan
