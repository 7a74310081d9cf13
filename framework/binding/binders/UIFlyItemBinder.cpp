/*
 * Listens to a bound BooleanEvent and answers true by launching number_ copies of a template
 * toward one counter. SetTrigger does the checks that hold for the whole burst, Launch sets up a
 * single copy, and PlayAnimation runs from each copy's arrival callback. flyDone_ links the two
 * ends: a launch lowers it and the first arrival raises it, each change going to the source. The
 * subscription captures this, so it has to end before the binder does.
 */
#include "framework/binding/binders/UIFlyItemBinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/UIFlyItem.h"
#include "framework/screens/ParticleHelper.h"
#include "framework/utility/MathUtility.h"

namespace Vantor {
namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Both bounds included. At the very top maxNumber + 1 would overflow; no burst that large runs.
int32_t RandomCount(int32_t minNumber, int32_t maxNumber) {
    // Int leaves its end out: bounds 3 and 5 ask for 3 up to 6 and give 3, 4 or 5.
    const int32_t end = maxNumber < std::numeric_limits<int32_t>::max() ? maxNumber + 1 : maxNumber;
    return MathUtility::EngineRandom().Int(minNumber, end);
}

}  // namespace

ENGINE_REGISTER(UIFlyItemBinder)

void UIFlyItemBinder::Describe(engine::TypeBuilder<UIFlyItemBinder>& t) {
    t.Field("sourcePath", &UIFlyItemBinder::sourcePath_);
    t.Field("numberPath", &UIFlyItemBinder::numberPath_);
    t.Field("iconNamePath", &UIFlyItemBinder::iconNamePath_);
    t.Field("targetTypePath", &UIFlyItemBinder::targetTypePath_);
    t.Field("callbackPath", &UIFlyItemBinder::callbackPath_);
    t.Field("powerUpItemNamePath", &UIFlyItemBinder::powerUpItemNamePath_);
    t.Field("itemTemplate", &UIFlyItemBinder::itemTemplate_);
    t.Field("targetType", &UIFlyItemBinder::targetType_);
    t.Field("offset", &UIFlyItemBinder::offset_);
    t.Field("positionRange", &UIFlyItemBinder::positionRange_);
    t.Field("holdSpan", &UIFlyItemBinder::holdSpan_);
    t.Field("moveSpeed", &UIFlyItemBinder::moveSpeed_);
    t.Field("endFx", &UIFlyItemBinder::endFx_);
    t.Field("minNumber", &UIFlyItemBinder::minNumber_);
    t.Field("maxNumber", &UIFlyItemBinder::maxNumber_);
    t.Property("TriggerEvent", &UIFlyItemBinder::TriggerEvent, &UIFlyItemBinder::SetTriggerEvent);
    t.Property("Number", &UIFlyItemBinder::Number, &UIFlyItemBinder::SetNumber);
    t.Property("IconName", &UIFlyItemBinder::IconName, &UIFlyItemBinder::SetIconName);
    t.Property("TargetType", &UIFlyItemBinder::TargetType, &UIFlyItemBinder::SetTargetType);
    t.Property("FlyDone", &UIFlyItemBinder::FlyDone, &UIFlyItemBinder::SetFlyDone);
    t.Property("PowerUpItemName", &UIFlyItemBinder::PowerUpItemName, &UIFlyItemBinder::SetPowerUpItemName);
}

void UIFlyItemBinder::OnStarted() {
    // Drawn once, ahead of the bindings, so that a bound Number replaces it; without one, every
    // burst has this same count. The default bounds of 0 launch nothing.
    number_ = RandomCount(minNumber_, maxNumber_);
    MakeBinding(sourcePath_, this, "TriggerEvent");
    if (!numberPath_.empty()) MakeBinding(numberPath_, this, "Number");
    if (!iconNamePath_.empty()) MakeBinding(iconNamePath_, this, "IconName");
    if (!targetTypePath_.empty()) MakeBinding(targetTypePath_, this, "TargetType");
    // Kept so that SetFlyDone can push to the source; without a callbackPath it stays null and the
    // flag remains local.
    if (!callbackPath_.empty()) flyDoneBinding_ = &MakeBinding(callbackPath_, this, "FlyDone");
    if (!powerUpItemNamePath_.empty()) MakeBinding(powerUpItemNamePath_, this, "PowerUpItemName");
    AddBindings();
}

void UIFlyItemBinder::OnDestroyed() {
    // The destructor calls this again; by then triggerEvent_ is null and the call does nothing.
    LetGoOfTrigger();
    Binder::OnDestroyed();
}

void UIFlyItemBinder::SetTriggerEvent(BooleanEvent* event) {
    // Must precede the assignments below, which overwrite the event and handle needed to
    // unsubscribe.
    LetGoOfTrigger();
    triggerEvent_ = event;
    if (event) triggerHandle_ = event->Invoked.Subscribe([this](bool value) { SetTrigger(value); });
}

