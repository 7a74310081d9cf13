// The hierarchical state machine: changes by name carried out at the next tick under the
// overwrite rule, forced changes, composite states, and names that name nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"
#include "framework/screens/CompanionControllerHook.h"
#include "framework/screens/CompositeState.h"
#include "framework/screens/HierarchicalStateMachine.h"
#include "framework/screens/MachineState.h"
#include "tests/support/CapturingLogSink.h"

namespace statemachinetest {

// The owner: what its states did, in order.
struct Companion {
    // One list shared by all states of a test, with entries such as "A.exit". It shows the order
    // of calls across states, not just within one.
    std::vector<std::string> journal;
};

// A state that only writes down its calls, so the journal is a full trace of what the machine did
// to it.
class JournalState : public Vantor::MachineState<Companion> {
public:
    using MachineState::MachineState;
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void Tick() override { Note("tick"); }

private:
    // Uses the state's own name, so a sub-state of Outer appears as "Walk.enter" without the outer
    // name.
    void Note(const char* what) const { Owner().journal.push_back(Name() + "." + what); }
};

// Named after its class.
class Sleeping final : public JournalState {
public:
    using JournalState::JournalState;
};

class ControllerFlags final : public Vantor::CompanionControllerHook {
public:
    // Keeps each value in order and not just the last, so a test can check that the flag was
    // cleared exactly once.
    void SetSomeNPCChangingState(bool changing) override { sets.push_back(changing); }
    std::vector<bool> sets;
};

}  // namespace statemachinetest

namespace {

using statemachinetest::Companion;
using statemachinetest::JournalState;
using testing::ElementsAre;
using Machine = Vantor::HierarchicalStateMachine;

class StateMachineTest : public testing::Test {
protected:
    // The hook and the owner object are set up before any machine exists. Machines are locals of
    // the tests and refer to the owner and the companion, so they are gone before these members
    // are destroyed.
    testsupport::CapturingLogSink log;
    statemachinetest::ControllerFlags flags;
    Vantor::CompanionControllerHook::Scoped installed{flags};
    engine::Runtime runtime{1};
    engine::SceneObject& owner = runtime.CreateObject("Lead");
    Companion companion;

