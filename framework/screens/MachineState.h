#pragma once
// MachineState<Owner>: the base of a concrete state of a HierarchicalStateMachine. It knows its
// owner (the object whose states these are) and its machine, through which it asks for changes;
// a concrete state overrides OnEnter, OnExit and Tick.
//
//     class Sleeping final : public Vantor::MachineState<Companion> {
//     public:
//         using MachineState::MachineState;
//         void Tick() override { if (Owner().Awake()) Machine().ChangeState("Active"); }
//     };
//
// Made with (owner, machine), a state is named after its class ("Sleeping", without namespaces);
// (owner, machine, name) names it. A plain state has no sub-states.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "framework/screens/IState.h"

namespace Vantor {

class HierarchicalStateMachine;

namespace detail {
// The class's name without its namespaces, as the demangled type name gives it.
std::string UnqualifiedTypeName(const std::type_info& type);
// The not-implemented error of a state asked for a sub-state it cannot have.
[[noreturn]] void ThrowNoSubStates(std::string_view state, std::string_view subState);
}  // namespace detail

template <class TOwner>
class MachineState : public IState {
public:
    MachineState(TOwner& owner, HierarchicalStateMachine& machine) : owner_(owner), machine_(machine) {}
    MachineState(TOwner& owner, HierarchicalStateMachine& machine, std::string name)
        : name_(std::move(name)), owner_(owner), machine_(machine) {}

    const std::string& ToString() const { return Name(); }

    void OnEnter() override {}
    void OnExit() override {}
    void OnStateChange(std::string_view newState) override { detail::ThrowNoSubStates(Name(), newState); }
    void Tick() override {}
    void FixedTick() override {}
    const std::string& Name() const override {
        // The class name is known only once construction is over.
        if (name_.empty()) name_ = detail::UnqualifiedTypeName(typeid(*this));
        return name_;
    }
    std::string HierachicalName() const override { return Name(); }
    bool HasSubState(std::string_view) const override { return false; }

protected:
    TOwner& Owner() const { return owner_; }
    HierarchicalStateMachine& Machine() const { return machine_; }

private:
    mutable std::string name_;
    TOwner& owner_;
    HierarchicalStateMachine& machine_;
};

}  // namespace Vantor
