#pragma once
// TemplateConfig: one pool of an ObjectPool: the template its instances are copied from and the
// free instances, oldest first, inactive under the pool's own node (parentNode). A free instance
// is queued once at most. Scene fields (an entry of the pool's templateConfigList): template,
// preloadNumber (instances made when the pool is registered; none below 1), willGrow (whether a
// request finding no free instance makes one, or gets none), poolCapacity (the most free
// instances kept, 0 for no limit; instances out in use do not count).

#include <cstdint>
#include <deque>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

class ObjectPool;

class TemplateConfig final : public engine::Object {
    ENGINE_OBJECT(TemplateConfig, engine::Object)
public:
    engine::Ref<engine::SceneObject> templateObject;
    int32_t preloadNumber = 20;
    bool willGrow = true;
    int32_t poolCapacity = 0;
    // Set when the pool registers it.
    engine::Ref<engine::SceneObject> parentNode;
    engine::Ref<ObjectPool> owner;

    // Makes preloadNumber instances.
    void Preload();
    // A new instance, known to the owner from now on, handed to SetPooledObject.
    void AddInstance();
    // The oldest free instance, taken out to the root of its scene and still inactive (the caller
    // activates and places it); with none free, a new one when the pool may grow, else nullptr.
    engine::SceneObject* GetPooledObject();
    // Queues the instance, inactive under parentNode, unless it is queued already; destroys it
    // when poolCapacity free instances wait.
    void SetPooledObject(engine::SceneObject& instance);
    // Hands every free instance to the owner, which destroys them one a frame.
    void ReleaseAllInstance();

    size_t FreeCount() const { return freeQueue_.size(); }

private:
    static void Describe(engine::TypeBuilder<TemplateConfig>& t);
    bool IsQueued(const engine::SceneObject& instance) const;

    std::deque<engine::Ref<engine::SceneObject>> freeQueue_;
};

}  // namespace Vantor
