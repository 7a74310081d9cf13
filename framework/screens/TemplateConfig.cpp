/*
 * Keeps a first-in, first-out queue of free instances. New and returned instances both enter
 * through SetPooledObject, which applies the capacity, and GetPooledObject takes them from the
 * front. The owner pool creates and destroys the objects, so without it no new instance can be
 * made.
 */
#include "framework/screens/TemplateConfig.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "framework/screens/ObjectPool.h"

namespace Vantor {

ENGINE_REGISTER(TemplateConfig)

void TemplateConfig::Describe(engine::TypeBuilder<TemplateConfig>& t) {
    t.Field("template", &TemplateConfig::templateObject);
    t.Field("preloadNumber", &TemplateConfig::preloadNumber);
    t.Field("willGrow", &TemplateConfig::willGrow);
    t.Field("poolCapacity", &TemplateConfig::poolCapacity);
}

void TemplateConfig::Preload() {
    // The capacity holds here too: with preloadNumber 20 and poolCapacity 5, the first 5 are
    // queued and the other 15 are destroyed as soon as they are made.
    for (int32_t i = 0; i < preloadNumber; ++i) AddInstance();
}

void TemplateConfig::AddInstance() {
    ObjectPool* pool = owner.Get();
    if (!pool || !templateObject) return;
    SetPooledObject(pool->Instantiate(*this));
}

engine::SceneObject* TemplateConfig::GetPooledObject() {
    // Instances destroyed by others are dropped on the way.
    const auto usable = [](const engine::Ref<engine::SceneObject>& free) { return free && !free->IsMarkedForDestruction(); };
    while (!freeQueue_.empty() && !usable(freeQueue_.front())) freeQueue_.pop_front();
    if (freeQueue_.empty()) {
        if (!willGrow) return nullptr;
        AddInstance();
        // Still empty when AddInstance had no owner or no template to work with.
        if (freeQueue_.empty()) return nullptr;
    }
    engine::SceneObject* instance = freeQueue_.front().Get();
    freeQueue_.pop_front();
    instance->ChangeParent(nullptr);
    return instance;
}

void TemplateConfig::SetPooledObject(engine::SceneObject& instance) {
    // An instance queued twice could be handed to two callers at once. The check scans the whole
    // queue, so its cost grows with the number of free instances.
    if (IsQueued(instance)) return;
    if (poolCapacity != 0 && static_cast<int64_t>(freeQueue_.size()) >= poolCapacity) {
        if (ObjectPool* pool = owner.Get()) pool->Destroy(instance);
        else instance.DestroyAtFrameEnd();
        return;
    }
    instance.SetActiveSelf(false);
    instance.ChangeParent(parentNode.Get());
    freeQueue_.emplace_back(&instance);
}

void TemplateConfig::ReleaseAllInstance() {
    if (ObjectPool* pool = owner.Get()) {
        // Only free instances are released; those in use are not in the queue and stay untouched.
        for (const engine::Ref<engine::SceneObject>& free : freeQueue_) {
            if (free) pool->Release(*free);
        }
    }
    freeQueue_.clear();
}

bool TemplateConfig::IsQueued(const engine::SceneObject& instance) const {
    return std::any_of(freeQueue_.begin(), freeQueue_.end(),
                       [&instance](const engine::Ref<engine::SceneObject>& free) { return free.Get() == &instance; });
}

}  // namespace Vantor
