// The screen manager: the stack of screen states, the panels each switch opens and closes (at
// once, when the closing animation ends, or after the longest wait), the drawing order of the open
// panels, the back key, and saved stacks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/RenderOrder.h"
#include "engine/widgets/WidgetLayer.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/RelayCommand.h"
#include "framework/screens/CanvasSortingGroup.h"
#include "framework/screens/GlobalHolderHook.h"
#include "framework/screens/MessageBoxHook.h"
#include "framework/screens/ScreenManagerEx.h"
#include "framework/screens/ScreenManagerInitState.h"
#include "framework/screens/ScreenStates.h"
#include "framework/screens/SortingModifierHook.h"
#include "tests/support/CapturingLogSink.h"

namespace screenmanagertest {

// The view model the panels' back-key commands come from.
class Screens final : public Vantor::BindableObject {
    ENGINE_OBJECT(Screens, Vantor::BindableObject)
public:
    // Read by closeDialog's second lambda whenever the command is asked whether it can run, so a
    // test can flip it after the command has been bound.
    bool canCloseDialog = true;
    // The commands that really ran, in order. A refused command leaves no entry.
    std::vector<std::string> closed;
    // Both commands capture this, so the object has to stay where it was constructed.
    Vantor::RelayCommand closeShop{[this] { closed.emplace_back("Shop"); }};
    Vantor::RelayCommand closeDialog{[this] { closed.emplace_back("Dialog"); }, [this] { return canCloseDialog; }};

private:
    // The property names have to match the exitCommandPath values in the scene text, which is how
    // a panel finds its command.
    static void Describe(engine::TypeBuilder<Screens>& t) {
        // The getter receives a const object but must hand out a command that can be executed,
        // hence the cast. The fixture's Screens is not const, so writing through the result is
        // well defined.
        t.Property("CloseShop", [](const Screens& s) -> Vantor::ICommand* { return const_cast<Vantor::RelayCommand*>(&s.closeShop); });
        t.Property("CloseDialog",
                   [](const Screens& s) -> Vantor::ICommand* { return const_cast<Vantor::RelayCommand*>(&s.closeDialog); });
    }
};
ENGINE_REGISTER(Screens)

// A sorting modifier of the widgets above the framework, as the hook reaches it.
class Modifier final : public engine::Component {
    ENGINE_OBJECT(Modifier, engine::Component)
public:
    // Stays -1 until the hook applies an order, which tells "never touched" from an applied order
    // of 0 or more.
    int32_t applied = -1;
};
ENGINE_REGISTER(Modifier)

}  // namespace screenmanagertest

namespace {

using engine::SceneObject;
using screenmanagertest::Screens;
using testing::ElementsAre;
using Vantor::ScreenManagerEx;

// Seconds per frame. With the scene's maxWaitTime of 0.5, four frames (0.4 s) are still inside the
// closing wait and six frames (0.6 s) are past it.
constexpr double kFrame = 0.1;

// Home and Bar make the main menu; the shop shows over Home; the dialog over the shop; the toast is
// Temporary. Home, Shop, Dialog and Bar have sorting groups; Shop and Dialog take the back key;
// Dialog has an animator.
constexpr const char* kScene = R"({"objects": [
  {"name": "UI", "components": [
    {"type": "DataContext"},
    {"type": "ScreenManagerEx", "fields": {
      "startState": "MainMenu", "maxWaitTime": 0.5, "panelOrderStep": 10,
      "panels": ["UI/Home", "UI/Shop", "UI/Dialog", "UI/Toast", "UI/Bar"],
      "screenStates": [
        {"name": "MainMenu", "panels": ["UI/Home", "UI/Bar"]},
        {"name": "Shop", "panels": ["UI/Home", "UI/Shop"]},
        {"name": "Dialog", "panels": ["UI/Home", "UI/Shop", "UI/Dialog"]},
        {"name": "Toast", "tag": "Temporary", "panels": ["UI/Home", "UI/Toast"]},
        {"name": "Note", "panels": []}]}}],
    "children": [
      {"name": "Home", "components": [{"type": "WidgetLayer"}, {"type": "CanvasSortingGroup"}],
       "children": [{"name": "Model", "active": false, "components": [{"type": "RenderOrder"}, {"type": "Modifier"}]}]},
      {"name": "Shop", "components": [{"type": "CanvasSortingGroup"},
        {"type": "MenuPanelItem", "fields": {"supportPhysicExit": true, "exitCommandPath": "CloseShop"}}]},
      {"name": "Dialog", "components": [{"type": "CanvasSortingGroup"}, {"type": "MotionGraph"},
        {"type": "MenuPanelItem", "fields": {"supportPhysicExit": true, "exitCommandPath": "CloseDialog",
                                             "contextPoint": "UI"}}]},
      {"name": "Toast"},
      {"name": "Bar", "components": [{"type": "CanvasSortingGroup"}]}]}]})";

