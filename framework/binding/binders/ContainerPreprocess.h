#pragma once
// ContainerPreprocess: the fixed views a ConstantContainerControlBinder on the same object hands to
// its collection's items, such as the nodes of a map placed by hand: items, in order, taken in
// turn and round again when the collection holds more items than there are views. When it wakes
// it queues items; GetViewItem takes the view at the head and puts it back at the tail, or logs
// "Items count is empty." and gives none when there are no views.
//
// Two operations rebuild items while a screen is authored: SaveLevelNode takes every child of
// content that has a data context of its own, in order; ReplaceLevelNode puts a copy of
// replaceTemplate (named the template's name and its number) in place of each view, with the old
// view's placement (its WidgetRect, with its scale and turn, and its Rotation), destroys the old views at the end of the
// frame and saves the copies. Scene fields: replaceTemplate, content, items.

#include <deque>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

class ContainerPreprocess final : public engine::Component {
    ENGINE_OBJECT(ContainerPreprocess, engine::Component)
public:
    engine::SceneObject* GetViewItem();
    void SaveLevelNode();
    void ReplaceLevelNode();

    const engine::List<engine::Ref<engine::SceneObject>>& Items() const { return items_; }

protected:
    void OnCreated() override;

private:
    static void Describe(engine::TypeBuilder<ContainerPreprocess>& t);

    engine::Ref<engine::SceneObject> replaceTemplate_;
    engine::Ref<engine::SceneObject> content_;
    engine::List<engine::Ref<engine::SceneObject>> items_;
    std::deque<engine::Ref<engine::SceneObject>> bindObjects_;
};

}  // namespace Vantor
