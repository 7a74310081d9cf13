/*
 * Binds a view model's command to this component and runs it on the back key. OnStarted makes the
 * binding, OnPhysicExit runs the command through it and OnDestroyed removes it. With an empty
 * exitCommandPath no binding is made, and the later calls do nothing.
 */
#include "framework/screens/MenuPanelItem.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {

ENGINE_REGISTER(MenuPanelItem)

void MenuPanelItem::Describe(engine::TypeBuilder<MenuPanelItem>& t) {
    t.Field("supportPhysicExit", &MenuPanelItem::supportPhysicExit);
    t.Field("contextPoint", &MenuPanelItem::contextPoint);
    t.Field("exitCommandPath", &MenuPanelItem::exitCommandPath);
    t.Property("Command", &MenuPanelItem::Command, &MenuPanelItem::SetCommand);
}

void MenuPanelItem::OnStarted() {
    if (exitCommandPath.empty()) return;
    binding_ = std::make_unique<Binding>(exitCommandPath, this, "Command");
    binding_->SetFlags(Binding::ControlFlags::ResetTargetValue);
    const engine::SceneObject* point = contextPoint.Get();
    dataContext_ = BindingUtility::AddBinding(binding_.get(), point ? *point : Owner());
}

void MenuPanelItem::OnDestroyed() {
    // OnStarted handed out a raw pointer to the binding, so it is withdrawn before binding_ frees
    // the object.
    if (binding_) BindingUtility::RemoveBinding(binding_.get(), dataContext_);
    dataContext_ = nullptr;
}

void MenuPanelItem::OnPhysicExit() {
    ICommand* command = command_.Get();
    if (binding_ && binding_->IsBound() && command && command->CanExecute()) command->Execute();
}

}  // namespace Vantor