class MessageBoxes final : public Vantor::MessageBoxHook {
public:
    // The answer given to the back key. The default, NoMessageBox, lets the key go on to the
    // screens.
    Vantor::MessageBoxExitResult exitResult = Vantor::MessageBoxExitResult::NoMessageBox;
    std::vector<std::string> calls;

    void Open(const std::string& boxName, MessageBoxArgs args) override {
        // Only the presence of a title text is recorded, so a box opened with default arguments
        // reads as plain "Open ExitMessagebox".
        calls.push_back("Open " + boxName + (args.titleText ? " with texts" : ""));
    }
    void PendingOpen(const std::string& boxName, MessageBoxArgs args, int32_t priority) override {
        // The priority is part of the entry, as in "PendingOpen GachaboxMessagebox 0", so a wrong
        // priority fails the comparison.
        calls.push_back("PendingOpen " + boxName + " " + std::to_string(priority) + (args.titleText ? " with texts" : ""));
    }
    Vantor::MessageBoxExitResult PhysicExitCurrentMessageBox() override {
        // Recorded whatever the result, so a test can tell that the boxes were asked even when
        // they answer that nothing is open.
        calls.emplace_back("PhysicExit");
        return exitResult;
    }
};

class Modifiers final : public Vantor::SortingModifierHook {
public:
    // The component type this hook stands for. The cast in ApplySortingOrder relies on being given
    // components of this type only.
    const engine::TypeInfo* ModifierType() const override { return &screenmanagertest::Modifier::StaticType(); }
    void ApplySortingOrder(engine::Component& modifier, int32_t baseValue) override {
        // Adds one so that a modifier's value can be told from the plain order the renderers get:
        // a base of 7 is stored as 8.
        static_cast<screenmanagertest::Modifier&>(modifier).applied = baseValue + 1;
    }
};

// Records the enter and exit callbacks of the states it registers with.
struct Listener {
    // Not owned: the journal has to outlive the registration. Several listeners may share one
    // journal to show their relative order.
    std::vector<std::string>* journal;
    std::string name;
    void Enter() { journal->push_back(name + ".enter"); }
    void Exit() { journal->push_back(name + ".exit"); }
    void Memento() { journal->push_back(name + ".memento"); }
};

// Members are built in declaration order and destroyed in reverse, so the log sink and both hooks
// are in place before the runtime exists and stay until it is gone. Log lines and hook calls made
// while the scene loads are therefore seen too.
class ScreenManagerExTest : public testing::Test {
protected:
    testsupport::CapturingLogSink log;
    MessageBoxes boxes;
    Vantor::MessageBoxHook::Scoped boxesInstalled{boxes};
    Modifiers modifiers;
    Vantor::SortingModifierHook::Scoped modifiersInstalled{modifiers};
    engine::Runtime runtime{1};
    Screens screens;
    engine::Scene* scene = nullptr;
    ScreenManagerEx* manager = nullptr;

    void SetUp() override { Load(kScene); }

    // Builds and activates a scene, then points the fixture at its root scene and manager. A test
    // may call it again with another text, after which scene and manager refer to the newer one,
    // so references taken earlier should not be mixed with them.
    void Load(const char* text) {
        const engine::SceneFile file = engine::SceneFile::Parse(text, "UI.json");
        engine::SceneBuilder builder(runtime, file);
        scene = &builder.Build("UI");
        builder.Activate();
        // Fetched anew on each load, and only after activation, because the pointer from a
        // previous load belongs to another scene's manager.
        manager = ScreenManagerEx::Instance();
        // The source is set before the first frame, so that frame already has the view model to
        // bind to. The check is for scene texts whose root has no DataContext.
        if (auto* context = scene->RootAt(0).Find<Vantor::DataContext>()) context->SetSource(&screens);
        runtime.RunFrame(kFrame);
    }
    // Looks at the direct children of the scene's first root only. An unknown name throws, so a
    // misspelt panel ends the test with its name instead of returning a bad reference.
    SceneObject& Panel(const char* name) const {
        SceneObject& ui = scene->RootAt(0);
        for (size_t i = 0; i < ui.ChildCount(); ++i) {
            if (ui.ChildAt(i).Name() == name) return ui.ChildAt(i);
        }
        throw std::runtime_error(name);
    }
    // Bottom of the stack first, as the memento stores it. It holds names, including names that
    // belong to no state.
    std::vector<std::string> Stack() const { return manager->GetStateMemento().stateList.Items(); }
    // The panels active now, in sibling order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        const SceneObject& ui = scene->RootAt(0);
        for (size_t i = 0; i < ui.ChildCount(); ++i) {
            // Reads the object's own active flag, so a panel still playing its closing animation
            // is listed here although IsPanelOpened already says false. Tests use that difference
            // to see a close in progress.
            if (ui.ChildAt(i).ActiveSelf()) shown.push_back(ui.ChildAt(i).Name());
        }
        return shown;
    }
    // Only for panels with a CanvasSortingGroup. The result of Find is used unchecked, and Toast
    // has no such component.
    int32_t Order(const char* panel) const { return Panel(panel).Find<Vantor::CanvasSortingGroup>()->CurrentSortingOrder(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }
};

