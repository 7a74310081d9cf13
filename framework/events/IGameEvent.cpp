/*
 * Enters IGameEvent, the base of the event records, in the type table.
 */
#include "framework/events/IGameEvent.h"

namespace Vantor {

ENGINE_REGISTER(IGameEvent)

}  // namespace Vantor
