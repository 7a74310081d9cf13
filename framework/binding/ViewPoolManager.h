#pragma once
// ViewPoolManager: the one component of a scene that knows its view pools (the pools field) by
// their templates. While it is in effect it is the current instance; otherwise Instance() finds
// one in the loaded scenes, or logs "Can not find ViewPoolManager instance". GetPool of a
// template no pool has warns and gives nullptr.

#include <unordered_map>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "framework/binding/ViewPool.h"

namespace Vantor {

class ViewPoolManager final : public engine::Component {
    ENGINE_OBJECT(ViewPoolManager, engine::Component)
public:
    static ViewPoolManager* Instance();

    ViewPool* GetPool(const engine::SceneObject* itemTemplate) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<ViewPoolManager>& t);

    engine::List<engine::Ref<ViewPool>> pools_;
    std::unordered_map<const engine::SceneObject*, engine::Ref<ViewPool>> poolDictionary_;
};

}  // namespace Vantor
