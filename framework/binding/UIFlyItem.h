#pragma once
// UIFlyItem: one small reward icon of a burst (UIFlyItemBinder copies it). Started by
// StartFlyingFromUI2UI, it tumbles for holdTime (Prepare: its physics body, when it has one, made
// dynamic and spun), waits delayTime (Delay), then flies for duration along a cubic curve from its
// start to its target (Flying), pulled sideways by a random amount of handleInRange and upwards by
// constValue, growing to targetScale and turning to targetRotation when asked. At the end it calls
// its CompleteAction and is deactivated (onlyDisable) or destroyed.
//
// Timers run on real time, so a burst still lands while the game is paused, unless mainMenu puts
// the prepare and flight phases on game time; the delay always runs on real time. The stand-in
// steps its physics once a frame, so the prepare phase moves on every frame, paused or not.
// Positions are the pivot's screen point of the item's WidgetRect (z is carried, never shown).
//
// Scene fields: duration, handleInRange, constValue, mainMenu, onlyDisable, holdTime, delayTime,
// torqueForce, enableScale, targetScale, scaleOffset, enableRotation, targetRotation, icon,
// valueConverterName, indexOffset.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Picture.h"
#include "framework/time/Timer.h"

namespace Vantor {

class UIFlyItem final : public engine::Component {
    ENGINE_OBJECT(UIFlyItem, engine::Component)
public:
    enum class FlyStateType : int32_t { None = 0, Prepare = 1, Flying = 2, Delay = 3 };

    FlyStateType FlyState() const { return flyState_; }
    // A new state restarts the timer with that phase's length (Prepare also picks a spin and wakes
    // the body, Flying makes the body kinematic and shrinks the item by its index).
    void SetFlyState(FlyStateType state);

    void StartFlyingFromUI2UI(engine::Vector3 srcPosition, engine::Vector3 destPosition, std::function<void()> action,
                              bool enablePrepare);
    // Shows the sprite the converter valueConverterName makes of the name; nothing without an icon.
    void SetIcon(std::string_view iconName);

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float DelayTime() const { return delayTime_; }
    void SetDelayTime(float seconds) { delayTime_ = seconds; }
    float IndexOffset() const { return indexOffset_; }
    void SetIndexOffset(float index) { indexOffset_ = index; }
    bool EnableFlying() const { return enableFlying_; }
    const Timer& GetTimer() const { return timer_; }
    engine::Vector3 CurrentHandleIn() const { return currentHandleIn_; }
    // How far along the flight is: elapsed over duration in 0 .. 1; a flight of no length is done.
    float FlightProgress() const;

    // Where an object is: its WidgetRect's pivot on the screen, (0, 0, 0) without one.
    static engine::Vector3 WorldPosition(const engine::SceneObject& object);
    static void SetWorldPosition(engine::SceneObject& object, engine::Vector3 position);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<UIFlyItem>& t);
    void RestartTimer(float duration);
    // By game time with mainMenu, otherwise by real time.
    void AdvanceTimer();
    void StepPrepare();
    void StepDelay();
    void StepFlight();
    void Finish();

    float duration_ = 0;
    engine::Vector2 handleInRange_;
    float constValue_ = 0;
    bool mainMenu_ = false;
    bool onlyDisable_ = false;
    float holdTime_ = 0;
    float delayTime_ = 0;
    float torqueForce_ = 0;
    bool enableScale_ = false;
    engine::Vector3 targetScale_{1, 1, 1};
    engine::Vector3 scaleOffset_;
    bool enableRotation_ = false;
    engine::Quaternion targetRotation_;
    engine::Ref<engine::Picture> icon_;
    std::string valueConverterName_;
    float indexOffset_ = 0;

    std::function<void()> completeAction_;
    bool enableFlying_ = false;
    Timer timer_;
    engine::Vector3 startPosition_;
    engine::Vector3 targetPosition_;
    engine::Vector3 currentHandleIn_;
    FlyStateType flyState_ = FlyStateType::None;
    engine::Vector3 forceDirection_;
    engine::Ref<engine::PhysicsBody> rigidbody_;
};

ENGINE_ENUM(UIFlyItem::FlyStateType, None, Prepare, Flying, Delay)

}  // namespace Vantor
