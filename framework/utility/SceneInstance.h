#pragma once
// SceneInstance: the one component of a type that a class-wide accessor hands out, as the game's
// scene services do (TimeService::Instance, TimeController::GetInstance). The component stores
// itself when it comes to life; failing that, the first one in effect in the current runtime's
// loaded scenes is taken. With none, Get logs the error "Can not find <Type> instance" (or the
// line and severity the accessor was made with) and returns null. The reference is weak, so a
// destroyed component is never handed out. Main thread only.

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace Vantor {

namespace detail {
// The first component of the type in effect in the current runtime's scenes; logs when none:
// missing, or "Can not find <Type> instance" when null.
engine::Component* FindSceneInstance(const engine::TypeInfo& type, engine::LogSeverity severity = engine::LogSeverity::Error,
                                     const char* missing = nullptr);
}  // namespace detail

template <class T>
class SceneInstance {
public:
    SceneInstance() = default;
    // Logs missing with that severity when no instance is found.
    SceneInstance(engine::LogSeverity severity, const char* missing) : severity_(severity), missing_(missing) {}

    T* Get() {
        if (!stored_) stored_ = static_cast<T*>(detail::FindSceneInstance(T::StaticType(), severity_, missing_));
        return stored_.Get();
    }
    void Set(T* instance) { stored_ = instance; }
    // Forgets the instance, if it is still the stored one.
    void Clear(const T* instance) {
        if (stored_.Get() == instance) stored_ = nullptr;
    }

private:
    engine::Ref<T> stored_;
    engine::LogSeverity severity_ = engine::LogSeverity::Error;
    const char* missing_ = nullptr;
};

}  // namespace Vantor
