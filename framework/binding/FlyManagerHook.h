#pragma once
// FlyManagerHook: what the flying reward items ask of the screen layer's fly manager, which holds
// the counters they fly to and the parent they fly under. The manager installs itself (Hook.h);
// without one there is none: Present() logs the error "Can not find UIItemFlyManager instance"
// and is false, and the rest finds nothing and does nothing (a flying item that wakes without a
// manager registers with no one).
//
//     FlyManagerHook& manager = FlyManagerHook::Current();
//     if (!manager.Present()) return;
//     engine::SceneObject* target = manager.GetTarget(FlyManagerHook::TargetType::Diamond, itemName);

#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class FlyManagerHook : public Hook<FlyManagerHook> {
public:
    // Which counter the items fly to.
    enum class TargetType : int32_t { Diamond = 0, Favority = 1 };

    virtual ~FlyManagerHook() = default;

    virtual bool Present();
    // The counter of the type (the item's name is not used), or null when none is configured.
    virtual engine::SceneObject* GetTarget(TargetType type, std::string_view itemName);
    // The effect the counter plays at each arrival, or null.
    virtual engine::SceneObject* GetTargetFx(TargetType type, std::string_view itemName);
    virtual void PlayFlyDoneAudio(engine::SceneObject& target);
    // Tracks a flying item, so that the manager can clear whatever still flies.
    virtual void RegisterFlyItem(engine::SceneObject& item);
    // Where the flying items live.
    virtual engine::SceneObject* FlyItemParent();
    // The longest flight, in seconds.
    virtual float MaxFlyDuration() const;
};

ENGINE_ENUM(FlyManagerHook::TargetType, Diamond, Favority)

}  // namespace Vantor
