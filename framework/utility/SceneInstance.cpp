#include "framework/utility/SceneInstance.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"

namespace Vantor::detail {

engine::Component* FindSceneInstance(const engine::TypeInfo& type) {
    const engine::Runtime* runtime = engine::Runtime::Current();
    engine::Component* found = runtime ? runtime->FindInScenes(type) : nullptr;
    if (!found) engine::Log::Error(engine::Format("Can not find {0} instance", type.Name()));
    return found;
}

}  // namespace Vantor::detail
