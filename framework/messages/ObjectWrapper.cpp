#include "framework/messages/ObjectWrapper.h"

#include "engine/text/Format.h"

namespace Vantor {

std::string ObjectWrapper::ToString() const {
    if (!obj) return engine::Format("[object={0}, type={1}]", "null", "Null");
    return engine::Format("[object={0}, type={1}]", obj->DebugName(), obj->GetType().Name());
}

}  // namespace Vantor
