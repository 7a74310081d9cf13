/*
 * Keeps two maps keyed by instance id, template to pool and instance to pool, and routes requests
 * through them, while TemplateConfig handles the free copies of one template. A pool comes in
 * through Register, whether from the scene's list, from RegisterTemplate or from a first
 * GetFreeObject. Instances enter their map in Instantiate and leave it in Destroy, which OnFrame
 * calls for at most one queued instance a frame.
 */
#include "framework/screens/ObjectPool.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"
#include "framework/screens/IRecyclableInstance.h"

namespace Vantor {
namespace {

// In tree order: the object's components, then its children's, inactive ones included.
void CollectRecyclable(const engine::SceneObject& object, std::vector<IRecyclableInstance*>& found) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component& component = object.ComponentAt(i);
        // A component on its way out does not count: if it is the only recyclable one,
        // SetFreeObject destroys the object.
        if (component.IsMarkedForDestruction()) continue;
        if (auto* recyclable = dynamic_cast<IRecyclableInstance*>(&component)) found.push_back(recyclable);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectRecyclable(object.ChildAt(i), found);
}

}  // namespace

ENGINE_REGISTER(ObjectPool)

void ObjectPool::Describe(engine::TypeBuilder<ObjectPool>& t) {
    t.Field("templateConfigList", &ObjectPool::templateConfigList);
    t.Field("freeNode", &ObjectPool::freeNode);
}

void ObjectPool::OnCreated() {
    for (const std::shared_ptr<TemplateConfig>& config : std::as_const(templateConfigList)) Register(config);
}

void ObjectPool::OnFrame() {
    // Entries whose instance is already gone are dropped without using up the frame's one
    // destruction: from gone, gone, A, B this call destroys A and leaves B queued.
    while (!releaseQueue_.empty()) {
        engine::SceneObject* instance = releaseQueue_.front().Get();
        releaseQueue_.pop_front();
        if (instance) {
            Destroy(*instance);
            return;
        }
    }
}

void ObjectPool::RegisterTemplate(engine::SceneObject& templateObject, int32_t preloadNumber, bool willGrow,
                                  int32_t capacity) {
    auto config = std::make_shared<TemplateConfig>();
    config->templateObject = &templateObject;
    config->preloadNumber = preloadNumber;
    config->willGrow = willGrow;
    config->poolCapacity = capacity;
    Register(std::move(config));
}

bool ObjectPool::CheckTemplateInPool(const engine::SceneObject& templateObject) const {
    return FindPool(templateObject) != nullptr;
}

engine::SceneObject* ObjectPool::GetFreeObject(engine::SceneObject& templateObject) {
    if (!CheckTemplateInPool(templateObject)) RegisterTemplate(templateObject, 1, true, 3);
    TemplateConfig* pool = FindPool(templateObject);
    return pool ? pool->GetPooledObject() : nullptr;
}

void ObjectPool::SetFreeObject(engine::SceneObject& instance) {
    // Instances of a released pool are still found here, because ReleaseInstance leaves this map
    // alone.
    if (const auto known = instanceDictionary_.find(instance.InstanceId()); known != instanceDictionary_.end()) {
        known->second->SetPooledObject(instance);
        return;
    }
    std::vector<IRecyclableInstance*> recyclable;
    CollectRecyclable(instance, recyclable);
    if (recyclable.empty()) {
        instance.DestroyAtFrameEnd();
        return;
    }
    for (IRecyclableInstance* component : recyclable) component->DeActiveInstance();
}

void ObjectPool::ReleaseInstance(const engine::SceneObject& templateObject) {
    const auto found = templateDictionary_.find(templateObject.InstanceId());
    if (found == templateDictionary_.end()) return;
    found->second->ReleaseAllInstance();
    // Only the template's entry goes. pools_ still owns the config, so the raw pointers that
    // instanceDictionary_ holds for instances in use stay valid.
    templateDictionary_.erase(found);
}

TemplateConfig* ObjectPool::FindPool(const engine::SceneObject& templateObject) const {
    const auto found = templateDictionary_.find(templateObject.InstanceId());
    return found == templateDictionary_.end() ? nullptr : found->second;
}

bool ObjectPool::KnowsInstance(uint64_t instanceId) const {
    return instanceDictionary_.contains(instanceId);
}

void ObjectPool::Register(std::shared_ptr<TemplateConfig> config) {
    const engine::SceneObject* templateObject = config ? config->templateObject.Get() : nullptr;
    if (!templateObject) {
        engine::Log::Error("template is null");
        return;
    }
    // emplace keeps an existing entry, so a duplicate returns before it gets an owner, a node or a
    // place in pools_.
    if (!templateDictionary_.emplace(templateObject->InstanceId(), config.get()).second) {
        engine::Log::Error(engine::Format("Template {0} is in a pool already", templateObject->Name()));
        return;
    }
    config->owner = this;
    config->parentNode = &GetRuntime().CreateObject(templateObject->Name(), freeNode.Get());
    // The reference is taken before the move empties config. Preload runs last, once owner, node
    // and ownership are set.
    TemplateConfig& pool = *config;
    pools_.push_back(std::move(config));
    pool.Preload();
}

engine::SceneObject& ObjectPool::Instantiate(TemplateConfig& config) {
    engine::SceneObject& instance = GetRuntime().Copy(*config.templateObject);
    instanceDictionary_[instance.InstanceId()] = &config;
    return instance;
}

void ObjectPool::Destroy(engine::SceneObject& instance) {
    // The id is forgotten at once, though the object lasts until the frame ends; handing it back
    // in between no longer reaches the pool.
    instanceDictionary_.erase(instance.InstanceId());
    instance.DestroyAtFrameEnd();
}

}  // namespace Vantor
