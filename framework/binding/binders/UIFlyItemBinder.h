#pragma once
// UIFlyItemBinder: the source of a burst of flying reward icons. When the view model raises the
// bound TriggerEvent with true, it copies itemTemplate (whose root carries a UIFlyItem) Number
// times under the fly manager's parent, scattered within positionRange around itself, and sends
// each copy to the manager's counter for targetType, item i holding holdSpan x i seconds more than
// the one before. Each arrival bounces the counter ("Scale") and plays its effects; the first
// arrival of a launch sets FlyDone, which is written back to the source at callbackPath.
//
// Number starts as a random count from minNumber to maxNumber, both included, until a source
// gives it. Without a fly manager, or a counter for targetType, a launch does nothing. A flight
// lasts distance / moveSpeed seconds, at most the manager's longest flight.
//
// Scene fields: sourcePath, numberPath, iconNamePath, targetTypePath, callbackPath,
// powerUpItemNamePath, itemTemplate, targetType, offset, positionRange, holdSpan, moveSpeed,
// endFx, minNumber, maxNumber.

#include <cstdint>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ParticleEmitter.h"
#include "framework/binding/BooleanEvent.h"
#include "framework/binding/FlyManagerHook.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class UIFlyItemBinder final : public Binder {
    ENGINE_OBJECT(UIFlyItemBinder, Binder)
public:
    using TargetTypeValue = FlyManagerHook::TargetType;

    ~UIFlyItemBinder() override { LetGoOfTrigger(); }

    BooleanEvent* TriggerEvent() const { return triggerEvent_.Get(); }
    // Stops listening to the event before, listens to this one.
    void SetTriggerEvent(BooleanEvent* event);
    int32_t Number() const { return number_; }
    void SetNumber(int32_t number) { number_ = number; }
    const std::string& IconName() const { return iconName_; }
    void SetIconName(std::string name) { iconName_ = std::move(name); }
    TargetTypeValue TargetType() const { return targetType_; }
    void SetTargetType(TargetTypeValue type) { targetType_ = type; }
    bool FlyDone() const { return flyDone_; }
    // A change is written back to the source at callbackPath.
    void SetFlyDone(bool done);
    const std::string& PowerUpItemName() const { return powerUpItemName_; }
    void SetPowerUpItemName(std::string name) { powerUpItemName_ = std::move(name); }

    // The event's listener: launches a burst on true.
    void SetTrigger(bool value);
    void DoFly() { SetTrigger(true); }
    // One item reached target.
    void PlayAnimation(engine::SceneObject& target);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<UIFlyItemBinder>& t);
    void LetGoOfTrigger();
    // Copies the template for item index and sends it on its way.
    void Launch(int32_t index, engine::SceneObject* parent, engine::SceneObject& target, float maxFlyDuration);

    std::string sourcePath_;
    std::string numberPath_;
    std::string iconNamePath_;
    std::string targetTypePath_;
    std::string callbackPath_;
    std::string powerUpItemNamePath_;
    engine::Ref<engine::SceneObject> itemTemplate_;
    TargetTypeValue targetType_ = TargetTypeValue::Diamond;
    engine::Vector3 offset_;
    float positionRange_ = 0;
    float holdSpan_ = 0;
    float moveSpeed_ = 10;
    engine::Ref<engine::ParticleEmitter> endFx_;
    int32_t minNumber_ = 0;
    int32_t maxNumber_ = 0;

    engine::Ref<BooleanEvent> triggerEvent_;
    engine::SubscriptionHandle triggerHandle_;
    int32_t number_ = 0;
    std::string iconName_;
    bool flyDone_ = false;
    Binding* flyDoneBinding_ = nullptr;
    std::string powerUpItemName_;
};

}  // namespace Vantor
