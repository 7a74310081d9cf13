#pragma once
// IViewFactory: where a collection binding gets the view of a new item and gives back the view of
// an item that went. A view is a copy of a row template carrying its own data context.

#include "engine/scene/SceneObject.h"

namespace Vantor {

class IViewFactory {
public:
    // nullptr when no view can be made.
    virtual engine::SceneObject* CreateViewItem() = 0;
    virtual void ReleaseViewItem(engine::SceneObject& view) = 0;

protected:
    ~IViewFactory() = default;
};

}  // namespace Vantor
