/*
 * Keeps inactive views in a queue: OnCreated fills it, GetViewItem takes from the front and
 * ReleaseViewItem appends to the back, so the view waiting longest is reused first.
 */
#include "framework/binding/ViewPool.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {

ENGINE_REGISTER(ViewPool)

void ViewPool::Describe(engine::TypeBuilder<ViewPool>& t) {
    t.Field("itemTemplate", &ViewPool::itemTemplate_);
    t.Field("preloadCount", &ViewPool::preloadCount_);
    t.Field("poolCapacity", &ViewPool::poolCapacity_);
}

void ViewPool::OnCreated() {
    const engine::SceneObject* original = itemTemplate_.Get();
    if (!original) return;
    for (int32_t i = 0; i < preloadCount_; ++i) {
        engine::SceneObject& copy = GetRuntime().Copy(*original, &Owner());
        copy.SetActiveSelf(false);
        freeObjects_.emplace_back(&copy);
    }
}

engine::SceneObject* ViewPool::GetViewItem() {
    while (!freeObjects_.empty()) {
        engine::SceneObject* view = freeObjects_.front().Get();
        freeObjects_.pop_front();
        // A waiting view can be destroyed from elsewhere, leaving an empty Ref or one due to go at
        // frame end; such entries are dropped and the search goes on.
        if (!view || view->IsMarkedForDestruction()) continue;
        view->SetActiveSelf(true);
        return view;
    }
    const engine::SceneObject* original = itemTemplate_.Get();
    return original ? &GetRuntime().Copy(*original) : nullptr;
}

void ViewPool::ReleaseViewItem(engine::SceneObject& view) {
    // A negative capacity is raised to 0, since the cast to size_t would turn -1 into a huge
    // limit.
    if (freeObjects_.size() >= static_cast<size_t>(std::max(poolCapacity_, 0))) {
        view.DestroyAtFrameEnd();
        return;
    }
    view.SetActiveSelf(false);
    view.ChangeParent(&Owner());
    freeObjects_.emplace_back(&view);
}

}  // namespace Vantor