// No panel is marked inactive in the scene text, so Shop, Dialog and Toast are hidden by the
// manager and not by the scene. The empty log shows that a well-formed setup warns about nothing.
TEST_F(ScreenManagerExTest, CreationShowsTheStartStateOnly) {
    EXPECT_EQ(manager->GetPeekStateName(), "MainMenu");
    EXPECT_EQ(manager->StateStackCount(), 1u);
    EXPECT_THAT(Shown(), ElementsAre("Home", "Bar"));
    EXPECT_TRUE(manager->IsPanelOpened("Bar"));
    EXPECT_FALSE(manager->IsPanelOpened("Shop"));
    EXPECT_EQ(log.Lines().size(), 0u);
}

// A push of the name already on top leaves the stack at one entry but still runs exit and then
// enter, so callbacks must cope with running again while the panels stay open.
TEST_F(ScreenManagerExTest, PushingTheTopAgainRerunsItsCallbacksAndClosesNothing) {
    std::vector<std::string> journal;
    Listener menu{&journal, "MainMenu"};
    manager->RegisterStateEvent("MainMenu", &menu, &Listener::Enter, &Listener::Exit);
    manager->PushState("MainMenu");
    EXPECT_THAT(journal, ElementsAre("MainMenu.exit", "MainMenu.enter"));
    EXPECT_THAT(Stack(), ElementsAre("MainMenu"));
    EXPECT_THAT(Shown(), ElementsAre("Home", "Bar"));
}

// Push removes an earlier entry of the same name before adding it on top. Change only swaps the
// top entry and does not look deeper, which is why changing to Shop on Shop, Dialog, MainMenu
// leaves Shop in the stack twice.
TEST_F(ScreenManagerExTest, TheStackKeepsEachNameOnceAndDropsATemporaryTop) {
    struct Step {
        const char* operation;  // "push", "change" or "pop"
        const char* state;
        // The whole stack expected after the step, bottom first.
        std::vector<std::string> stack;
    };
    const Step steps[] = {
        {"push", "Shop", {"MainMenu", "Shop"}},
        {"push", "Toast", {"MainMenu", "Shop", "Toast"}},
        {"push", "Dialog", {"MainMenu", "Shop", "Dialog"}},  // the Temporary toast is dropped
        {"push", "MainMenu", {"Shop", "Dialog", "MainMenu"}},  // moved to the top
        {"change", "Shop", {"Shop", "Dialog", "Shop"}},
        {"pop", "", {"Shop", "Dialog"}},
        {"pop", "", {"Shop"}},
        {"pop", "", {"Shop"}},  // the bottom stays
    };
    // The steps share one manager and build on each other, so a row's expected stack is also the
    // starting point of the next row. Inserting or reordering rows changes all that follow.
    for (const Step& step : steps) {
        const std::string operation = step.operation;
        if (operation == "push") manager->PushState(step.state);
        else if (operation == "change") manager->ChangeState(step.state);
        else manager->PopState();
        EXPECT_EQ(Stack(), step.stack) << operation << " " << step.state;
    }
    // Only the last pop finds a single entry and is refused. The pops before it had three and two
    // entries to work with and must not log.
    EXPECT_EQ(log.Count("Invalid operation. current state stack count 1"), 1u);
    // 0.6 s, longer than the longest wait, so a Dialog still closing from the earlier steps is
    // hidden before the panels are compared.
    Frames(6);
    EXPECT_THAT(Shown(), ElementsAre("Home", "Shop"));
}

// The name replaces Shop on the stack, yet no state is found for it, so the panels and the current
// state stay those of Shop. Code that reads the top name and code that reads CurrentState can
// therefore see different answers.
TEST_F(ScreenManagerExTest, ANameThatIsNoStateTakesItsPlaceOnTheStackButChangesNoPanel) {
    manager->PushState("Shop");
    manager->ChangeState("Nowhere");
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Nowhere"));
    EXPECT_THAT(Shown(), ElementsAre("Home", "Shop"));
    EXPECT_EQ(manager->CurrentState()->name, "Shop");
    EXPECT_EQ(log.Count("Invalid state name Nowhere"), 1u);
}

