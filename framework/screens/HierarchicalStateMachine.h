#pragma once
// HierarchicalStateMachine: the named states of one owner (a companion: sleeping, active, out,
// ...), one of them current. Changes asked for with ChangeState are queued and carried out at the
// start of the next Tick, before the current state's Tick; ForceChangeState changes at once.
//
//     HierarchicalStateMachine machine(false, &companionObject);
//     machine.Init(std::move(states), "NPCSleepingState");    // enters it at once
//     machine.ChangeState("NPCActiveState");                  // in the next Tick
//     machine.Tick();                                         // once per owner frame
//
// One change is queued at a time. A request replaces the queued one unless that was asked for
// with overwriteFlag false: such a request holds until it is carried out, and the requests after
// it until then are refused. A change asked for from a state's enter or exit code while a queued
// change is carried out is dropped with the queue.
//
// "Outer::Inner" names a sub-state of a composite state (CompositeState.h): the machine makes the
// outer state current (leaving the one before, with the warning "Transfer to internal state")
// and moves it to the inner one. A name that names no state, or no sub-state of its outer state,
// logs the error "Invalid state name: " with the name and changes nothing. After every change,
// carried out or not, the companion controller hears that no companion is changing state
// (CompanionControllerHook). Log lines carry the owner's name. Main thread only.

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/screens/IState.h"
#include "framework/screens/StateTable.h"

namespace Vantor {

class HierarchicalStateMachine {
public:
    // The previous and the new state's HierachicalName, after each change carried out.
    engine::Event<const std::string&, const std::string&> StateChanged;

    HierarchicalStateMachine(bool enableDebug, engine::SceneObject* owner) : enableDebug_(enableDebug), owner_(owner) {}
    HierarchicalStateMachine(const HierarchicalStateMachine&) = delete;
    HierarchicalStateMachine& operator=(const HierarchicalStateMachine&) = delete;

    // Takes the states (StateTable::Add's errors for repeated names) and enters defaultState.
    void Init(std::vector<std::unique_ptr<IState>> states, std::string_view defaultState);
    void ChangeState(std::string_view stateName, bool overwriteFlag = true);
    // Changes at once and drops the queued change.
    void ForceChangeState(std::string_view stateName);
    void CleanPendingState() { pending_.reset(); }
    void Tick();

    // Whether the current state's own name (not a sub-state's) is one of those given.
    bool In(std::string_view stateName) const;
    bool In(std::initializer_list<std::string_view> stateNames) const;
    bool In(std::span<const std::string> stateNames) const;
    template <std::convertible_to<std::string_view>... Names>
        requires(sizeof...(Names) >= 2)
    bool In(const Names&... stateNames) const {
        return (In(std::string_view(stateNames)) || ...);
    }

    IState* GetStateByName(std::string_view stateName) const { return states_.Find(stateName); }
    IState* CurrentState() const { return current_; }
    IState* PreviousState() const { return previous_; }
    // HierachicalName of the state; empty for none.
    std::string CurrentStateName() const { return NameOf(current_); }
    std::string PreviousStateName() const { return NameOf(previous_); }
    // The queued change, or nullptr.
    const std::string* PendingStateChange() const { return pending_ ? &*pending_ : nullptr; }

    bool EnableDebug() const { return enableDebug_; }
    // Engine log lines followed by the owner's name, for the machine and its states.
    void LogMessage(std::string text) const;
    void LogWarning(std::string text) const;
    void LogError(std::string text) const;

private:
    static std::string NameOf(const IState* state) { return state ? state->HierachicalName() : std::string(); }
    void DoChangeState(std::string_view stateName);
    // The change itself; false, after the error, for a name that names nothing.
    bool Transfer(std::string_view stateName);
    std::string WithOwner(std::string text) const;

    const bool enableDebug_;
    const engine::Ref<engine::SceneObject> owner_;
    StateTable states_;
    IState* current_ = nullptr;
    IState* previous_ = nullptr;
    std::optional<std::string> pending_;
    bool currentOverwriteFlag_ = true;
};

}  // namespace Vantor
