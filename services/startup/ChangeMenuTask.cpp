#include "services/startup/ChangeMenuTask.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ChangeMenuTask"};

}  // namespace

ENGINE_REGISTER(ChangeMenuTask)

void ChangeMenuTask::Describe(engine::TypeBuilder<ChangeMenuTask>& t) { t.Field("owner", &ChangeMenuTask::owner); }

void ChangeMenuTask::StartTask() {
    if (!owner) {
        logger.Warn("The menu step {0} has no owner to push a state: nothing is pushed", Owner().Name());
        done_ = true;
        return;
    }
    owner->ExecuteAction(*this);
}

}  // namespace Vantor::Quillan
