#pragma once
// CompositeState<Owner>: a state that holds sub-states of its own, one of them active while it
// is. Entering it enters defaultState; the machine moves it to another sub-state by the name
// "Outer::Inner"; Tick and FixedTick go to the active sub-state. A name it does not hold logs the
// error "Invalid state name: " with the name and changes nothing.
//
//     auto outing = std::make_unique<CompositeState<Companion>>(companion, machine, "Outing");
//     outing->Init(std::move(subStates), "Walking");
//     machine.ChangeState("Outing::Resting");

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/screens/HierarchicalStateMachine.h"
#include "framework/screens/MachineState.h"
#include "framework/screens/StateTable.h"

namespace Vantor {

template <class TOwner>
class CompositeState : public MachineState<TOwner> {
public:
    using MachineState<TOwner>::MachineState;

    // Takes the sub-states (StateTable::Add's errors for repeated names).
    void Init(std::vector<std::unique_ptr<IState>> states, std::string defaultState) {
        states_.Add(std::move(states));
        defaultState_ = std::move(defaultState);
    }

    void OnEnter() override {
        IState* next = Lookup(defaultState_);
        if (!next) return;
        if (this->Machine().EnableDebug()) this->Machine().LogMessage("CompositeState::OnEnter " + next->Name());
        current_ = next;
        next->OnEnter();
    }
    void OnExit() override {
        if (!current_) return;
        IState* leaving = std::exchange(current_, nullptr);
        leaving->OnExit();
        if (this->Machine().EnableDebug()) this->Machine().LogMessage("CompositeState::OnExit " + leaving->Name());
    }
    void OnStateChange(std::string_view newState) override {
        IState* next = Lookup(newState);
        if (!next) return;
        if (current_) current_->OnExit();
        if (this->Machine().EnableDebug()) {
            this->Machine().LogMessage("Change sub state from " + (current_ ? current_->Name() : std::string()) + " to " +
                                       next->Name());
        }
        current_ = next;
        next->OnEnter();
    }
    void Tick() override {
        if (current_) current_->Tick();
    }
    void FixedTick() override {
        if (current_) current_->FixedTick();
    }
    std::string HierachicalName() const override {
        if (!current_) return this->Name();
        return this->Name() + "::" + current_->HierachicalName();
    }
    bool HasSubState(std::string_view name) const override { return states_.Find(name) != nullptr; }

    IState* CurrentSubState() const { return current_; }

private:
    IState* Lookup(std::string_view name) const {
        IState* found = states_.Find(name);
        if (!found) this->Machine().LogError("Invalid state name: " + std::string(name));
        return found;
    }

    StateTable states_;
    std::string defaultState_;
    IState* current_ = nullptr;
};

}  // namespace Vantor
