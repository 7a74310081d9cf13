#pragma once
// Binder: the base of the binder components, which sit on a widget of a screen and bind it to the
// screen's source by paths set in the scene. What they share is one life cycle:
// - on its first frame (OnStarted) a binder looks up its widget on its own object; without it,
//   it logs its error ("Require Text Component") with the object and does nothing more;
// - it makes its bindings (MakeBinding) and adds them to the nearest data context up its tree
//   (AddBindings); a context that is already bound fills the widget at once;
// - an input binder has the player's changes to its widget written back into the source
//   (WriteBackOn);
// - when destroyed it lets go of its widget's events and removes its bindings.
// The bindings live as long as the binder; their targets are the widget or the binder itself,
// whose write-only properties apply a value to the widget.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/Binding.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/IDataContext.h"
#include "framework/binding/ValueConverterProvider.h"

namespace Vantor {

class Binder : public engine::Component {
    ENGINE_OBJECT(Binder, engine::Component)
public:
    // The data context the bindings were added to; nullptr before, or when there was none.
    IDataContext* GetDataContext() const { return dataContext_; }
    std::span<IBinding* const> BindingList() const { return bindingList_; }

protected:
    Binder() = default;

    // The component of type W on the binder's own object, or nullptr after logging error.
    template <class W>
    W* RequireWidget(std::string_view error) const {
        W* widget = Owner().template Find<W>();
        if (!widget) BindingUtility::LogError(error, Owner());
        return widget;
    }

    Binding& MakeBinding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath,
                         Binding::BindingMode mode = Binding::BindingMode::OneWay,
                         const IValueConverter* converter = &ValueConverterProvider::Instance().GetDefaultConverter());
    // A binding the subclass owns itself, added with the others.
    void Track(IBinding& binding) { bindingList_.push_back(&binding); }
    // Adds every binding made or tracked so far to the nearest data context.
    void AddBindings();
    // From now until the binder is destroyed, each raise of the widget's event writes the
    // binding's target value into the source, while the binding is bound.
    template <class... Args>
    void WriteBackOn(engine::Event<Args...>& event, Binding& binding) {
        writeBacks_.push_back(event.SubscribeScoped([&binding](Args...) {
            if (binding.IsBound()) binding.UpdateSource();
        }));
    }

    // Removes the bindings from their data context.
    void OnDestroyed() override;

private:
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::vector<IBinding*> bindingList_;
    IDataContext* dataContext_ = nullptr;
    std::vector<engine::ScopedSubscription> writeBacks_;
};

}  // namespace Vantor
