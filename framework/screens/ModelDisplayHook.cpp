/*
 * Holds the defaults for a scene without an installed display hook: queries answer false or null,
 * and the two setters ignore their arguments, so callers need no check.
 */
#include "framework/screens/ModelDisplayHook.h"

namespace Vantor {

bool ModelDisplayHook::HasDisplay(const engine::SceneObject&) const { return false; }

std::optional<std::string> ModelDisplayHook::TemplateName(const engine::SceneObject&) const { return std::nullopt; }

void ModelDisplayHook::SetTemplateName(engine::SceneObject&, std::optional<std::string>) {}

bool ModelDisplayHook::IsDirty(const engine::SceneObject&) const { return false; }

void ModelDisplayHook::SetDirty(engine::SceneObject&, bool) {}

}  // namespace Vantor
