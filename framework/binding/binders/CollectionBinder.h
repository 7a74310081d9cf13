#pragma once
// CollectionBinder: shows a view model's collection (collectionPath) as rows under container, one
// copy of viewTemplate per item, each bound to its item through the template's own data context
// (a template without one logs "ViewTemplate need IDataContext component" and binds nothing).
// With usePool the rows come from and go back to the scene's pool of that template; without, they
// are copied and destroyed. With collectionViewPath set, the binder also hands the view model a
// CollectionView of the rows (its filter and order), and takes it back (null) when the view model
// goes. Scene fields: collectionPath, collectionViewPath, viewTemplate, container, usePool.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/binding/CollectionBinding.h"
#include "framework/binding/IViewFactory.h"
#include "framework/binding/ViewPool.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class CollectionBinder : public Binder, public IViewFactory {
    ENGINE_OBJECT(CollectionBinder, Binder)
public:
    // nullptr before the first frame.
    const CollectionBinding* GetCollectionBinding() const { return collectionBinding_.get(); }
    ICollectionView* GetCollectionView() const;

    engine::SceneObject* CreateViewItem() override;
    void ReleaseViewItem(engine::SceneObject& view) override;

protected:
    void OnStarted() override;
    // A row was made, or is about to go.
    virtual void OnViewCreated(engine::SceneObject& /*view*/) {}
    virtual void OnViewReleased(engine::SceneObject& /*view*/) {}

private:
    static void Describe(engine::TypeBuilder<CollectionBinder>& t);

    std::string collectionPath_;
    std::string collectionViewPath_;
    engine::Ref<engine::SceneObject> viewTemplate_;
    engine::Ref<engine::SceneObject> container_;
    bool usePool_ = false;
    std::unique_ptr<CollectionBinding> collectionBinding_;
    engine::Ref<ViewPool> viewPool_;
};

}  // namespace Vantor
