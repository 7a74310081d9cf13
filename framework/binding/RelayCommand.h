#pragma once
// RelayCommand: the ICommand view models make from callbacks.
//
//   RelayCommand buy([this] { Buy(); }, [this] { return gold_ >= price_; });
//
// An empty execute callback is the argument error "execute"; without a can-execute test the
// command can always execute.

#include <functional>

#include "framework/binding/ICommand.h"

namespace Vantor {

class RelayCommand final : public ICommand {
    ENGINE_OBJECT(RelayCommand, ICommand)
public:
    explicit RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = nullptr);

    bool CanExecute() const override { return !canExecuteAction_ || canExecuteAction_(); }
    void Execute() override { executeAction_(); }

private:
    std::function<void()> executeAction_;
    std::function<bool()> canExecuteAction_;
};

}  // namespace Vantor
