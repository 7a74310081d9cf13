#pragma once
// AnimatorBinder: binds a source value to the parameter parameterName of the MotionGraph on its
// object, of the kind parameterType says: a bool, int or float value is set on the graph
// (BoolValue, IntValue, FloatValue); a Trigger binds an AnimatorTrigger (TriggerValue), whose
// pulls fire or reset the graph's trigger. The trigger binding lets go of the trigger when the
// view model goes.
//
// A graph that is not initialised (its object inactive) takes nothing: a value is set again when
// the binder's object is next enabled; a fired trigger is remembered with its frame and replayed
// at that enabling only if at most MaxRestoreFrameCount frames have passed (later it is
// forgotten), and a reset is dropped. enableDebug logs each of these.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/widgets/MotionGraph.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/TriggerSubscription.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class AnimatorBinder final : public Binder {
    ENGINE_OBJECT(AnimatorBinder, Binder)
public:
    enum class ParameterType : int32_t { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

    static inline bool enableDebug = false;
    static constexpr uint64_t MaxRestoreFrameCount = 1;

    bool BoolValue() const { return boolValue_; }
    void SetBoolValue(bool value);
    int32_t IntValue() const { return intValue_; }
    void SetIntValue(int32_t value);
    float FloatValue() const { return floatValue_; }
    void SetFloatValue(float value);
    AnimatorTrigger* TriggerValue() const { return trigger_.Trigger(); }
    void SetTriggerValue(AnimatorTrigger* trigger);

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<AnimatorBinder>& t);
    // The graph when it can take a parameter now; else nullptr, with the debug warning.
    engine::MotionGraph* ReadyGraph(std::string_view warning) const;
    void ApplyValue();
    void OnSetTrigger();
    void OnResetTrigger();

    std::string path_;
    ParameterType parameterType_ = ParameterType::Bool;
    std::string parameterName_;
    engine::Ref<engine::MotionGraph> target_;
    Binding* binding_ = nullptr;
    bool boolValue_ = false;
    int32_t intValue_ = 0;
    float floatValue_ = 0;
    TriggerSubscription trigger_;
    // The frame of a fire the graph could not take yet.
    std::optional<uint64_t> rememberedFire_;
};

ENGINE_ENUM(AnimatorBinder::ParameterType, Bool, Int, Float, Trigger)

}  // namespace Vantor
