#pragma once
// ScreenManagerEx: the screens of a scene as panels and named screen states. A state is a set of
// panels shown together (ScreenState); the states sit on a stack, so that a dialog is pushed over
// a screen and popped again and the back key closes the topmost thing. Switching to a state opens
// its panels, closes the other open ones, brings its panels to the front in its order and
// renumbers the drawing order of every open panel: the backmost gets 0, each one in front a
// panelOrderStep more (through their CanvasSortingGroup; panels without one take no number).
//
//     ScreenManagerEx::Instance()->PushState(ScreenStates::Shop);
//     ScreenManagerEx::Instance()->PopState();
//
// Scene fields: startState (the first state, switched to at creation), panels (every panel it
// controls, by object name), screenStates, maxWaitTime (the longest wait, in game seconds, for a
// panel's closing animation), panelOrderStep, enableDebug (the change log lines).
//
// The stack always holds a name: ChangeState replaces the top, PushState moves a name to the top
// (dropping a Temporary top first), and PopState never pops the last. A name that is no state
// still takes its place on the stack but changes no panel ("Invalid state name {0}").
//
// Opening a panel activates it, makes it its parent's last child and sets its animator's "Open"
// to true. Closing one without an animator in effect deactivates it at once; otherwise it sets
// "Open" to false and deactivates the panel once its animator reaches a state tagged "Closed", or
// maxWaitTime after; opening it again before that keeps it.
//
// The back key (OnExecutePhysicExit) goes to the open message box first (MessageBoxHook); with
// none, and a state over the bottom one that has a panel taking the key (MenuPanelItem), the
// backmost open panel that takes it gets it, or the state is popped when no open panel does.
//
// Mementos hold the stack bottom first (StateMemento). Panel and state names are unique: a name
// given twice logs "Duplicate panel name {0}" or "Duplicate state name {0}" and only the first
// counts. Failures are log lines. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/MotionGraph.h"
#include "framework/screens/CanvasSortingGroup.h"
#include "framework/screens/MenuPanelItem.h"
#include "framework/screens/ScreenState.h"
#include "framework/screens/StateMemento.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class ScreenManagerEx : public engine::Component {
    ENGINE_OBJECT(ScreenManagerEx, engine::Component)
