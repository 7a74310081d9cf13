#pragma once
// RelayHoldCommand: the IHoldCommand view models make from a callback.
//
//   RelayHoldCommand details([this] { ShowDetails(); }, ECompare::Greater, 0.5f);
//
// An empty execute callback is the argument error "execute".

#include <functional>

#include "framework/binding/IHoldCommand.h"

namespace Vantor {

class RelayHoldCommand final : public IHoldCommand {
    ENGINE_OBJECT(RelayHoldCommand, IHoldCommand)
public:
    RelayHoldCommand(std::function<void()> execute, ECompare compare, float delayTime);

    ECompare Compare() const override { return compare_; }
    void SetCompare(ECompare compare) override { compare_ = compare; }
    float DelayTime() const override { return delayTime_; }
    void SetDelayTime(float seconds) override { delayTime_ = seconds; }
    void Execute() override { executeAction_(); }

private:
    std::function<void()> executeAction_;
    float delayTime_;
    ECompare compare_;
};

}  // namespace Vantor
