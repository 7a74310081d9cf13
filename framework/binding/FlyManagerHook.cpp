#include "framework/binding/FlyManagerHook.h"

#include "engine/log/Log.h"

namespace Vantor {

bool FlyManagerHook::Present() {
    engine::Log::Error("Can not find UIItemFlyManager instance");
    return false;
}

engine::SceneObject* FlyManagerHook::GetTarget(TargetType, std::string_view) { return nullptr; }

engine::SceneObject* FlyManagerHook::GetTargetFx(TargetType, std::string_view) { return nullptr; }

void FlyManagerHook::PlayFlyDoneAudio(engine::SceneObject&) {}

void FlyManagerHook::RegisterFlyItem(engine::SceneObject&) {}

engine::SceneObject* FlyManagerHook::FlyItemParent() { return nullptr; }

float FlyManagerHook::MaxFlyDuration() const { return 1; }

}  // namespace Vantor