void UIFlyItemBinder::LetGoOfTrigger() {
    if (BooleanEvent* previous = triggerEvent_.Get()) previous->Invoked.Unsubscribe(triggerHandle_);
    triggerEvent_ = nullptr;
}

void UIFlyItemBinder::SetFlyDone(bool done) {
    // Only a change goes on to the source, so the later arrivals of a burst write nothing.
    if (done == flyDone_) return;
    flyDone_ = done;
    // Runs after the flag is stored, since the binding reads the value from the FlyDone property.
    if (flyDoneBinding_) flyDoneBinding_->UpdateSource();
}

void UIFlyItemBinder::SetTrigger(bool value) {
    if (!value) return;
    FlyManagerHook& manager = FlyManagerHook::Current();
    if (!manager.Present()) return;
    engine::SceneObject* target = manager.GetTarget(targetType_, powerUpItemName_);
    if (!target) return;
    // Lowered at launch so that the burst's first arrival is a change again and gets written back.
    if (flyDone_) SetFlyDone(false);
    if (number_ < 1) return;
    const engine::SceneObject* itemTemplate = itemTemplate_.Get();
    // Tested once for the whole burst; Launch relies on it when it dereferences the template and
    // the copy's UIFlyItem without a check.
    if (!itemTemplate || !itemTemplate->Find<UIFlyItem>()) {
        engine::Log::Error("UIFlyItemBinder has no item template carrying a UIFlyItem: " + Owner().DebugName());
        return;
    }
    engine::SceneObject* parent = manager.FlyItemParent();
    const float maxFlyDuration = manager.MaxFlyDuration();
    for (int32_t i = 0; i < number_; ++i) Launch(i, parent, *target, maxFlyDuration);
}

void UIFlyItemBinder::Launch(int32_t index, engine::SceneObject* parent, engine::SceneObject& target,
                             float maxFlyDuration) {
    engine::SceneObject& copy = GetRuntime().Copy(*itemTemplate_, parent);
    copy.MoveToIndex(std::numeric_limits<size_t>::max());
    if (engine::WidgetRect* rect = copy.Find<engine::WidgetRect>()) rect->SetScale({1, 1, 1});
    UIFlyItem& item = *copy.Find<UIFlyItem>();
    // With holdSpan_ 0.1, item 0 leaves at once and item 3 after 0.3 seconds.
    item.SetDelayTime(holdSpan_ * static_cast<float>(index));
    item.SetIndexOffset(static_cast<float>(index));

    // A point in the unit sphere times positionRange_ lies at most that far from the owner; a
    // range of 0 stacks all copies on it.
    const engine::Vector3 scatter = MathUtility::EngineRandom().InsideUnitSphere() * positionRange_;
    UIFlyItem::SetWorldPosition(copy, UIFlyItem::WorldPosition(Owner()) + scatter);
    // Read back after the move, so the distance below starts from the scattered place.
    const engine::Vector3 position = UIFlyItem::WorldPosition(copy);
    const engine::Vector3 targetPosition = UIFlyItem::WorldPosition(target);
    // At speed 10, a distance of 5 takes 0.5 seconds; a distance of 40 takes 4, cut to 3 if that
    // is the longest flight. Speed 0 over a real distance gives infinity, which also becomes the
    // maximum. The clamp needs maxFlyDuration to be at least 0.
    const float seconds = Distance(position, targetPosition) / moveSpeed_;
    // A speed of 0 over no distance gives no number; such a flight has no length.
    item.SetDuration(std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, maxFlyDuration));

    // The burst may outlive the binder or its counter; an arrival then bounces nothing.
    const engine::Ref<UIFlyItemBinder> self(this);
    const engine::Ref<engine::SceneObject> arrivalTarget(&target);
    // offset_ shifts both ends alike, so the path keeps the length the duration was computed from.
    item.StartFlyingFromUI2UI(position + offset_, targetPosition + offset_,
                              [self, arrivalTarget] {
                                  if (self && arrivalTarget) self->PlayAnimation(*arrivalTarget);
                              },
                              true);
    // Fired for each launched copy, at launch rather than on arrival.
    if (engine::MotionGraph* graph = target.Find<engine::MotionGraph>()) graph->FireTrigger("Enable");
    // Without an iconNamePath the copy keeps the icon of its template.
    if (!iconNamePath_.empty()) item.SetIcon(iconName_);
}

void UIFlyItemBinder::PlayAnimation(engine::SceneObject& target) {
    if (!flyDone_) SetFlyDone(true);
    FlyManagerHook& manager = FlyManagerHook::Current();
    manager.PlayFlyDoneAudio(target);
    if (engine::MotionGraph* graph = target.FindDown<engine::MotionGraph>()) graph->FireTrigger("Scale");
    ParticleHelper::PlayFx(manager.GetTargetFx(targetType_, powerUpItemName_));
    if (engine::ParticleEmitter* fx = endFx_.Get()) ParticleHelper::PlayFx(fx);
}

}  // namespace Vantor
