#pragma once
// RelayOutsideCommand: the IOutsideCommand view models make from a callback.
//
//   RelayOutsideCommand close([this] { Close(); });
//
// An empty execute callback is the argument error "execute". It carries a Compare that no binder
// reads.

#include <functional>

#include "framework/binding/IHoldCommand.h"
#include "framework/binding/IOutsideCommand.h"

namespace Vantor {

class RelayOutsideCommand final : public IOutsideCommand {
    ENGINE_OBJECT(RelayOutsideCommand, IOutsideCommand)
public:
    explicit RelayOutsideCommand(std::function<void()> execute, ECompare compare = ECompare::Greater);

    ECompare Compare() const { return compare_; }
    void Execute() override { executeAction_(); }

private:
    std::function<void()> executeAction_;
    ECompare compare_;
};

}  // namespace Vantor
