/*
 * Indexes the scene's pools by template once, at creation, and keeps the enabled manager as the
 * shared instance for lookups.
 */
#include "framework/binding/ViewPoolManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {
namespace {

SceneInstance<ViewPoolManager>& Current() {
    static SceneInstance<ViewPoolManager> current;
    return current;
}

}  // namespace

ENGINE_REGISTER(ViewPoolManager)

void ViewPoolManager::Describe(engine::TypeBuilder<ViewPoolManager>& t) { t.Field("pools", &ViewPoolManager::pools_); }

ViewPoolManager* ViewPoolManager::Instance() { return Current().Get(); }

void ViewPoolManager::OnCreated() {
    for (const engine::Ref<ViewPool>& pool : pools_.Items()) {
        // Pools without a template are left out, and emplace keeps the first pool when two share
        // one.
        if (pool && pool->ItemTemplate()) poolDictionary_.emplace(pool->ItemTemplate(), pool);
    }
}

void ViewPoolManager::OnEnabled() { Current().Set(this); }

void ViewPoolManager::OnDisabled() { Current().Clear(this); }

ViewPool* ViewPoolManager::GetPool(const engine::SceneObject* itemTemplate) const {
    const auto found = poolDictionary_.find(itemTemplate);
    // An entry can outlive its pool, so the Ref is checked as well; a null itemTemplate is never a
    // key and ends here too.
    if (found == poolDictionary_.end() || !found->second) {
        engine::Log::Warning(engine::Format("Template {0} has no pool", itemTemplate ? itemTemplate->DebugName() : "null"));
        return nullptr;
    }
    return found->second.Get();
}

}  // namespace Vantor
