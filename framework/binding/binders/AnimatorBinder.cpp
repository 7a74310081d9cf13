/*
 * Carries a bound source value to an animation graph parameter. OnStarted picks the property to
 * bind from parameterType_, and new values arrive through that property's setter. Plain values are
 * stored first and then pushed by ApplyValue, so OnEnabled can push them again. A trigger has no
 * value to store, so OnSetTrigger leaves a frame number in rememberedFire_ when the graph is not
 * ready, and OnEnabled decides whether that fire is still fresh.
 */
#include "framework/binding/binders/AnimatorBinder.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"

namespace Vantor {

ENGINE_REGISTER(AnimatorBinder)

void AnimatorBinder::Describe(engine::TypeBuilder<AnimatorBinder>& t) {
    t.Field("path", &AnimatorBinder::path_);
    t.Field("parameterType", &AnimatorBinder::parameterType_);
    t.Field("parameterName", &AnimatorBinder::parameterName_);
    t.Property("BoolValue", &AnimatorBinder::BoolValue, &AnimatorBinder::SetBoolValue);
    t.Property("IntValue", &AnimatorBinder::IntValue, &AnimatorBinder::SetIntValue);
    t.Property("FloatValue", &AnimatorBinder::FloatValue, &AnimatorBinder::SetFloatValue);
    t.Property("TriggerValue", &AnimatorBinder::TriggerValue, &AnimatorBinder::SetTriggerValue);
}

void AnimatorBinder::OnStarted() {
    target_ = RequireWidget<engine::MotionGraph>("Require Animator Component");
    if (!target_) return;
    switch (parameterType_) {
        case ParameterType::Bool: binding_ = &MakeBinding(path_, this, "BoolValue"); break;
        case ParameterType::Int: binding_ = &MakeBinding(path_, this, "IntValue"); break;
        case ParameterType::Float: binding_ = &MakeBinding(path_, this, "FloatValue"); break;
        case ParameterType::Trigger:
            binding_ = &MakeBinding(path_, this, "TriggerValue");
            binding_->SetFlags(Binding::ControlFlags::ResetTargetValue);
            break;
        default:
            engine::Log::Error(engine::Format("Unknown parameter type {0}", static_cast<int32_t>(parameterType_)));
            // binding_ stays null, so OnEnabled does nothing for an unknown type.
            return;
    }
    AddBindings();
}

void AnimatorBinder::OnEnabled() {
    // Without a bound source the stored values are not pushed, which keeps their defaults from
    // overwriting the graph's own parameters.
    if (!binding_ || !binding_->IsBound()) return;
    if (parameterType_ != ParameterType::Trigger) {
        if (enableDebug) {
            engine::Log::Message(engine::Format("Restore parameter, type={0}, sourceName={1}",
                                                static_cast<int32_t>(parameterType_), path_));
        }
        ApplyValue();
        return;
    }
    if (!rememberedFire_) return;
    // With a fire remembered at frame 100, enabling at 101 gives 1 and replays it; at 102 it gives
    // 2 and the fire is dropped.
    const uint64_t frames = GetRuntime().GetTime().FrameCount() - *rememberedFire_;
    if (frames <= MaxRestoreFrameCount) {
        if (enableDebug) engine::Log::Message(engine::Format("Restore trigger, sourceName={0}, validTime={1}", path_, frames));
        if (engine::MotionGraph* graph = target_.Get()) graph->FireTrigger(parameterName_);
    }
    // Cleared in both cases, so a later enabling cannot fire it again.
    rememberedFire_.reset();
}

void AnimatorBinder::OnDestroyed() {
    // The callbacks capture this, so the subscriptions are ended before the binder goes away.
    trigger_.Reset();
    Binder::OnDestroyed();
}

engine::MotionGraph* AnimatorBinder::ReadyGraph(std::string_view warning) const {
    engine::MotionGraph* graph = target_.Get();
    if (graph && graph->IsInitialised()) return graph;
    if (enableDebug) engine::Log::Warning(warning);
    return nullptr;
}

void AnimatorBinder::SetBoolValue(bool value) {
    boolValue_ = value;
    ApplyValue();
}

void AnimatorBinder::SetIntValue(int32_t value) {
    intValue_ = value;
    ApplyValue();
}

void AnimatorBinder::SetFloatValue(float value) {
    floatValue_ = value;
    ApplyValue();
}

void AnimatorBinder::ApplyValue() {
    if (parameterType_ == ParameterType::Trigger) return;
    engine::MotionGraph* graph = ReadyGraph("SetParameter on uninitialized animator");
    if (!graph) return;
    switch (parameterType_) {
        case ParameterType::Bool: graph->SetBool(parameterName_, boolValue_); break;
        case ParameterType::Int: graph->SetInt(parameterName_, intValue_); break;
        case ParameterType::Float: graph->SetFloat(parameterName_, floatValue_); break;
        case ParameterType::Trigger: break;
    }
}

void AnimatorBinder::SetTriggerValue(AnimatorTrigger* trigger) {
    trigger_.Follow(trigger, [this] { OnSetTrigger(); }, [this] { OnResetTrigger(); });
}

void AnimatorBinder::OnSetTrigger() {
    engine::MotionGraph* graph =
        ReadyGraph(engine::Format("SetAnimatorTrigger {0} on uninitialized animator", parameterName_));
    if (!graph) {
        // A second fire before the next enabling overwrites the first: one frame number is kept,
        // so at most one fire is replayed.
        rememberedFire_ = GetRuntime().GetTime().FrameCount();
        return;
    }
    // This fire goes through now, so an older remembered one must not be replayed on top of it.
    rememberedFire_.reset();
    graph->FireTrigger(parameterName_);
}

void AnimatorBinder::OnResetTrigger() {
    engine::MotionGraph* graph =
        ReadyGraph(engine::Format("ResetAnimatorTrigger {0} on uninitialized animator", parameterName_));
    if (!graph) return;
    // Once the graph can take the reset, a fire still waiting for OnEnabled is cancelled too.
    rememberedFire_.reset();
    graph->ResetTrigger(parameterName_);
}

}  // namespace Vantor
