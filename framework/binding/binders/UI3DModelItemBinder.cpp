/*
 * Passes the bound template name and dirty flag on to the current ModelDisplayHook, with Owner()
 * as the key. The binder keeps no copy of either, so its getters report what the hook holds. Each
 * access depends on hasTarget_, which OnStarted sets before it makes the bindings.
 */
#include "framework/binding/binders/UI3DModelItemBinder.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/screens/ModelDisplayHook.h"

namespace Vantor {

ENGINE_REGISTER(UI3DModelItemBinder)

void UI3DModelItemBinder::Describe(engine::TypeBuilder<UI3DModelItemBinder>& t) {
    t.Field("dirtyPath", &UI3DModelItemBinder::dirtyPath_);
    t.Field("templateNamePath", &UI3DModelItemBinder::templateNamePath_);
    t.Property("Text", &UI3DModelItemBinder::Text, &UI3DModelItemBinder::SetText);
    t.Property("Dirty", &UI3DModelItemBinder::Dirty, &UI3DModelItemBinder::SetDirty);
}

void UI3DModelItemBinder::OnStarted() {
    // Asked once, at set-up; a display that appears later leaves this binder inactive.
    hasTarget_ = ModelDisplayHook::Current().HasDisplay(Owner());
    if (!hasTarget_) {
        BindingUtility::LogError("Require Text Component", Owner());
        return;
    }
    MakeBinding(templateNamePath_, this, "Text");
    MakeBinding(dirtyPath_, this, "Dirty");
    AddBindings();
}

engine::Value UI3DModelItemBinder::Text() const {
    if (!hasTarget_) return {};
    return ModelDisplayHook::Current().TemplateName(Owner());
}

void UI3DModelItemBinder::SetText(const engine::Value& value) {
    // Null passes this test and goes on as an empty optional, which takes the name away from the
    // display.
    if (!value.IsNull() && value.Kind() != engine::ValueKind::Text) {
        engine::Log::Error(engine::Format("A model's template name is a text, not {0}", value.Type().ToString()));
        return;
    }
    if (!hasTarget_) return;
    ModelDisplayHook& displays = ModelDisplayHook::Current();
    std::optional<std::string> name = value.As<std::optional<std::string>>();
    // Compared with the hook's name, not a remembered one, so a name set elsewhere counts too.
    // Without this return a repeated name would mark the display dirty again.
    if (name == displays.TemplateName(Owner())) return;
    displays.SetTemplateName(Owner(), std::move(name));
    displays.SetDirty(Owner(), true);
}

bool UI3DModelItemBinder::Dirty() const { return hasTarget_ && ModelDisplayHook::Current().IsDirty(Owner()); }

void UI3DModelItemBinder::SetDirty(bool dirty) {
    if (hasTarget_) ModelDisplayHook::Current().SetDirty(Owner(), dirty);
}

}  // namespace Vantor
