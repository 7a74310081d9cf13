/*
 * Serves as the view factory of a collection binding, but draws its views from a
 * ContainerPreprocess. OnStarted finds that component and adds the binding; CreateViewItem then
 * only fetches a view and moves it.
 */
#include "framework/binding/binders/ConstantContainerControlBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ConstantContainerControlBinder)

void ConstantContainerControlBinder::Describe(engine::TypeBuilder<ConstantContainerControlBinder>& t) {
    t.Field("sourcePath", &ConstantContainerControlBinder::sourcePath_);
    t.Field("container", &ConstantContainerControlBinder::container_);
}

void ConstantContainerControlBinder::OnStarted() {
    // A null result does not stop the set-up: the binding is still added, and CreateViewItem
    // answers each request with nullptr.
    preprocess_ = RequireWidget<ContainerPreprocess>("preprocess is null");
    binding_ = std::make_unique<CollectionBinding>(sourcePath_, this);
    Track(*binding_);
    AddBindings();
}

engine::SceneObject* ConstantContainerControlBinder::CreateViewItem() {
    ContainerPreprocess* preprocess = preprocess_.Get();
    engine::SceneObject* view = preprocess ? preprocess->GetViewItem() : nullptr;
    if (!view) return nullptr;
    engine::SceneObject* container = container_.Get();
    if (view->Parent() != container) view->ChangeParent(container);
    return view;
}

// Nothing to give back: GetViewItem already put the view at the end of its queue when handing it
// out.
void ConstantContainerControlBinder::ReleaseViewItem(engine::SceneObject&) {}

}  // namespace Vantor
