#pragma once
// ViewPool: spare copies of one row template, so lists reuse views in place of copying the
// template. At creation it makes preloadCount copies; GetViewItem hands out a spare one
// (activated), or a new copy when none is left; ReleaseViewItem takes a view back, inactive and
// under the pool's object, unless poolCapacity views are already waiting, in which case the view
// is destroyed. Scene fields: itemTemplate, preloadCount, poolCapacity. A scene's
// ViewPoolManager finds the pool of a template.

#include <cstdint>
#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

class ViewPool final : public engine::Component {
    ENGINE_OBJECT(ViewPool, engine::Component)
public:
    engine::SceneObject* ItemTemplate() const { return itemTemplate_.Get(); }
    size_t FreeCount() const { return freeObjects_.size(); }

    // nullptr without a template.
    engine::SceneObject* GetViewItem();
    void ReleaseViewItem(engine::SceneObject& view);

protected:
    void OnCreated() override;

private:
    static void Describe(engine::TypeBuilder<ViewPool>& t);

    engine::Ref<engine::SceneObject> itemTemplate_;
    int32_t preloadCount_ = 0;
    int32_t poolCapacity_ = 0;
    std::deque<engine::Ref<engine::SceneObject>> freeObjects_;
};

}  // namespace Vantor
