#include "framework/utility/SceneInstance.h"

#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"

namespace Vantor::detail {

engine::Component* FindSceneInstance(const engine::TypeInfo& type, engine::LogSeverity severity, const char* missing) {
    const engine::Runtime* runtime = engine::Runtime::Current();
    engine::Component* found = runtime ? runtime->FindInScenes(type) : nullptr;
    if (!found) engine::Log::Write(severity, missing ? missing : engine::Format("Can not find {0} instance", type.Name()));
    return found;
}

}  // namespace Vantor::detail