public:
    std::string startState;
    engine::List<engine::Ref<engine::SceneObject>> panels;
    engine::List<std::shared_ptr<ScreenState>> screenStates;
    float maxWaitTime = 1;
    int32_t panelOrderStep = 10;
    bool enableDebug = false;

    // The manager created last, else the first found in the loaded scenes (SceneInstance.h).
    static ScreenManagerEx* Instance() { return instance_.Get(); }

    void ChangeState(std::string_view stateName);
    void PushState(std::string_view stateName);
    void PopState();
    // The top name; empty for an empty stack.
    const std::string& GetPeekStateName() const;
    size_t StateStackCount() const { return stateStack_.size(); }
    ScreenState* CurrentState() const { return currentState_; }

    // By name, then the drawing order renumbered; "Invalid panel name {0}" for no such panel.
    void OpenPanel(std::string_view panelName);
    void ClosePanel(std::string_view panelName);
    void TogglePanel(std::string_view panelName);
    bool IsPanelOpened(std::string_view panelName) const;
    // The panel itself, without renumbering; "Invalid panel item {0}" for no panel of the manager.
    void OpenPanel(engine::SceneObject& panel);
    void ClosePanel(engine::SceneObject& panel);
    void TogglePanel(engine::SceneObject& panel);
    bool IsPanelOpened(const engine::SceneObject& panel) const;

    // For message boxes that are panels: whether the panel takes the back key, and handing it.
    bool CheckPanelSupportPhysicExit(std::string_view panelName) const;
    bool TryDoPhysicExit(std::string_view panelName);
    // The back key; true when a panel or a pop took it.
    bool OnExecutePhysicExit();
    bool PhysicExitCurrentMenu();

    // Callbacks of a state by (object, member function), removed the same way; a name that is no
    // state logs "Unknown panel state {0}". A null member function is left out.
    template <class T>
    void RegisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)());
    template <class T>
    void UnregisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)());
    template <class T>
    void RegisterMementoStateEvent(std::string_view stateName, T* owner, void (T::*memento)());
    template <class T>
    void UnregisterMementoStateEvent(std::string_view stateName, T* owner, void (T::*memento)());
    // Raises the state's memento callbacks.
    void RestoreMementoState(std::string_view stateName);

    StateMemento GetStateMemento() const;
    // Replaces the stack by the memento's names, the last on top, and switches to the top; an empty
    // memento leaves the stack as it is ("Empty state memento").
    void SetStateStackMemento(const StateMemento& memento);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    struct PanelItem {
        engine::Ref<engine::SceneObject> panel;
        engine::Ref<CanvasSortingGroup> sortingGroup;
        engine::Ref<MenuPanelItem> menuPanelItem;
        bool opened = false;
        // The panel list's place, which orders panels of one sibling index.
        size_t order = 0;

        size_t SiblingIndex() const { return panel ? panel->IndexInParent() : 0; }
        bool TakesBackKey() const { return menuPanelItem && menuPanelItem->supportPhysicExit; }
    };

    static void Describe(engine::TypeBuilder<ScreenManagerEx>& t);

    void DoChangeState(std::string_view stateName);
    ScreenState* FindState(std::string_view stateName) const;
    // The state for its callbacks, or nullptr after "Unknown panel state {0}".
    ScreenState* StateForEvents(std::string_view stateName) const;
    engine::SceneObject* FindPanel(std::string_view panelName) const;
    // The panel of that name, or nullptr after "Invalid panel name {0}".
    engine::SceneObject* RequirePanel(std::string_view panelName) const;
    PanelItem* ItemOf(const engine::SceneObject& panel) const;
    // The item of a panel the caller names, or nullptr after "Invalid panel item {0}".
    PanelItem* RequireItem(const engine::SceneObject& panel) const;
    void Open(PanelItem& item);
    void Close(PanelItem& item);
    engine::Routine DeactivateWhenClosed(PanelItem* item, engine::Ref<engine::MotionGraph> animator);
    void Deactivate(const PanelItem& item) const;
    void RefreshOpenList();
    void ApplySortingOrder();
    void LogDebug(std::string_view format, std::string_view first, std::string_view second = {}) const;

    static SceneInstance<ScreenManagerEx> instance_;

    ScreenState* currentState_ = nullptr;
    std::map<std::string, engine::SceneObject*, std::less<>> panelNameDictionary_;
    std::map<std::string, ScreenState*, std::less<>> stateDictionary_;
    // Made at creation and never grown, so the items stay where they are.
    std::vector<PanelItem> items_;
    // By the panel's instance id.
    std::unordered_map<uint64_t, PanelItem*> panelItemDictionary_;
    // The open panels, back to front after each refresh.
    std::vector<PanelItem*> openList_;
    // The last name is the top.
    std::vector<std::string> stateStack_;
};

template <class T>
void ScreenManagerEx::RegisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)()) {
    ScreenState* state = StateForEvents(stateName);
    if (!state) return;
    if (enter) state->EnterState.Subscribe(owner, enter);
    if (exit) state->ExitState.Subscribe(owner, exit);
}

template <class T>
void ScreenManagerEx::UnregisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)()) {
    ScreenState* state = StateForEvents(stateName);
    if (!state) return;
    if (enter) state->EnterState.UnsubscribeLast({owner, enter});
    if (exit) state->ExitState.UnsubscribeLast({owner, exit});
}

template <class T>
void ScreenManagerEx::RegisterMementoStateEvent(std::string_view stateName, T* owner, void (T::*memento)()) {
    ScreenState* state = StateForEvents(stateName);
    if (state && memento) state->MementoState.Subscribe(owner, memento);
}

template <class T>
void ScreenManagerEx::UnregisterMementoStateEvent(std::string_view stateName, T* owner, void (T::*memento)()) {
    ScreenState* state = StateForEvents(stateName);
    if (state && memento) state->MementoState.UnsubscribeLast({owner, memento});
}

}  // namespace Vantor
