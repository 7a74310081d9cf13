#include "engine/scene/Component.h"

#include <exception>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class F>
void Guarded(const Component& component, const char* name, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(LogSeverity::Exception, std::string(name) + " of " + component.DebugName() + " threw: " + error.what());
    } catch (...) {
        Log::Write(LogSeverity::Exception, std::string(name) + " of " + component.DebugName() + " threw");
    }
}

}  // namespace

ENGINE_REGISTER(Component)

void Component::Describe(TypeBuilder<Component>& t) { t.Property("enabled", &Component::IsEnabled, &Component::SetEnabled); }

Component::~Component() = default;

SceneRuntime& Component::GetRuntime() const { return owner_->GetRuntime(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::DestroyAtFrameEnd() {
    if (markedForDestruction_ || tornDown_) return;
    markedForDestruction_ = true;
    StopAllRoutines();
    GetRuntime().QueueDestruction(*this);
}

RoutineHandle Component::RunRoutine(Routine routine) {
    if (!CanRun()) {
        Log::Warning("Routine not started: " + DebugName() + " is not in effect");
        return {};
    }
    return GetRuntime().Routines().Start(*this, std::move(routine));
}

bool Component::StopRoutine(RoutineHandle handle) { return GetRuntime().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetRuntime().Routines().StopAll(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const { return GetRuntime().Routines().IsRunning(handle); }

std::string Component::DebugName() const {
    return GetType().Name() + (owner_ ? " on '" + owner_->Name() + "'" : std::string());
}

void Component::Refresh() {
    if (tornDown_) return;
    if (owner_->ActiveInTree() && !created_) {
        created_ = true;
        Call(&Component::OnCreated, "OnCreated");
    }
    // OnCreated may have changed everything; decide on what holds now.
    const bool wanted = created_ && enabled_ && owner_->ActiveInTree() && !tornDown_;
    if (wanted && !inEffect_) {
        inEffect_ = true;
        Call(&Component::OnEnabled, "OnEnabled");
    } else if (!wanted && inEffect_) {
        inEffect_ = false;
        StopAllRoutines();
        Call(&Component::OnDisabled, "OnDisabled");
    }
}

void Component::TearDownDisable() {
    tornDown_ = true;
    if (!inEffect_) return;
    inEffect_ = false;
    StopAllRoutines();
    Call(&Component::OnDisabled, "OnDisabled");
}

void Component::TearDownDestroy() {
    StopAllRoutines();
    if (created_) Call(&Component::OnDestroyed, "OnDestroyed");
}

void Component::Call(void (Component::*callback)(), const char* name) {
    Guarded(*this, name, [&] { (this->*callback)(); });
}

void Component::Call(void (Component::*callback)(bool), const char* name, bool argument) {
    Guarded(*this, name, [&] { (this->*callback)(argument); });
}

}  // namespace engine
