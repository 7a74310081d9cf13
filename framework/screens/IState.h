#pragma once
// IState: one state of a HierarchicalStateMachine. The machine calls OnExit on the state it
// leaves and OnEnter on the one it enters, Tick once per frame of its owner and FixedTick once per
// fixed step; OnStateChange moves a state that holds sub-states (CompositeState) to the sub-state
// of that name, which HasSubState tells beforehand.

#include <string>
#include <string_view>

namespace Vantor {

class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnStateChange(std::string_view newState) = 0;
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
    virtual const std::string& Name() const = 0;
    // The name with the active sub-states' names after it: "Outer::Inner".
    virtual std::string HierachicalName() const = 0;
    // Whether OnStateChange can move to a sub-state of that name.
    virtual bool HasSubState(std::string_view name) const = 0;
};

}  // namespace Vantor
