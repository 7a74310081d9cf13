/*
 * Raises a push whose buffer belongs to the raiser, and returns that buffer to the network core's
 * pool afterwards.
 */
#include "services/client/ServiceEvents.h"

#include <utility>

#include "engine/core/Error.h"
#include "services/network/NetworkCore.h"

namespace Vantor::Quillan::ServiceEvents {

// A hub's raise method passes its own unique_ptr as a non-const lvalue, so overload resolution
// prefers this function to the template, which would take it by const reference and not recycle
// it.
void Raise(engine::Event<MessageBuffer&>& event, std::unique_ptr<MessageBuffer>& buffer) {
    // Checked before the guard exists, so a null buffer is neither dereferenced nor handed to the
    // pool.
    if (!buffer) throw engine::ArgumentNullError("a push needs the buffer of its change set");
    // The destructor does the return, so it also happens when a subscriber's exception unwinds
    // through here. It moves from the caller's pointer, so neither the caller nor a subscriber may
    // keep using the buffer after this call.
    struct GiveBack {
        std::unique_ptr<MessageBuffer>& buffer;
        ~GiveBack() { NetworkCore::Instance().Recycle(std::move(buffer)); }
    } giveBack{buffer};
    event.Raise(*buffer);
}

}  // namespace Vantor::Quillan::ServiceEvents
