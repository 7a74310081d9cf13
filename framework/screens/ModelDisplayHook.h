#pragma once
// ModelDisplayHook: what the binders ask of the model display of the platform widgets (a 3D model
// shown in a picture through its own texture) on an object: the name of the model template it
// shows, and its dirty flag, which has the display draw the model again on a later frame and is
// cleared by it then. The widgets install it (Hook.h); until then no object carries a display:
// HasDisplay is false, the name null and the flag false, and writes do nothing.
//
//     ModelDisplayHook& displays = ModelDisplayHook::Current();
//     if (displays.HasDisplay(object)) displays.SetDirty(object, true);

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class ModelDisplayHook : public Hook<ModelDisplayHook> {
public:
    virtual ~ModelDisplayHook() = default;

    virtual bool HasDisplay(const engine::SceneObject& object) const;
    virtual std::optional<std::string> TemplateName(const engine::SceneObject& object) const;
    virtual void SetTemplateName(engine::SceneObject& object, std::optional<std::string> templateName);
    virtual bool IsDirty(const engine::SceneObject& object) const;
    virtual void SetDirty(engine::SceneObject& object, bool dirty);
};

}  // namespace Vantor
