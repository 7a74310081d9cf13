/*
 * Moves an item through a small state machine: StartFlyingFromUI2UI stores both ends, the callback
 * and a random curve handle, then OnFrame advances the current phase until Finish. The phases
 * share one timer_, which SetFlyState restarts with the length of the phase being entered. Prepare
 * leads to Delay and Delay to Flying; without enablePrepare the item goes straight to Flying. The
 * state can also be set as a property, but the end points come from StartFlyingFromUI2UI alone.
 */
#include "framework/binding/UIFlyItem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/SceneRuntime.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/FlyManagerHook.h"
#include "framework/binding/ValueConverterProvider.h"
#include "framework/utility/BezierCurvy.h"
#include "framework/utility/MathUtility.h"

namespace Vantor {

ENGINE_REGISTER(UIFlyItem)

void UIFlyItem::Describe(engine::TypeBuilder<UIFlyItem>& t) {
    t.Field("duration", &UIFlyItem::duration_);
    t.Field("handleInRange", &UIFlyItem::handleInRange_);
    t.Field("constValue", &UIFlyItem::constValue_);
    t.Field("mainMenu", &UIFlyItem::mainMenu_);
    t.Field("onlyDisable", &UIFlyItem::onlyDisable_);
    t.Field("holdTime", &UIFlyItem::holdTime_);
    t.Field("delayTime", &UIFlyItem::delayTime_);
    t.Field("torqueForce", &UIFlyItem::torqueForce_);
    t.Field("enableScale", &UIFlyItem::enableScale_);
    t.Field("targetScale", &UIFlyItem::targetScale_);
    t.Field("scaleOffset", &UIFlyItem::scaleOffset_);
    t.Field("enableRotation", &UIFlyItem::enableRotation_);
    t.Field("targetRotation", &UIFlyItem::targetRotation_);
    t.Field("icon", &UIFlyItem::icon_);
    t.Field("valueConverterName", &UIFlyItem::valueConverterName_);
    t.Field("indexOffset", &UIFlyItem::indexOffset_);
    t.Property("FlyState", &UIFlyItem::FlyState, &UIFlyItem::SetFlyState);
}

engine::Vector3 UIFlyItem::WorldPosition(const engine::SceneObject& object) {
    const engine::WidgetRect* rect = object.Find<engine::WidgetRect>();
    if (!rect) return {};
    const engine::Vector2 point = rect->PivotPoint();
    return {point.x, point.y, 0};
}

void UIFlyItem::SetWorldPosition(engine::SceneObject& object, engine::Vector3 position) {
    if (engine::WidgetRect* rect = object.Find<engine::WidgetRect>()) rect->SetPivotPoint({position.x, position.y});
}

// The default hook has no manager and tracks nothing, so an item made without one is left alone.
void UIFlyItem::OnCreated() { FlyManagerHook::Current().RegisterFlyItem(Owner()); }

void UIFlyItem::SetFlyState(FlyStateType state) {
    if (state == flyState_) return;
    flyState_ = state;
    switch (state) {
        case FlyStateType::Prepare:
            RestartTimer(holdTime_);
            // One direction is picked per Prepare and StepPrepare reuses it every frame, so the
            // spin builds up around a single axis.
            forceDirection_ = MathUtility::EngineRandom().OnUnitSphere();
            if (engine::PhysicsBody* body = rigidbody_.Get()) {
                body->SetKinematic(false);
                body->WakeUp();
            }
            break;
        case FlyStateType::Delay: RestartTimer(delayTime_); break;
        case FlyStateType::Flying:
            RestartTimer(duration_);
            // A kinematic body is moved by code and not by forces, so leftover spin does not
            // disturb the flight.
            if (engine::PhysicsBody* body = rigidbody_.Get()) body->SetKinematic(true);
            if (engine::WidgetRect* rect = Owner().Find<engine::WidgetRect>()) {
                // With scaleOffset_ 0.1 on each axis and indexOffset_ 2 the item is set to 0.8;
                // with enableScale_ on, StepFlight overwrites this.
                rect->SetScale(engine::Vector3{1, 1, 1} - scaleOffset_ * indexOffset_);
            }
            break;
        case FlyStateType::None: break;
    }
}

void UIFlyItem::RestartTimer(float duration) { timer_ = Timer(duration, timer_.IgnoreTimeScale()); }

void UIFlyItem::StartFlyingFromUI2UI(engine::Vector3 srcPosition, engine::Vector3 destPosition,
                                     std::function<void()> action, bool enablePrepare) {
    // Looked up before SetFlyState, which wakes the body or makes it kinematic.
    rigidbody_ = Owner().FindDown<engine::PhysicsBody>();
    SetFlyState(enablePrepare ? FlyStateType::Prepare : FlyStateType::Flying);
    // SetFlyState returns early when the item is already in the wanted state, so the timer is set
    // here too; false leaves the choice of clock in AdvanceTimer to mainMenu_.
    timer_ = Timer(enablePrepare ? holdTime_ : duration_, false);
    SetWorldPosition(Owner(), srcPosition);
    startPosition_ = srcPosition;
    targetPosition_ = destPosition;
    enableFlying_ = true;
    completeAction_ = std::move(action);
    // x is random within handleInRange_, so items that share both ends can spread onto different
    // curves; y is constValue_ each time.
    currentHandleIn_ = {MathUtility::EngineRandom().Float(handleInRange_.x, handleInRange_.y), constValue_, 0};
}

void UIFlyItem::SetIcon(std::string_view iconName) {
    engine::Picture* icon = icon_.Get();
    if (!icon) return;
    const IValueConverter& converter = ValueConverterProvider::Instance().GetValueConverter(valueConverterName_);
    const engine::Value converted = converter.Convert(engine::Value(std::string(iconName)),
                                                      engine::ValueType::Of<std::optional<engine::Sprite>>());
    // TryGet adds its own optional around the sprite's; value_or folds the two, so a failed
    // conversion and an empty sprite both leave the present picture alone.
    std::optional<engine::Sprite> sprite = converted.TryGet<std::optional<engine::Sprite>>().value_or(std::nullopt);
    if (sprite) icon->SetSprite(std::move(sprite));
}

float UIFlyItem::FlightProgress() const {
    // A flight of no length (a target on the start point) would divide 0 by 0.
    if (!(timer_.Duration() > 0)) return 1;
    // Clamped because the last frame can overshoot: 0.52 s of a 0.5 s flight gives 1, not 1.04.
    return std::clamp(timer_.Elapsed() / timer_.Duration(), 0.0f, 1.0f);
}

void UIFlyItem::AdvanceTimer() {
    const engine::Time& time = GetRuntime().GetTime();
    const bool gameTime = mainMenu_ && !timer_.IgnoreTimeScale();
    timer_.Tick(static_cast<float>(gameTime ? time.Delta() : time.UnscaledDelta()));
}

void UIFlyItem::OnFrame() {
    // The steps run in phase order and each checks the state afresh, so a phase that ends hands
    // over within the same frame: the next phase's new timer already receives this frame's delta.
    StepPrepare();
    StepDelay();
    StepFlight();
}

void UIFlyItem::StepPrepare() {
    if (flyState_ != FlyStateType::Prepare) return;
    AdvanceTimer();
    if (engine::PhysicsBody* body = rigidbody_.Get()) body->AddTorque(forceDirection_ * torqueForce_);
    if (timer_.IsEnd()) SetFlyState(FlyStateType::Delay);
}

void UIFlyItem::StepDelay() {
    if (flyState_ != FlyStateType::Delay) return;
    timer_.Tick(static_cast<float>(GetRuntime().GetTime().UnscaledDelta()));
    if (timer_.IsEnd()) SetFlyState(FlyStateType::Flying);
}

void UIFlyItem::StepFlight() {
    if (flyState_ != FlyStateType::Flying) return;
    AdvanceTimer();
    const float t = FlightProgress();
    SetWorldPosition(Owner(), BezierCurvy::Bezier(startPosition_ + currentHandleIn_, startPosition_, targetPosition_,
                                                  targetPosition_, t));
    if (engine::WidgetRect* rect = Owner().Find<engine::WidgetRect>()) {
        if (enableScale_) {
            // A blend from normal size: targetScale_ 2 at t 0.25 gives 0.75 + 0.5 = 1.25.
            rect->SetScale(engine::Vector3{1, 1, 1} * (1 - t) + targetScale_ * t);
        }
        // Each blend starts from the rotation the rect has now, not the one at take-off, so the
        // turn runs ahead of t and still ends on targetRotation_ at t 1.
        if (enableRotation_) rect->SetRotation(engine::Quaternion::Lerp(rect->Rotation(), targetRotation_, t));
    }
    // Not "elapsed < duration", so that a duration that is no number still ends the flight.
    if (!(timer_.Elapsed() < timer_.Duration())) Finish();
}

void UIFlyItem::Finish() {
    if (completeAction_) completeAction_();
    enableFlying_ = false;
    if (onlyDisable_) {
        Owner().SetActiveSelf(false);
    } else {
        Owner().DestroyAtFrameEnd();
    }
    flyState_ = FlyStateType::None;
}

}  // namespace Vantor
