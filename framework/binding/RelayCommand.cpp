#include "framework/binding/RelayCommand.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(RelayCommand)

RelayCommand::RelayCommand(std::function<void()> execute, std::function<bool()> canExecute)
    : executeAction_(std::move(execute)), canExecuteAction_(std::move(canExecute)) {
    if (!executeAction_) throw engine::ArgumentNullError("execute");
}

}  // namespace Vantor