    // A machine in state A, of the plain states A, B, C and the composite Outer (Walk, Rest).
    std::unique_ptr<Machine> Make(bool enableDebug = false) {
        // On the heap because the states take the machine by reference while it is being set up:
        // its address must not change when it is returned.
        auto machine = std::make_unique<Machine>(enableDebug, &owner);
        std::vector<std::unique_ptr<Vantor::IState>> states;
        for (const char* name : {"A", "B", "C"}) states.push_back(std::make_unique<JournalState>(companion, *machine, name));
        auto outer = std::make_unique<Vantor::CompositeState<Companion>>(companion, *machine, "Outer");
        std::vector<std::unique_ptr<Vantor::IState>> inner;
        for (const char* name : {"Walk", "Rest"}) inner.push_back(std::make_unique<JournalState>(companion, *machine, name));
        // The composite gets its sub-states and its default one before it is handed to the
        // machine, since it may be entered from then on.
        outer->Init(std::move(inner), "Walk");
        states.push_back(std::move(outer));
        // Takes ownership of the states and enters A at once.
        machine->Init(std::move(states), "A");
        // Drops the "A.enter" and the controller flag left by Init, so tests see only what they
        // cause themselves.
        companion.journal.clear();
        flags.sets.clear();
        return machine;
    }
};

TEST_F(StateMachineTest, InitEntersTheDefaultStateAndAStateIsNamedAfterItsClass) {
    Machine machine(false, &owner);
    std::vector<std::unique_ptr<Vantor::IState>> states;
    // No name is passed, so the state takes its class name, without the namespace.
    states.push_back(std::make_unique<statemachinetest::Sleeping>(companion, machine));
    machine.Init(std::move(states), "Sleeping");
    EXPECT_EQ(machine.CurrentStateName(), "Sleeping");
    EXPECT_THAT(companion.journal, ElementsAre("Sleeping.enter"));
    // Init reports to the controller like a finished change, with a single false.
    EXPECT_THAT(flags.sets, ElementsAre(false));
}

// ChangeState only queues. The next tick exits A, enters B and ticks B, so A gets no tick in the
// frame that leaves it and B gets its first tick at once.
TEST_F(StateMachineTest, AChangeIsCarriedOutAtTheNextTickBeforeTheStateTicks) {
    auto machine = Make();
    std::vector<std::pair<std::string, std::string>> changes;
    machine->StateChanged.Subscribe([&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    machine->ChangeState("B");
    EXPECT_EQ(machine->CurrentStateName(), "A") << "queued, not carried out";
    ASSERT_NE(machine->PendingStateChange(), nullptr);

    machine->Tick();
    EXPECT_THAT(companion.journal, ElementsAre("A.exit", "B.enter", "B.tick"));
    EXPECT_EQ(machine->CurrentStateName(), "B");
    EXPECT_EQ(machine->PreviousStateName(), "A");
    EXPECT_EQ(machine->PendingStateChange(), nullptr);
    EXPECT_THAT(changes, ElementsAre(std::pair<std::string, std::string>("A", "B")));
    // Only false is recorded: neither queuing nor carrying out the change sets the flag to true
    // through this hook.
    EXPECT_THAT(flags.sets, ElementsAre(false)) << "the companion controller hears the change is done";
}

// The flag that counts is that of the request already waiting, not that of the newcomer. In the
// third row C asks without overwrite and still replaces B, because B allowed it; in the last row B
// holds off both C and A.
TEST_F(StateMachineTest, AQueuedChangeIsReplacedUnlessItWasAskedForWithoutOverwrite) {
    struct Request {
        const char* name;
        bool overwrite;
    };
    struct Case {
        std::vector<Request> sameFrame;
        const char* after;
        const char* warning;
    };
    const Case cases[] = {
        {{{"B", true}, {"C", true}}, "C", "ChangeState will replace state B with C"},
        {{{"B", false}, {"C", true}}, "B", "Reject state changing from B to C"},
        {{{"B", true}, {"C", false}}, "C", "ChangeState will replace state B with C"},
        {{{"B", false}, {"C", false}, {"A", true}}, "B", "Reject state changing from B to A"},
    };
    for (const Case& c : cases) {
        auto machine = Make(true);
        log.Clear();
        for (const Request& request : c.sameFrame) machine->ChangeState(request.name, request.overwrite);
        machine->Tick();
        EXPECT_EQ(machine->CurrentStateName(), c.after) << c.warning;
        EXPECT_EQ(log.Count(c.warning), 1u) << c.warning;
    }
}

// B was asked for without overwrite, but once the tick has carried it out nothing is waiting, so
// the later request for C is accepted.
TEST_F(StateMachineTest, AProtectedRequestHoldsOnlyUntilTheTickThatCarriesItOut) {
    auto machine = Make();
    machine->ChangeState("B", false);
    machine->Tick();
    machine->ChangeState("C", true);
    machine->Tick();
    EXPECT_EQ(machine->CurrentStateName(), "C");
}

// The forced change removes even a protected request: B is never entered. C gets no tick of its
// own either, because the tick that follows first carries out the change to A.
TEST_F(StateMachineTest, AForcedChangeHappensAtOnceAndDropsTheQueuedOne) {
    auto machine = Make();
    machine->ChangeState("B", false);
    machine->ForceChangeState("C");
    EXPECT_EQ(machine->CurrentStateName(), "C");
    EXPECT_EQ(machine->PendingStateChange(), nullptr);
    machine->ChangeState("A", true);  // the protection went with the dropped change
    machine->Tick();
    EXPECT_THAT(companion.journal, ElementsAre("A.exit", "C.enter", "C.exit", "A.enter", "A.tick"));
}

// A state whose enter or exit code asks for another change.
class Restless final : public JournalState {
public:
    // onEnter picks the one callback that asks for C: the enter code when true, the exit code when
    // false.
    Restless(Companion& owner, Vantor::HierarchicalStateMachine& machine, std::string name, bool onEnter)
        : JournalState(owner, machine, std::move(name)), onEnter_(onEnter) {}
    void OnEnter() override {
        // Journals first, so the entry is written before the request is made.
        JournalState::OnEnter();
        if (onEnter_) Machine().ChangeState("C");
    }
    void OnExit() override {
        JournalState::OnExit();
        if (!onEnter_) Machine().ChangeState("C");
    }

private:
    bool onEnter_;
};

// In each pass the state being left asks for C from its exit code and the state being entered asks
// from its enter code. With onEnter true A is left for B, with false B is left for A, so both
// directions are covered.
TEST_F(StateMachineTest, AChangeAskedForFromEnterOrExitCodeDuringAChangeIsDropped) {
    for (const bool onEnter : {true, false}) {
        Machine machine(false, &owner);
        std::vector<std::unique_ptr<Vantor::IState>> states;
        states.push_back(std::make_unique<Restless>(companion, machine, "A", !onEnter));
        states.push_back(std::make_unique<Restless>(companion, machine, "B", onEnter));
        states.push_back(std::make_unique<JournalState>(companion, machine, "C"));
        // Starts in the state that asks only on exit, so Init itself makes no request.
        machine.Init(std::move(states), onEnter ? "A" : "B");
        machine.ChangeState(onEnter ? "B" : "A");
        machine.Tick();
        // A request that had survived the first tick would be carried out here and make C current.
        machine.Tick();
        EXPECT_EQ(machine.CurrentStateName(), onEnter ? "B" : "A") << (onEnter ? "from enter" : "from exit");
        EXPECT_EQ(machine.PendingStateChange(), nullptr);
    }
}

// A bad name is found out only at the tick. The current state then keeps running and ticks as
// usual, no change event is raised, and the controller still gets its false, so it is not left
// waiting for a change that never happens.
TEST_F(StateMachineTest, ANameThatNamesNothingChangesNothingAndStillClearsTheControllerFlag) {
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"Nope", "Invalid state name: Nope"},
        {"Missing::Walk", "Invalid state name: Missing"},
        {"B::Walk", "Invalid state name: B::Walk"},  // a plain state has no sub-states
        {"Outer::Nope", "Invalid state name: Outer::Nope"},
        {"", "Invalid state name: "},
        {"::", "Invalid state name: ::"},
        {"Outer::Walk::Deeper", "Invalid state name: Outer::Walk::Deeper"},
    };
    for (const Case& c : cases) {
        auto machine = Make();
        int changes = 0;
        machine->StateChanged.Subscribe([&changes](const std::string&, const std::string&) { ++changes; });
        // Removes lines from building the machine, so the counts below belong to the one bad
        // request.
        log.Clear();
        machine->ChangeState(c.name);
        machine->Tick();
        EXPECT_EQ(machine->CurrentStateName(), "A") << c.name;
        EXPECT_EQ(machine->PreviousState(), nullptr) << c.name;
        EXPECT_THAT(companion.journal, ElementsAre("A.tick")) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
        EXPECT_EQ(log.Count(c.logged), 1u) << c.name;
        EXPECT_EQ(log.Count("(SceneObject"), 1u) << "the line names the owner: " << c.name;
        EXPECT_THAT(flags.sets, ElementsAre(false)) << c.name;
    }
}

// Only the top-level name is compared. With Outer::Rest current, "Outer" matches while "Rest" and
// the full "Outer::Rest" do not. The names may be passed as arguments, in braces or as a vector.
TEST_F(StateMachineTest, InComparesTheCurrentStatesOwnName) {
    auto machine = Make();
    machine->ForceChangeState("B");
    EXPECT_TRUE(machine->In("A", "B"));
    EXPECT_TRUE(machine->In({"C", "B", "A"}));
    const std::vector<std::string> names{"A", "C"};
    EXPECT_FALSE(machine->In(names));
    machine->ForceChangeState("Outer::Rest");
    EXPECT_TRUE(machine->In("Outer"));
    EXPECT_FALSE(machine->In("Rest", "Outer::Rest")) << "sub-state names never match";
}

// The composite passes enter, tick and exit on to its current sub-state and adds no journal entry
// itself. Going from Walk to Rest inside Outer exits and enters only the sub-states, and leaving
// for A exits Rest first.
TEST_F(StateMachineTest, ACompositeStateHoldsItsSubStatesUnderTheOuterName) {
    auto machine = Make(true);
    log.Clear();
    machine->ForceChangeState("Outer");
    EXPECT_EQ(machine->CurrentStateName(), "Outer::Walk") << "its default sub-state";
    machine->Tick();
    machine->ForceChangeState("Outer::Rest");
    EXPECT_EQ(machine->CurrentStateName(), "Outer::Rest");
    machine->ForceChangeState("A");
    EXPECT_THAT(companion.journal,
                ElementsAre("A.exit", "Walk.enter", "Walk.tick", "Walk.exit", "Rest.enter", "Rest.exit", "A.enter"));
    EXPECT_EQ(log.Count("CompositeState::OnEnter Walk"), 1u);
    EXPECT_EQ(log.Count("Change sub state from Walk to Rest"), 1u);
    EXPECT_EQ(log.Count("CompositeState::OnExit Rest"), 1u);
}

// Outer is entered straight into Rest, so its default sub-state Walk is neither entered nor exited
// on the way.
TEST_F(StateMachineTest, ASubStateNamedFromOutsideMakesItsOuterStateCurrent) {
    auto machine = Make();
    std::vector<std::string> changes;
    machine->StateChanged.Subscribe([&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    machine->ChangeState("Outer::Rest");
    machine->Tick();
    EXPECT_EQ(machine->CurrentStateName(), "Outer::Rest");
    EXPECT_THAT(companion.journal, ElementsAre("A.exit", "Rest.enter", "Rest.tick"));
    EXPECT_EQ(log.Count("Transfer to internal stateA"), 1u);
    // One event for the whole transfer, carrying the full name with the outer state, although two
    // levels changed.
    EXPECT_THAT(changes, ElementsAre("A>Outer::Rest"));
    machine->ForceChangeState("B");
    EXPECT_THAT(companion.journal, ElementsAre("A.exit", "Rest.enter", "Rest.tick", "Rest.exit", "B.enter"));
}

// The names are checked before any state is stored, so after the exception even the first A is
// unknown and the machine has no current state. The vector was moved from, so the caller should
// not use it again.
TEST_F(StateMachineTest, RepeatedStateNamesAreRefusedBeforeAnyStateIsTaken) {
    Machine machine(false, &owner);
    std::vector<std::unique_ptr<Vantor::IState>> states;
    states.push_back(std::make_unique<JournalState>(companion, machine, "A"));
    states.push_back(std::make_unique<JournalState>(companion, machine, "A"));
    EXPECT_THAT([&] { machine.Init(std::move(states), "A"); },
                testing::ThrowsMessage<engine::ArgumentError>(testing::HasSubstr("Duplicate state name A")));
    EXPECT_EQ(machine.GetStateByName("A"), nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

}  // namespace
