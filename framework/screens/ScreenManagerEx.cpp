/*
 * Runs a scene's screens from a stack of state names and a table of panel items. ChangeState,
 * PushState and PopState settle the stack first and then go through DoChangeState, which runs the
 * exit and enter callbacks, opens and closes panels and renumbers the drawing order. The opened
 * flag of an item ties the parts together: Open and Close set it, the closing routine watches it,
 * and the sort and the back key rely on it. OnCreated fills the lookup tables before the first
 * state change, since states and panels are found through them.
 */
#include "framework/screens/ScreenManagerEx.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"
#include "framework/screens/MessageBoxHook.h"

namespace Vantor {
namespace {

constexpr std::string_view kOpenParameter = "Open";
constexpr std::string_view kClosedTag = "Closed";

// A static string, so that GetPeekStateName can return a reference even when the stack is empty.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

ENGINE_REGISTER(ScreenManagerEx)

SceneInstance<ScreenManagerEx> ScreenManagerEx::instance_;

void ScreenManagerEx::Describe(engine::TypeBuilder<ScreenManagerEx>& t) {
    t.Field("startState", &ScreenManagerEx::startState);
    t.Field("panels", &ScreenManagerEx::panels);
    t.Field("screenStates", &ScreenManagerEx::screenStates);
    t.Field("maxWaitTime", &ScreenManagerEx::maxWaitTime);
    t.Field("panelOrderStep", &ScreenManagerEx::panelOrderStep);
    t.Field("enableDebug", &ScreenManagerEx::enableDebug);
}

void ScreenManagerEx::OnCreated() {
    instance_.Set(this);
    const auto& panelList = std::as_const(panels).Items();
    items_.reserve(panelList.size());
    for (const engine::Ref<engine::SceneObject>& panel : panelList) {
        if (!panel) continue;
        if (!panelNameDictionary_.emplace(panel->Name(), panel.Get()).second) {
            engine::Log::Error(engine::Format("Duplicate panel name {0}", panel->Name()));
            continue;
        }
        // order is the item's own index, read before the push: the first accepted panel gets 0,
        // the next 1. Skipped entries leave no gap.
        items_.push_back({panel, panel->Find<CanvasSortingGroup>(), panel->Find<MenuPanelItem>(), false, items_.size()});
    }
    // Pointers into items_ are handed out from here on, to the dictionary and later to closing
    // routines, so the vector must not grow or be reordered afterwards.
    for (PanelItem& item : items_) {
        panelItemDictionary_.emplace(item.panel->InstanceId(), &item);
        item.panel->SetActiveSelf(false);
    }
    openList_.reserve(items_.size());
    for (const std::shared_ptr<ScreenState>& state : std::as_const(screenStates)) {
        if (!state) continue;
        if (!stateDictionary_.emplace(state->name, state.get()).second) {
            engine::Log::Error(engine::Format("Duplicate state name {0}", state->name));
        }
    }
    // Comes last: it needs both dictionaries filled and the panels hidden, so that only those of
    // the start state end up open.
    ChangeState(startState);
}

void ScreenManagerEx::OnDisabled() { instance_.Clear(this); }

// Replaces the top, or pushes onto an empty stack: [Main, Shop] with Bag becomes [Main, Bag].
// Deeper entries are not searched, so a name can then be on the stack twice.
void ScreenManagerEx::ChangeState(std::string_view stateName) {
    // A copy: the name may be the top that is about to go.
    std::string name(stateName);
    if (!stateStack_.empty()) stateStack_.pop_back();
    stateStack_.push_back(name);
    LogDebug("ChangeState: {0} => {1}", currentState_ ? currentState_->name : EmptyName(), name);
    DoChangeState(name);
}

// Brings a name to the top without leaving its deeper entry behind: [Main, Shop, Bag] with Shop
// becomes [Main, Bag, Shop]. If Bag is Temporary it is dropped first, which gives [Main, Shop].
void ScreenManagerEx::PushState(std::string_view stateName) {
    std::string name(stateName);
    LogDebug("PushState: {0} => {1}", currentState_ ? currentState_->name : EmptyName(), name);
    // Pushing the name already on top leaves the stack alone but still runs DoChangeState, so the
    // exit and enter callbacks run again.
    if (name != GetPeekStateName()) {
        if (const ScreenState* top = FindState(GetPeekStateName()); top && top->tag == ScreenStateTag::Temporary) {
            stateStack_.pop_back();
        }
        if (const auto deeper = std::find(stateStack_.begin(), stateStack_.end(), name); deeper != stateStack_.end()) {
            stateStack_.erase(deeper);
        }
        stateStack_.push_back(name);
    }
    DoChangeState(name);
}

void ScreenManagerEx::PopState() {
    if (stateStack_.size() <= 1) {
        engine::Log::Warning(engine::Format("Invalid operation. current state stack count {0}", stateStack_.size()));
        return;
    }
    // Moved out before pop_back destroys the entry, so that the log line can still name it.
    const std::string popped = std::move(stateStack_.back());
    stateStack_.pop_back();
    const std::string top = stateStack_.back();
    LogDebug("PopState: {0} => {1}", popped, top);
    DoChangeState(top);
}

const std::string& ScreenManagerEx::GetPeekStateName() const {
    return stateStack_.empty() ? EmptyName() : stateStack_.back();
}

// An unknown name returns before anything changes, so currentState_ can differ from the top of the
// stack. Otherwise the old state's exit callbacks run first and currentState_ is set before the
// enter callbacks, which therefore see the new state. Panels change only after both.
void ScreenManagerEx::DoChangeState(std::string_view stateName) {
    ScreenState* next = FindState(stateName);
    if (!next) {
        engine::Log::Warning(engine::Format("Invalid state name {0}", stateName));
        return;
    }
    if (currentState_) currentState_->OnExitState();
    currentState_ = next;
    next->OnEnterState();

    const auto& statePanels = std::as_const(next->panels).Items();
    for (const engine::Ref<engine::SceneObject>& panel : statePanels) {
        PanelItem* item = panel ? RequireItem(*panel) : nullptr;
        // Panels shared with the previous state are still open and are skipped. One that is still
        // closing has opened false, so it is opened again.
        if (item && !item->opened) Open(*item);
    }
    // Over the items, which stay put while closing panels runs their components' callbacks.
    for (PanelItem& item : items_) {
        if (item.opened && item.panel && !next->HasPanel(*item.panel)) Close(item);
    }
    // Moving each panel to the end in turn leaves them in front in list order, including those
    // that were open already: for state panels A, B and siblings B, X, A the result is X, A, B.
    for (const engine::Ref<engine::SceneObject>& panel : statePanels) {
        if (panel) panel->MoveToIndex(std::numeric_limits<size_t>::max());
    }
    ApplySortingOrder();
}

ScreenState* ScreenManagerEx::FindState(std::string_view stateName) const {
    const auto found = stateDictionary_.find(stateName);
    return found == stateDictionary_.end() ? nullptr : found->second;
}

ScreenState* ScreenManagerEx::StateForEvents(std::string_view stateName) const {
    ScreenState* state = FindState(stateName);
    if (!state) engine::Log::Error(engine::Format("Unknown panel state {0}", stateName));
    return state;
}

engine::SceneObject* ScreenManagerEx::FindPanel(std::string_view panelName) const {
    const auto found = panelNameDictionary_.find(panelName);
    return found == panelNameDictionary_.end() ? nullptr : found->second;
}

ScreenManagerEx::PanelItem* ScreenManagerEx::ItemOf(const engine::SceneObject& panel) const {
    const auto found = panelItemDictionary_.find(panel.InstanceId());
    return found == panelItemDictionary_.end() ? nullptr : found->second;
}

ScreenManagerEx::PanelItem* ScreenManagerEx::RequireItem(const engine::SceneObject& panel) const {
    PanelItem* item = ItemOf(panel);
    if (!item) engine::Log::Error(engine::Format("Invalid panel item {0}", panel.Name()));
    return item;
}

engine::SceneObject* ScreenManagerEx::RequirePanel(std::string_view panelName) const {
    engine::SceneObject* panel = FindPanel(panelName);
    if (!panel) engine::Log::Error(engine::Format("Invalid panel name {0}", panelName));
    return panel;
}

// The forms by name renumber after the change; the object forms leave that out, so a caller can
// change several panels first.
void ScreenManagerEx::OpenPanel(std::string_view panelName) {
    if (engine::SceneObject* panel = RequirePanel(panelName)) {
        OpenPanel(*panel);
        ApplySortingOrder();
    }
}

void ScreenManagerEx::ClosePanel(std::string_view panelName) {
    if (engine::SceneObject* panel = RequirePanel(panelName)) {
        ClosePanel(*panel);
        ApplySortingOrder();
    }
}

void ScreenManagerEx::TogglePanel(std::string_view panelName) {
    if (engine::SceneObject* panel = RequirePanel(panelName)) {
        TogglePanel(*panel);
        ApplySortingOrder();
    }
}

bool ScreenManagerEx::IsPanelOpened(std::string_view panelName) const {
    const engine::SceneObject* panel = RequirePanel(panelName);
    return panel && IsPanelOpened(*panel);
}

void ScreenManagerEx::OpenPanel(engine::SceneObject& panel) {
    if (PanelItem* item = RequireItem(panel)) Open(*item);
}

void ScreenManagerEx::ClosePanel(engine::SceneObject& panel) {
    if (PanelItem* item = RequireItem(panel)) Close(*item);
}

// Goes by the active flag, not by opened: a panel still playing its closing animation is active
// and counts as shown here.
void ScreenManagerEx::TogglePanel(engine::SceneObject& panel) {
    if (panel.ActiveSelf()) ClosePanel(panel);
    else OpenPanel(panel);
}

bool ScreenManagerEx::IsPanelOpened(const engine::SceneObject& panel) const {
    const PanelItem* item = RequireItem(panel);
    return item && item->opened;
}

void ScreenManagerEx::Open(PanelItem& item) {
    engine::SceneObject& panel = *item.panel;
    LogDebug("Open panel: {0}", panel.Name());
    // Setting the flag also calls off a closing routine still waiting on this item, which checks
    // it at the start of each pass.
    item.opened = true;
    panel.SetActiveSelf(true);
    panel.MoveToIndex(std::numeric_limits<size_t>::max());
    engine::MotionGraph* animator = panel.Find<engine::MotionGraph>();
    if (animator && animator->IsInEffect()) animator->SetBool(kOpenParameter, true);
}

void ScreenManagerEx::Close(PanelItem& item) {
    engine::SceneObject& panel = *item.panel;
    // Must be false before the routine below starts, since its first check would otherwise take
    // the panel for reopened and end at once.
    item.opened = false;
    LogDebug("Close panel: {0}", panel.Name());
    engine::MotionGraph* animator = panel.Find<engine::MotionGraph>();
    // The wait is a routine of the manager: a manager out of effect could never end it.
    if (!animator || !animator->IsInEffect() || !IsInEffect()) {
        panel.SetActiveSelf(false);
        return;
    }
    animator->SetBool(kOpenParameter, false);
    RunRoutine(DeactivateWhenClosed(&item, animator));
}

// Checks once a frame until the panel is reopened, the time is up or the animator reports the
// closed tag. The item pointer stays good across frames because items_ never grows; the animator
// is held as a Ref because it may go away during the wait. Without it only reopening or the time
// limit ends the loop.
engine::Routine ScreenManagerEx::DeactivateWhenClosed(PanelItem* item, engine::Ref<engine::MotionGraph> animator) {
    const engine::Time& time = GetRuntime().GetTime();
    const double start = time.GameSeconds();
    for (;;) {
        if (item->opened) {
            if (enableDebug && item->panel) {
                engine::Log::Message("Cancel disable panel " + item->panel->Name() + ", panel opened.");
            }
            co_return;
        }
        // With maxWaitTime 1 and a start at 12.0 game seconds, the panel is hidden on the first
        // pass at 13.0 or later. A limit of 0 hides it on the first pass.
        if (time.GameSeconds() - start >= maxWaitTime) {
            Deactivate(*item);
            co_return;
        }
        // The engine's animators are never between states, so the current one always counts.
        const bool closed = animator && animator->StateHasTag(kClosedTag);
        // The tag was read before this wait, so a panel found closed stays active until the frame
        // ends.
        co_await engine::EndOfFrame();
        if (closed) {
            if (enableDebug && item->panel) engine::Log::Message("DisablePanel " + item->panel->Name());
            Deactivate(*item);
            co_return;
        }
    }
}

void ScreenManagerEx::Deactivate(const PanelItem& item) const {
    if (engine::SceneObject* panel = item.panel.Get()) panel->SetActiveSelf(false);
}

// Rebuilds the list from the items, back to front by sibling index. Panels under different parents
// can share an index; the place in the panel list then decides, which keeps the result definite
// although std::sort is not stable.
void ScreenManagerEx::RefreshOpenList() {
    openList_.clear();
    for (PanelItem& item : items_) {
        if (item.opened && item.panel) openList_.push_back(&item);
    }
    std::sort(openList_.begin(), openList_.end(), [](const PanelItem* a, const PanelItem* b) {
        const size_t first = a->SiblingIndex();
        const size_t second = b->SiblingIndex();
        return first != second ? first < second : a->order < b->order;
    });
}

void ScreenManagerEx::ApplySortingOrder() {
    RefreshOpenList();
    int32_t number = 0;
    for (const PanelItem* item : openList_) {
        // The number advances only for a panel with a group: with a step of 10 and three open
        // panels, the middle one without a group, the others get 0 and 10.
        if (CanvasSortingGroup* group = item->sortingGroup.Get()) group->ApplySortingOrder(panelOrderStep * number++);
    }
}

bool ScreenManagerEx::CheckPanelSupportPhysicExit(std::string_view panelName) const {
    const engine::SceneObject* panel = RequirePanel(panelName);
    const PanelItem* item = panel ? ItemOf(*panel) : nullptr;
    return item && item->TakesBackKey();
}

// Hands over the key whenever the panel has a MenuPanelItem, without looking at supportPhysicExit;
// CheckPanelSupportPhysicExit answers that. True means the handler was called.
bool ScreenManagerEx::TryDoPhysicExit(std::string_view panelName) {
    const engine::SceneObject* panel = RequirePanel(panelName);
    const PanelItem* item = panel ? ItemOf(*panel) : nullptr;
    MenuPanelItem* menu = item ? item->menuPanelItem.Get() : nullptr;
    if (!menu) return false;
    menu->OnPhysicExit();
    return true;
}

bool ScreenManagerEx::OnExecutePhysicExit() {
    // Any result but NoMessageBox ends the handling, so menus under an open box do not get the
    // key. The return is false then, as no panel or pop took it.
    if (MessageBoxHook::Current().PhysicExitCurrentMessageBox() != MessageBoxExitResult::NoMessageBox) return false;
    return PhysicExitCurrentMenu();
}

bool ScreenManagerEx::PhysicExitCurrentMenu() {
    // With fewer than two names there is nothing to go back to, so the bottom state is never
    // popped by the key.
    if (stateStack_.size() < 2) return false;
    const ScreenState* top = FindState(GetPeekStateName());
    if (!top) {
        engine::Log::Warning(engine::Format("Invalid state name {0}", GetPeekStateName()));
        return false;
    }
    const auto& topPanels = top->panels.Items();
    // Asks whether the top state has a panel that takes the key at all, open or not; without one
    // the key is left unused.
    const bool takesKey = std::any_of(topPanels.begin(), topPanels.end(), [this](const engine::Ref<engine::SceneObject>& panel) {
        const PanelItem* item = panel ? ItemOf(*panel) : nullptr;
        return item && item->TakesBackKey();
    });
    if (!takesKey) return false;
    // The object forms of OpenPanel and ClosePanel do not refresh the list, so it may be out of
    // date here.
    RefreshOpenList();
    for (const PanelItem* item : openList_) {
        if (item->TakesBackKey()) {
            item->menuPanelItem->OnPhysicExit();
            // Returning right away also matters for the loop: the handler may open or close panels
            // and so rebuild openList_ under it.
            return true;
        }
    }
    // Reached when the state's key-taking panels are all closed and no other open panel takes the
    // key.
    PopState();
    return true;
}

// Only raises the callbacks; neither the stack nor the current state changes.
void ScreenManagerEx::RestoreMementoState(std::string_view stateName) {
    ScreenState* state = FindState(stateName);
    if (!state) {
        engine::Log::Warning(engine::Format("Invalid state name {0}", stateName));
        return;
    }
    state->OnMementoState();
}

StateMemento ScreenManagerEx::GetStateMemento() const {
    StateMemento memento;
    memento.stateList.Items() = stateStack_;
    return memento;
}

void ScreenManagerEx::SetStateStackMemento(const StateMemento& memento) {
    const auto& names = memento.stateList.Items();
    if (names.empty()) {
        engine::Log::Warning("Empty state memento");
        return;
    }
    stateStack_ = names;
    // ChangeState pops the top and pushes the same name back, so [Main, Shop] stays [Main, Shop]
    // and only Shop is entered. It copies the name before popping, which this call depends on, as
    // the argument is the top itself.
    ChangeState(stateStack_.back());
}

void ScreenManagerEx::LogDebug(std::string_view format, std::string_view first, std::string_view second) const {
    // The text is formatted only with enableDebug on. Formats with a single placeholder leave
    // second empty.
    if (enableDebug) engine::Log::Message(engine::Format(format, first, second));
}

}  // namespace Vantor
