#pragma once
// ObjectPool: ready-made inactive copies of templates, so that short-lived objects (effects) are
// taken from a queue and handed back instead of being made and destroyed each time. Each template
// has one pool (TemplateConfig): those of templateConfigList are registered when the component is
// created, in list order, and GetFreeObject registers a template it does not know yet (one
// instance preloaded, growing, at most three kept free). Each pool hangs its free instances under
// a node of its own, named after the template, under freeNode.
//
//     SceneObject* spark = pool.GetFreeObject(sparkTemplate);   // inactive: activate and place it
//     pool.SetFreeObject(*spark);                               // back in its pool
//
// The pool knows every instance it made until it destroys it, so an instance handed back finds
// its pool; an object it did not make is destroyed, unless components on it or below it are
// IRecyclableInstances, which hear DeActiveInstance instead. ReleaseInstance ends a template's
// pool: its free instances are destroyed one a frame, its node stays, and a later request for the
// template registers a new pool. A template registered twice is an error ("Template {0} is in a
// pool already") that leaves the first pool as it was. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/screens/TemplateConfig.h"

namespace Vantor {

class ObjectPool : public engine::Component {
    ENGINE_OBJECT(ObjectPool, engine::Component)
public:
    engine::List<std::shared_ptr<TemplateConfig>> templateConfigList;
    engine::Ref<engine::SceneObject> freeNode;

    void RegisterTemplate(engine::SceneObject& templateObject, int32_t preloadNumber, bool willGrow, int32_t capacity);
    bool CheckTemplateInPool(const engine::SceneObject& templateObject) const;
    // nullptr when the template's pool has no free instance and may not grow.
    engine::SceneObject* GetFreeObject(engine::SceneObject& templateObject);
    void SetFreeObject(engine::SceneObject& instance);
    void ReleaseInstance(const engine::SceneObject& templateObject);

    // The pool of the template, or nullptr.
    TemplateConfig* FindPool(const engine::SceneObject& templateObject) const;
    // Whether the instance is one of the pool's and not destroyed yet.
    bool KnowsInstance(const engine::SceneObject& instance) const { return KnowsInstance(instance.InstanceId()); }
    // By id, so a caller can ask after the instance is gone.
    bool KnowsInstance(uint64_t instanceId) const;
    size_t ReleaseQueueCount() const { return releaseQueue_.size(); }

protected:
    void OnCreated() override;
    // UpdateReleaseQueue: one released instance destroyed a frame.
    void OnFrame() override;

private:
    friend class TemplateConfig;
    static void Describe(engine::TypeBuilder<ObjectPool>& t);

    void Register(std::shared_ptr<TemplateConfig> config);
    // The copy of the template that config makes, known from now on.
    engine::SceneObject& Instantiate(TemplateConfig& config);
    // Destroys an instance and forgets it, so that no later object is taken for it.
    void Destroy(engine::SceneObject& instance);
    void Release(engine::SceneObject& instance) { releaseQueue_.emplace_back(&instance); }

    std::deque<engine::Ref<engine::SceneObject>> releaseQueue_;
    // By instance id: every instance made and not destroyed, to its pool.
    std::unordered_map<uint64_t, TemplateConfig*> instanceDictionary_;
    // By the template's instance id: the registered templates' pools.
    std::unordered_map<uint64_t, TemplateConfig*> templateDictionary_;
    // Every pool ever registered: instances of a released pool may still come back to it.
    std::vector<std::shared_ptr<TemplateConfig>> pools_;
};

}  // namespace Vantor
