#pragma once
// DelayEnableObjectBinder: shows the objects listed in objects a source number of seconds after
// its own object is enabled: each enabling hides them, starts the delay on the real-time clock
// (game time scaling does not slow it) and shows them on the first frame at least that long
// after, once; disabling hides them and drops the pending showing. Scene fields: path, objects.

#include <string>

#include "engine/core/List.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class DelayEnableObjectBinder final : public Binder {
    ENGINE_OBJECT(DelayEnableObjectBinder, Binder)
public:
    float FloatValue() const { return delay_; }
    void SetFloatValue(float seconds) { delay_ = seconds; }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<DelayEnableObjectBinder>& t);
    void SetObjectsActive(bool active);

    std::string path_;
    engine::List<engine::Ref<engine::SceneObject>> objects_;
    float delay_ = 0;
    double startTime_ = 0;
    bool pending_ = false;
};

}  // namespace Vantor
