#include "framework/binding/RelayOutsideCommand.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(RelayOutsideCommand)

RelayOutsideCommand::RelayOutsideCommand(std::function<void()> execute, ECompare compare)
    : executeAction_(std::move(execute)), compare_(compare) {
    if (!executeAction_) throw engine::ArgumentNullError("execute");
}

}  // namespace Vantor
