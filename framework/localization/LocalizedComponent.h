#pragma once
// LocalizedComponent: the base of the components that keep one widget of their object in step
// with the interface language (TextLocalize, TextStyleLocalize, ImageLocalize). On its first frame
// a subclass finds its widget (RequireWidget) and calls FollowLanguage, which runs OnLocalize at
// once and again at every language change, until the component is destroyed.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {

class LocalizedComponent : public engine::Component {
    ENGINE_OBJECT(LocalizedComponent, engine::Component)
public:
    // Redoes the component's work in the current language.
    virtual void OnLocalize() = 0;

protected:
    LocalizedComponent() = default;

    // The component of type W on the component's own object, or nullptr after logging error.
    template <class W>
    W* RequireWidget(std::string_view error) const {
        W* widget = Owner().template Find<W>();
        if (!widget) BindingUtility::LogError(error, Owner());
        return widget;
    }
    void FollowLanguage();

    void OnDestroyed() override;

private:
    engine::ScopedSubscription languageChanged_;
};

}  // namespace Vantor
