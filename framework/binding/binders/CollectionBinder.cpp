/*
 * Sets up a collection binding and serves as its view factory. OnStarted checks the template,
 * picks up a pool if one is wanted and adds the bindings; rows are then made by CreateViewItem and
 * given back through ReleaseViewItem, which notify subclasses through OnViewCreated and
 * OnViewReleased. Both look at viewPool_ to choose between pooling and copying.
 */
#include "framework/binding/binders/CollectionBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/binding/ViewPoolManager.h"

namespace Vantor {

ENGINE_REGISTER(CollectionBinder)

void CollectionBinder::Describe(engine::TypeBuilder<CollectionBinder>& t) {
    t.Field("collectionPath", &CollectionBinder::collectionPath_);
    t.Field("collectionViewPath", &CollectionBinder::collectionViewPath_);
    t.Field("viewTemplate", &CollectionBinder::viewTemplate_);
    t.Field("container", &CollectionBinder::container_);
    t.Field("usePool", &CollectionBinder::usePool_);
    t.Property("CollectionView", &CollectionBinder::GetCollectionView);
}

ICollectionView* CollectionBinder::GetCollectionView() const {
    return collectionBinding_ ? collectionBinding_->GetCollectionView() : nullptr;
}

void CollectionBinder::OnStarted() {
    const engine::SceneObject* original = viewTemplate_.Get();
    if (!original || !BindingUtility::FindOwnDataContext(*original)) {
        BindingUtility::LogError("ViewTemplate need IDataContext component", Owner());
        return;
    }
    if (usePool_) {
        // Without a manager viewPool_ stays empty, and rows are copied and destroyed as if usePool
        // were off.
        if (ViewPoolManager* pools = ViewPoolManager::Instance()) viewPool_ = pools->GetPool(original);
    }
    collectionBinding_ = std::make_unique<CollectionBinding>(collectionPath_, this);
    Track(*collectionBinding_);
    if (!collectionViewPath_.empty()) {
        // Created before AddBindings, so that the binding below finds a view to pass on when the
        // data context is already bound.
        collectionBinding_->CreateCollectionView();
        MakeBinding(collectionViewPath_, this, "CollectionView", Binding::BindingMode::OneWayToSource)
            .SetFlags(Binding::ControlFlags::ResetSourceValue);
    }
    AddBindings();
}

engine::SceneObject* CollectionBinder::CreateViewItem() {
    const engine::SceneObject* original = viewTemplate_.Get();
    // Without a container the rows go under the binder's own object.
    engine::SceneObject* parent = container_ ? container_.Get() : &Owner();
    engine::SceneObject* view = nullptr;
    if (ViewPool* pool = viewPool_.Get()) view = pool->GetViewItem();
    else if (original) view = &GetRuntime().Copy(*original, parent);
    if (!view) return nullptr;
    // A view may arrive inactive or under another parent; both are settled before OnViewCreated
    // sees it.
    if (!view->ActiveSelf()) view->SetActiveSelf(true);
    if (view->Parent() != parent) view->ChangeParent(parent);
    OnViewCreated(*view);
    return view;
}

void CollectionBinder::ReleaseViewItem(engine::SceneObject& view) {
    // Subclasses are told first, while the view has not yet gone to the pool or been marked for
    // destruction.
    OnViewReleased(view);
    if (ViewPool* pool = viewPool_.Get()) pool->ReleaseViewItem(view);
    else view.DestroyAtFrameEnd();
}

}  // namespace Vantor
