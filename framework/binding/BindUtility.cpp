#include "framework/binding/BindUtility.h"

#include "framework/binding/BindingManager.h"

namespace Vantor {

void BindUtility::AddSource(engine::Object* source, std::string_view name) {
    if (!source) return;
    BindingManager& manager = BindingManager::Instance();
    if (!manager.GetSource(name)) manager.AddSource(source, name);
}

void BindUtility::RemoveSource(engine::Object* source) {
    if (source) BindingManager::Instance().RemoveSource(source);
}

}  // namespace Vantor
