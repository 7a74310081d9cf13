/*
 * Queues, checks and carries out changes between named states. ChangeState only fills a queue of
 * one entry; Tick hands that entry to DoChangeState, which lets Transfer make the switch and then
 * raises StateChanged. Init and ForceChangeState reach DoChangeState directly. Transfer checks the
 * whole name before it leaves a state, so a bad name keeps the current and previous states as they
 * were.
 */
#include "framework/screens/HierarchicalStateMachine.h"

#include <array>
#include <cxxabi.h>
#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "framework/screens/CompanionControllerHook.h"
#include "framework/screens/MachineState.h"

namespace Vantor {

namespace detail {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts null.
    std::free(demangled);
    // The last "::" outside template arguments.
    int depth = 0;
    size_t start = 0;
    // For "Vantor::Foo<a::B>" the first separator sets start to 8, and the one inside the brackets
    // is skipped at depth 1, which gives "Foo<a::B>". Writing i + 1 < size keeps an empty name
    // from wrapping below zero.
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

void ThrowNoSubStates(std::string_view state, std::string_view subState) {
    throw engine::InvalidOperationError(std::string(state) + " has no sub-state " + std::string(subState));
}

}  // namespace detail

namespace {

constexpr std::string_view kSeparator = "::";

// The name's pieces between separators, empty ones dropped; a third piece stands for any more.
struct NamePieces {
    std::array<std::string_view, 3> pieces;
    size_t count = 0;
};

// "Outer::Inner" gives two pieces, "::Inner" just one, and "A::B::C::D" stops at three. The pieces
// are views into the caller's text and must not outlive it.
NamePieces Split(std::string_view name) {
    NamePieces split;
    while (!name.empty() && split.count < split.pieces.size()) {
        const size_t end = name.find(kSeparator);
        const std::string_view piece = name.substr(0, end);
        if (!piece.empty()) split.pieces[split.count++] = piece;
        // Leaving here matters: npos plus the separator's length would wrap round to 1 and the
        // loop would go on with the rest of the last piece.
        if (end == std::string_view::npos) break;
        name.remove_prefix(end + kSeparator.size());
    }
    return split;
}

}  // namespace

void HierarchicalStateMachine::Init(std::vector<std::unique_ptr<IState>> states, std::string_view defaultState) {
    states_.Add(std::move(states));
    DoChangeState(defaultState);
}

void HierarchicalStateMachine::ChangeState(std::string_view stateName, bool overwriteFlag) {
    // After ChangeState("A", false), a ChangeState("B") is refused while "A" waits. With nothing
    // queued the flag has no effect, so CleanPendingState need not reset it.
    if (!currentOverwriteFlag_ && pending_) {
        if (enableDebug_) LogWarning("Reject state changing from " + *pending_ + " to " + std::string(stateName));
        return;
    }
    if (pending_ && enableDebug_) LogWarning("ChangeState will replace state " + *pending_ + " with " + std::string(stateName));
    pending_ = stateName;
    currentOverwriteFlag_ = overwriteFlag;
}

void HierarchicalStateMachine::ForceChangeState(std::string_view stateName) {
    DoChangeState(stateName);
    // Cleared after the change, so that requests made by the enter and exit code are dropped along
    // with the older one.
    pending_.reset();
    currentOverwriteFlag_ = true;
}

void HierarchicalStateMachine::Tick() {
    if (pending_) {
        // The queue stays as it is while the states' code runs, so what they ask for is dropped.
        const std::string target = *pending_;
        // The name is passed from a copy, because a ChangeState call in the enter or exit code may
        // overwrite pending_ while the name is still being read.
        DoChangeState(target);
        pending_.reset();
    }
    currentOverwriteFlag_ = true;
    // A state entered above gets its first Tick in this same call. A request made from here comes
    // after the reset and waits for the next Tick.
    if (current_) current_->Tick();
}

bool HierarchicalStateMachine::In(std::string_view stateName) const { return current_ && current_->Name() == stateName; }

bool HierarchicalStateMachine::In(std::initializer_list<std::string_view> stateNames) const {
    for (const std::string_view name : stateNames) {
        if (In(name)) return true;
    }
    return false;
}

bool HierarchicalStateMachine::In(std::span<const std::string> stateNames) const {
    for (const std::string& name : stateNames) {
        if (In(name)) return true;
    }
    return false;
}

void HierarchicalStateMachine::DoChangeState(std::string_view stateName) {
    const IState* before = current_;
    if (Transfer(stateName) && !StateChanged.IsEmpty()) StateChanged.Raise(NameOf(before), NameOf(current_));
    CompanionControllerHook::Current().SetSomeNPCChangingState(false);
}

bool HierarchicalStateMachine::Transfer(std::string_view stateName) {
    const NamePieces split = Split(stateName);
    if (split.count == 0 || split.count > 2) {
        LogError("Invalid state name: " + std::string(stateName));
        return false;
    }
    IState* next = states_.Find(split.pieces[0]);
    if (!next) {
        LogError("Invalid state name: " + std::string(split.pieces[0]));
        return false;
    }
    // Asked before OnExit runs, so a wrong inner name cannot leave the machine between two states.
    if (split.count == 2 && !next->HasSubState(split.pieces[1])) {
        LogError("Invalid state name: " + std::string(stateName));
        return false;
    }
    previous_ = current_;
    if (split.count == 1) {
        // Naming the current state again is not skipped: it exits and enters anew.
        if (current_) current_->OnExit();
        if (enableDebug_) LogMessage("Change state from " + NameOf(previous_) + " to " + next->Name());
        // Set before OnEnter, so the entering code already finds itself current.
        current_ = next;
        next->OnEnter();
        return true;
    }
    // Into a sub-state: the outer state takes over without its own entry, whose default sub-state
    // the named one replaces.
    if (next != current_) {
        if (current_) {
            current_->OnExit();
            LogWarning("Transfer to internal state" + current_->Name());
        }
        current_ = next;
    }
    // When the outer state was current already, its own OnExit is not called and only its
    // sub-state changes.
    next->OnStateChange(split.pieces[1]);
    return true;
}

std::string HierarchicalStateMachine::WithOwner(std::string text) const {
    if (const engine::SceneObject* owner = owner_.Get()) {
        text += " (";
        text += owner->DebugName();
        text += ')';
    }
    return text;
}

void HierarchicalStateMachine::LogMessage(std::string text) const { engine::Log::Message(WithOwner(std::move(text))); }

void HierarchicalStateMachine::LogWarning(std::string text) const { engine::Log::Warning(WithOwner(std::move(text))); }

void HierarchicalStateMachine::LogError(std::string text) const { engine::Log::Error(WithOwner(std::move(text))); }

}  // namespace Vantor
