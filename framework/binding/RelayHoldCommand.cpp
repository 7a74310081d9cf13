#include "framework/binding/RelayHoldCommand.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(RelayHoldCommand)

RelayHoldCommand::RelayHoldCommand(std::function<void()> execute, ECompare compare, float delayTime)
    : executeAction_(std::move(execute)), delayTime_(delayTime), compare_(compare) {
    if (!executeAction_) throw engine::ArgumentNullError("execute");
}

}  // namespace Vantor