// Opening moves a panel to the end of the sibling list, in the order the state lists its panels.
// Going back to Shop moves Home and then Shop behind Dialog in that list, giving Dialog, Home,
// Shop while Dialog is still fading out.
TEST_F(ScreenManagerExTest, ASwitchOpensTheNewPanelsInTheStatesOrderAndClosesTheRest) {
    manager->PushState("Dialog");
    EXPECT_THAT(Shown(), ElementsAre("Home", "Shop", "Dialog"));
    Frames(1);
    manager->PushState("Shop");
    EXPECT_THAT(Shown(), ElementsAre("Dialog", "Home", "Shop")) << "the dialog is closing, behind the state's panels";
    // The manager counts a panel as closed from the moment of the switch, even while its object is
    // still active.
    EXPECT_FALSE(manager->IsPanelOpened("Dialog"));
    Frames(6);
    EXPECT_THAT(Shown(), ElementsAre("Home", "Shop"));
}

// Bar has no animator and is inactive as soon as the push returns. Dialog has one, so closing it
// only sets the animator's Open flag to false and the object stays active until the wait runs out.
TEST_F(ScreenManagerExTest, APanelClosesAtOnceWithoutAnAnimatorAndAfterTheLongestWaitWithOne) {
    manager->PushState("Shop");
    EXPECT_FALSE(Panel("Bar").ActiveSelf());
    manager->PushState("Dialog");
    Frames(1);
    manager->PopState();
    EXPECT_FALSE(manager->IsPanelOpened("Dialog"));
    EXPECT_TRUE(Panel("Dialog").ActiveSelf()) << "its animator plays the closing";
    EXPECT_FALSE(Panel("Dialog").Find<engine::MotionGraph>()->GetBool("Open"));
    Frames(4);
    EXPECT_TRUE(Panel("Dialog").ActiveSelf()) << "0.4 s of the 0.5 s wait";
    // Brings the total to 0.6 s, past the 0.5 s limit. The animator here never reports a closed
    // state, so the time limit alone hides the panel.
    Frames(2);
    EXPECT_FALSE(Panel("Dialog").ActiveSelf());
}

// Here the closing ends early: one frame after the pop and two after the tag make 0.3 s, well
// short of the 0.5 s limit. If the panel is hidden by then, the tag did it and not the timeout.
TEST_F(ScreenManagerExTest, APanelClosesWhenItsAnimatorReachesTheClosedState) {
    manager->PushState("Shop");
    manager->PushState("Dialog");
    Frames(1);
    auto& animator = *Panel("Dialog").Find<engine::MotionGraph>();
    EXPECT_TRUE(animator.GetBool("Open"));
    manager->PopState();
    Frames(1);
    EXPECT_TRUE(Panel("Dialog").ActiveSelf());
    const engine::List<std::string> tags{"Closed"};
    // Sets the animator's tags by hand, in place of an animation that arrives in a state tagged
    // Closed.
    animator.SetPropertyValue("stateTags", engine::Value(static_cast<const engine::Collection*>(&tags)));
    Frames(2);  // seen in one frame, the panel goes at the end of the next
    EXPECT_FALSE(Panel("Dialog").ActiveSelf());
}

// The pop starts a closing wait, and 0.2 s later the panel is opened again. The ten frames after
// that cover a full second, twice the limit, so a wait that was not cancelled would have hidden
// the panel by then.
TEST_F(ScreenManagerExTest, OpeningAClosingPanelAgainKeepsIt) {
    manager->PushState("Shop");
    manager->PushState("Dialog");
    Frames(1);
    manager->PopState();
    Frames(2);
    manager->PushState("Dialog");
    Frames(10);
    EXPECT_TRUE(Panel("Dialog").ActiveSelf());
    EXPECT_TRUE(manager->IsPanelOpened("Dialog"));
}

