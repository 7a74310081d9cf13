/*
 * Keeps the bindings a binder owns, and the list of them that is handed to the data context, from
 * their creation to their removal.
 */
#include "framework/binding/binders/Binder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(Binder)

Binding& Binder::MakeBinding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath,
                             Binding::BindingMode mode, const IValueConverter* converter) {
    // Each Binding has its own allocation, so the returned reference and the pointers in
    // bindingList_ stay valid when bindings_ grows.
    Binding& binding = *bindings_.emplace_back(std::make_unique<Binding>(sourcePath, target, targetPath, mode, converter));
    bindingList_.push_back(&binding);
    return binding;
}

void Binder::AddBindings() { dataContext_ = BindingUtility::AddBinding(bindingList_, Owner()); }

void Binder::OnDestroyed() {
    // Write-backs go first, so a widget event raised during the removal no longer reaches a
    // binding.
    writeBacks_.clear();
    BindingUtility::RemoveBinding(bindingList_, dataContext_);
    dataContext_ = nullptr;
}

}  // namespace Vantor
