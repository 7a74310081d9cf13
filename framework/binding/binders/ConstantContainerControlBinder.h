#pragma once
// ConstantContainerControlBinder: binds a view model's collection (sourcePath) onto views already
// placed in the screen (the ContainerPreprocess on its object hands them out in turn, round again
// when there are more items than views) instead of making a view per item: each view is moved
// under container, its layout kept, and its data context bound to its item. A view given back
// stays where it is, with the last item's data, until another item takes it. Without a
// ContainerPreprocess it logs "preprocess is null" and makes no views. Scene fields: sourcePath,
// container.

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/binding/CollectionBinding.h"
#include "framework/binding/IViewFactory.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/binders/ContainerPreprocess.h"

namespace Vantor {

class ConstantContainerControlBinder final : public Binder, public IViewFactory {
    ENGINE_OBJECT(ConstantContainerControlBinder, Binder)
public:
    // nullptr before the first frame.
    const CollectionBinding* GetCollectionBinding() const { return binding_.get(); }

    engine::SceneObject* CreateViewItem() override;
    void ReleaseViewItem(engine::SceneObject& view) override;

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ConstantContainerControlBinder>& t);

    std::string sourcePath_;
    engine::Ref<engine::SceneObject> container_;
    std::unique_ptr<CollectionBinding> binding_;
    engine::Ref<ContainerPreprocess> preprocess_;
};

}  // namespace Vantor