// An open panel's number is its position among the open panels that have a sorting group, counted
// from 0 and multiplied by panelOrderStep. Home and Bar get 0 and 10; with Home, Shop and Dialog
// open they get 0, 10 and 20.
TEST_F(ScreenManagerExTest, TheOpenPanelsAreNumberedFromTheBackByTheOrderStep) {
    EXPECT_EQ(Order("Home"), 0);
    EXPECT_EQ(Order("Bar"), 10);
    manager->PushState("Shop");
    manager->PushState("Dialog");
    EXPECT_EQ(Order("Home"), 0);
    EXPECT_EQ(Order("Shop"), 10);
    EXPECT_EQ(Order("Dialog"), 20);
    // The number also reaches the layer on the panel's own object, not just the sorting group.
    EXPECT_EQ(Panel("Home").Find<engine::WidgetLayer>()->DrawOrder(), 0);
    manager->OpenPanel("Toast");  // no sorting group: takes no number
    manager->OpenPanel("Bar");
    EXPECT_THAT(Shown(), ElementsAre("Home", "Shop", "Dialog", "Toast", "Bar"));
    // Bar is the fifth open panel but the fourth with a sorting group, so it gets 3 * 10 = 30 and
    // not 40.
    EXPECT_EQ(Order("Bar"), 30);
    // Shop and Bar have no animator and vanish at once, while Dialog stays active during its
    // closing. Although it comes first among the siblings, Home still gets 0.
    manager->PushState("Toast");
    EXPECT_THAT(Shown(), ElementsAre("Dialog", "Home", "Toast")) << "the dialog is closing";
    EXPECT_EQ(Order("Home"), 0) << "a closing panel is no longer numbered";
    manager->OpenPanel("Shop");
    manager->OpenPanel("Bar");
    // Toast lies between Home and Shop without taking a number, so Shop is second with 10 and Bar
    // third with 20.
    EXPECT_EQ(Order("Shop"), 10);
    EXPECT_EQ(Order("Bar"), 20);
    // The last of the five children: an opened panel goes behind all siblings, including those
    // that are closed.
    EXPECT_EQ(Panel("Bar").IndexInParent(), 4u);
}

// One call passes the base value on to three kinds of receiver: the layer on the group's object,
// the renderers below it, and the modifiers through the installed hook.
TEST_F(ScreenManagerExTest, TheSortingGroupReachesItsRenderersLayerAndModifiers) {
    SceneObject& group = runtime.CreateObject("Group");
    group.Attach<engine::WidgetLayer>();
    SceneObject& hidden = group.CreateChild("Hidden");
    // Inactive before its components are attached, so the test also shows that the group reaches
    // into hidden children, such as a model that is shown later.
    hidden.SetActiveSelf(false);
    auto& renderer = hidden.Attach<engine::RenderOrder>();
    auto& modifier = hidden.Attach<screenmanagertest::Modifier>();
    auto& sorting = group.Attach<Vantor::CanvasSortingGroup>();
    sorting.ApplySortingOrder(7);
    EXPECT_EQ(group.Find<engine::WidgetLayer>()->DrawOrder(), 7);
    EXPECT_EQ(renderer.Order(), 7);
    EXPECT_EQ(modifier.applied, 8) << "the modifier applies its own rule to the base value";

    SceneObject& layerOnly = runtime.CreateObject("LayerOnly");
    // Keeps the object inactive while the group is attached and configured, so the group first
    // becomes active with applyToRenderers already false.
    layerOnly.SetActiveSelf(false);
    auto& own = layerOnly.CreateChild("Renderer").Attach<engine::RenderOrder>();
    auto& onlyLayer = layerOnly.Attach<Vantor::CanvasSortingGroup>();
    onlyLayer.applyToRenderers = false;
    layerOnly.SetActiveSelf(true);
    onlyLayer.ApplySortingOrder(5);
    // The renderer keeps its order of 0, yet the group still remembers the 5 it was given.
    // CurrentSortingOrder tells what was applied to the group, not what its renderers use.
    EXPECT_EQ(own.Order(), 0);
    EXPECT_EQ(onlyLayer.CurrentSortingOrder(), 5);
}

TEST_F(ScreenManagerExTest, WithoutAModifierHookNoModifierIsTouched) {
    const Vantor::SortingModifierHook none;
    // Takes out the fixture's hook, so there is nothing that names a modifier type to look for.
    Vantor::SortingModifierHook::Install(nullptr);
    SceneObject& group = runtime.CreateObject("Group");
    auto& modifier = group.CreateChild("Model").Attach<screenmanagertest::Modifier>();
    group.Attach<Vantor::CanvasSortingGroup>().ApplySortingOrder(3);
    EXPECT_EQ(modifier.applied, -1);
    // Puts the fixture's hook back, so the state at teardown is the one the Scoped member set up.
    Vantor::SortingModifierHook::Install(&modifiers);
}

// Both answers mean a box dealt with the key, whether it closed or chose to ignore it. The manager
// then returns false and neither pops a state nor runs a panel's command.
TEST_F(ScreenManagerExTest, TheBackKeyGoesToAnOpenMessageBoxFirst) {
    manager->PushState("Shop");
    boxes.exitResult = Vantor::MessageBoxExitResult::Success;
    EXPECT_FALSE(manager->OnExecutePhysicExit());
    boxes.exitResult = Vantor::MessageBoxExitResult::IgnoreExit;
    EXPECT_FALSE(manager->OnExecutePhysicExit());
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Shop"));
    EXPECT_TRUE(screens.closed.empty());
    EXPECT_THAT(boxes.calls, ElementsAre("PhysicExit", "PhysicExit"));
}

// A missing hook is logged and otherwise treated like no open box. Closing Shop first leaves no
// open panel that takes the key, so the key pops the state.
TEST_F(ScreenManagerExTest, WithoutAMessageBoxManagerTheBackKeyGoesToTheScreens) {
    Vantor::MessageBoxHook::Install(nullptr);
    manager->PushState("Shop");
    manager->ClosePanel("Shop");
    EXPECT_TRUE(manager->OnExecutePhysicExit());
    EXPECT_THAT(Stack(), ElementsAre("MainMenu"));
    EXPECT_EQ(log.Count("Can not find MessageBoxManager instance"), 1u);
    Vantor::MessageBoxHook::Install(&boxes);
}

// Home, Shop and Dialog are open, and both Shop and Dialog take the key. The search runs from the
// back and stops at the first match, so only Shop's command runs although Dialog is drawn over it.
TEST_F(ScreenManagerExTest, TheBackKeyGoesToTheBackmostOpenPanelThatTakesIt) {
    manager->PushState("Dialog");
    Frames(1);  // the panels' items bind their commands
    EXPECT_TRUE(manager->OnExecutePhysicExit());
    EXPECT_THAT(screens.closed, ElementsAre("Shop")) << "the shop lies behind the dialog";
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Dialog")) << "the command decides; nothing is popped";
}

// The Shop state does have a panel that takes the key, but it is closed. The manager then pops the
// state itself, and the panel's command is not run.
TEST_F(ScreenManagerExTest, TheBackKeyPopsAStateWhosePanelsThatTakeItAreClosed) {
    manager->PushState("Shop");
    manager->ClosePanel("Shop");
    EXPECT_TRUE(manager->OnExecutePhysicExit());
    EXPECT_THAT(Stack(), ElementsAre("MainMenu"));
    EXPECT_TRUE(screens.closed.empty());
}

// Three refusals with different causes: nothing to go back to, a state none of whose panels takes
// the key, and a top name that is no state. The second differs from a state whose back-key panel
// is merely closed, which is popped.
TEST_F(ScreenManagerExTest, TheBackKeyIsRefusedByTheBottomStateAndByStatesWithoutABackKeyPanel) {
    EXPECT_FALSE(manager->OnExecutePhysicExit()) << "one state on the stack";
    manager->PushState("Toast");
    EXPECT_FALSE(manager->OnExecutePhysicExit()) << "no panel of the toast takes the key";
    manager->ChangeState("Nowhere");
    EXPECT_FALSE(manager->OnExecutePhysicExit());
    // One line comes from ChangeState and one from the back key, which looks the name up again.
    EXPECT_EQ(log.Count("Invalid state name Nowhere"), 2u);
    EXPECT_EQ(manager->StateStackCount(), 2u);
}

// The result of TryDoPhysicExit says whether the panel takes the key, not whether the command ran:
// with canCloseDialog false it still returns true and nothing is recorded. Callers must not read
// true as "closed".
TEST_F(ScreenManagerExTest, APanelRunsItsExitCommandOnlyWhileItCanExecute) {
    manager->PushState("Dialog");
    Frames(1);
    EXPECT_TRUE(manager->CheckPanelSupportPhysicExit("Dialog"));
    EXPECT_FALSE(manager->CheckPanelSupportPhysicExit("Toast"));
    screens.canCloseDialog = false;
    EXPECT_TRUE(manager->TryDoPhysicExit("Dialog"));
    EXPECT_TRUE(screens.closed.empty());
    screens.canCloseDialog = true;
    EXPECT_TRUE(manager->TryDoPhysicExit("Dialog"));
    EXPECT_FALSE(manager->TryDoPhysicExit("Toast"));
    EXPECT_THAT(screens.closed, ElementsAre("Dialog"));
    EXPECT_FALSE(manager->TryDoPhysicExit("Attic"));
    EXPECT_FALSE(manager->CheckPanelSupportPhysicExit("Attic"));
    // One line from each of the two calls with the unknown name.
    EXPECT_EQ(log.Count("Invalid panel name Attic"), 2u);

    // Without a source the path no longer leads to a command. The panel still claims the key, but
    // closed keeps its single earlier entry.
    scene->RootAt(0).Find<Vantor::DataContext>()->SetSource(nullptr);
    EXPECT_TRUE(manager->TryDoPhysicExit("Dialog"));
    EXPECT_THAT(screens.closed, ElementsAre("Dialog")) << "the command went with the view model";
}

// Toast has no animator, so each open, close or toggle shows in its active flag at once, with no
// frames to run.
TEST_F(ScreenManagerExTest, PanelsByName) {
    manager->OpenPanel("Toast");
    EXPECT_TRUE(manager->IsPanelOpened("Toast"));
    manager->TogglePanel("Toast");
    EXPECT_FALSE(Panel("Toast").ActiveSelf());
    manager->TogglePanel("Toast");
    EXPECT_TRUE(Panel("Toast").ActiveSelf());
    manager->ClosePanel("Toast");
    EXPECT_FALSE(manager->IsPanelOpened("Toast"));
    manager->OpenPanel("Attic");
    manager->ClosePanel("Attic");
    manager->TogglePanel("Attic");
    EXPECT_FALSE(manager->IsPanelOpened("Attic"));
    // Open, close, toggle and the query each log the unknown name once, so even asking about a
    // panel is not silent.
    EXPECT_EQ(log.Count("Invalid panel name Attic"), 4u);
    SceneObject& stranger = runtime.CreateObject("Stranger");
    manager->OpenPanel(stranger);
    EXPECT_FALSE(manager->IsPanelOpened(stranger));
    // The overloads that take an object refuse one that is not among the manager's panels, once
    // for the open and once for the query. The object's active flag is left as it was.
    EXPECT_EQ(log.Count("Invalid panel item Stranger"), 2u);
    EXPECT_TRUE(stranger.ActiveSelf());
}

// A callback is identified by its object together with the member function, so unregistering needs
// the same pair that was registered. The static ScreenStates calls act on the same callbacks as
// the manager, which is why PushState on the manager triggers them.
TEST_F(ScreenManagerExTest, StateCallbacksComeAndGoByObjectAndMember) {
    std::vector<std::string> journal;
    Listener shop{&journal, "Shop"};
    Vantor::ScreenStates::RegisterStateEvent(Vantor::ScreenStates::Shop, &shop, &Listener::Enter, &Listener::Exit);
    manager->RegisterMementoStateEvent("Shop", &shop, &Listener::Memento);
    manager->PushState("Shop");
    manager->PopState();
    // Runs the memento callback only: the journal shows no second enter for it.
    manager->RestoreMementoState("Shop");
    Vantor::ScreenStates::UnregisterStateEvent(Vantor::ScreenStates::Shop, &shop, &Listener::Enter, &Listener::Exit);
    manager->UnregisterMementoStateEvent("Shop", &shop, &Listener::Memento);
    manager->PushState("Shop");
    manager->RestoreMementoState("Shop");
    // The second push and restore come after unregistering and add nothing, so the journal still
    // holds only the first round.
    EXPECT_THAT(journal, ElementsAre("Shop.enter", "Shop.exit", "Shop.memento"));

    // Neither call throws for an unknown state. Together they leave one line of each kind checked
    // below.
    manager->RegisterStateEvent("Attic", &shop, &Listener::Enter, &Listener::Exit);
    manager->RestoreMementoState("Attic");
    EXPECT_EQ(log.Count("Unknown panel state Attic"), 1u);
    EXPECT_EQ(log.Count("Invalid state name Attic"), 1u);
}

// Two pops take the stack back to MainMenu before the saved one is put in its place. The pop after
// the restore reaches Shop, which shows that the lower entries came back usable and not just the
// top.
TEST_F(ScreenManagerExTest, ASavedStackIsRestoredInItsOrder) {
    manager->PushState("Shop");
    manager->PushState("Dialog");
    const Vantor::StateMemento saved = manager->GetStateMemento();
    EXPECT_THAT(saved.stateList.Items(), ElementsAre("MainMenu", "Shop", "Dialog")) << "bottom first";
    EXPECT_EQ(saved.messageBox, "");
    manager->PopState();
    manager->PopState();
    manager->SetStateStackMemento(saved);
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Shop", "Dialog"));
    EXPECT_EQ(manager->CurrentState()->name, "Dialog");
    manager->PopState();
    EXPECT_EQ(manager->GetPeekStateName(), "Shop");

    // An empty memento is refused with a log line. Accepting it would leave the manager with no
    // state at all, so the present stack stays.
    manager->SetStateStackMemento(Vantor::StateMemento());
    EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Shop"));
    EXPECT_EQ(log.Count("Empty state memento"), 1u);
}

TEST_F(ScreenManagerExTest, AMementoCopiesAndResets) {
    Vantor::StateMemento memento;
    memento.stateList.Add("MainMenu");
    memento.messageBox = "ExitMessagebox";
    Vantor::StateMemento copy;
    copy.stateList.Add("Old");
    // Replaces the list instead of appending to it: the "Old" entry is gone afterwards.
    copy.SetData(memento);
    EXPECT_THAT(copy.stateList.Items(), ElementsAre("MainMenu"));
    EXPECT_EQ(copy.messageBox, "ExitMessagebox");
    copy.Reset();
    EXPECT_TRUE(copy.stateList.empty());
    EXPECT_EQ(copy.messageBox, "");
}

class Holder final : public Vantor::GlobalHolderHook {
public:
    Vantor::StateMemento memento;
    // Hands out the holder's own memento, not a copy, so that whoever restores from it can also
    // clear it in place.
    Vantor::StateMemento* StateMementoToSave() override { return &memento; }
};

// The box name decides how it is reopened: the level and gacha boxes are queued with priority 0,
// the exit box is opened directly, and an empty name opens nothing. No entry ends in " with
// texts", so the boxes are reopened without a title text.
TEST_F(ScreenManagerExTest, TheInitStateRestoresTheHoldersStackOnceAndReopensItsBox) {
    struct Case {
        const char* box;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"", {}},
        {"LevelBeginMessagebox", {"PendingOpen LevelBeginMessagebox 0"}},
        {"GachaboxMessagebox", {"PendingOpen GachaboxMessagebox 0"}},
        {"ExitMessagebox", {"Open ExitMessagebox"}},
    };
    for (const Case& c : cases) {
        Holder holder;
        const Vantor::GlobalHolderHook::Scoped installed(holder);
        holder.memento.stateList.Items() = {"MainMenu", "Shop"};
        holder.memento.messageBox = c.box;
        boxes.calls.clear();
        // Starts each case with MainMenu alone, so a restored Shop on the stack can only come from
        // the holder.
        manager->ChangeState("MainMenu");
        SceneObject& object = runtime.CreateObject("Init");
        object.Attach<Vantor::ScreenManagerInitState>();
        Frames(1);
        EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Shop")) << c.box;
        EXPECT_EQ(boxes.calls, c.calls) << c.box;
        // The restore empties the holder's memento, so the same stack and box are not brought back
        // a second time.
        EXPECT_TRUE(holder.memento.stateList.empty()) << c.box;
        EXPECT_EQ(holder.memento.messageBox, "") << c.box;

        // Refills the memento with a valid state while the component is still alive. Were it read
        // again in a later frame, Note would show up on the stack.
        holder.memento.stateList.Items() = {"Note"};
        Frames(1);
        EXPECT_THAT(Stack(), ElementsAre("MainMenu", "Shop")) << "only the first frame: " << c.box;
        // Undoes the case for the next one: the pop leaves MainMenu, and the destroyed object
        // keeps an old component from running beside the new one.
        manager->PopState();
        object.DestroyAtFrameEnd();
    }
}

// No holder is installed in this test, so there is no memento to read. The component must then
// leave both the stack and the message boxes alone.
TEST_F(ScreenManagerExTest, TheInitStateLeavesTheStackWithoutAMemento) {
    runtime.CreateObject("Init").Attach<Vantor::ScreenManagerInitState>();
    Frames(1);
    EXPECT_THAT(Stack(), ElementsAre("MainMenu"));
    EXPECT_TRUE(boxes.calls.empty());
}

// A panel is known by the last part of its path, so UI/A and UI/B/A clash and the second is
// dropped. The same holds for two states called Home, of which the first, showing A, is used.
TEST_F(ScreenManagerExTest, RepeatedPanelAndStateNamesCountOnceAndTheFirstStays) {
    Load(R"({"objects": [
        {"name": "UI", "components": [{"type": "ScreenManagerEx", "fields": {
          "startState": "Home", "panels": ["UI/A", "UI/B/A", "UI/B"],
          "screenStates": [{"name": "Home", "panels": ["UI/A"]}, {"name": "Home", "panels": ["UI/B"]}]}}],
         "children": [{"name": "A"}, {"name": "B", "children": [{"name": "A"}]}]}]})");
    EXPECT_EQ(log.Count("Duplicate panel name A"), 1u);
    EXPECT_EQ(log.Count("Duplicate state name Home"), 1u);
    // Makes sure the checks below speak to the newly loaded manager and not to the one from SetUp.
    EXPECT_EQ(&manager->Owner(), &scene->RootAt(0));
    EXPECT_TRUE(manager->IsPanelOpened("A")) << "the first Home state";
    const SceneObject& b = Panel("B");
    EXPECT_FALSE(b.ActiveSelf());
    // The dropped panel is not managed, so hiding its parent B does not change its own active
    // flag.
    EXPECT_TRUE(b.ChildAt(0).ActiveSelf()) << "not the manager's: left as it was";
    manager->OpenPanel("B");
    // A clash drops only the repeated entry: B, listed after it, is still a usable panel.
    EXPECT_TRUE(manager->IsPanelOpened("B"));
}

}  // namespace
