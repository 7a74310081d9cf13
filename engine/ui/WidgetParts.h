#pragma once
// WidgetParts: the widget components in effect on one object, found in one pass over its
// components, for the walks that look at every object every frame; FindInEffect finds one kind.

#include "engine/scene/SceneObject.h"

namespace engine {

class Button;
class ClipMask;
class Label;
class MeshVisual;
class Picture;
class RenderOrder;
class ScrollView;
class WidgetGroup;
class WidgetLayer;
class WidgetRect;

struct WidgetParts {
    const WidgetRect* rect = nullptr;
    const WidgetLayer* layer = nullptr;
    const WidgetGroup* group = nullptr;
    const ScrollView* scroll = nullptr;
    const ClipMask* mask = nullptr;
    const Picture* picture = nullptr;
    const Label* label = nullptr;
    const MeshVisual* mesh = nullptr;
    const Button* button = nullptr;
    const RenderOrder* order = nullptr;

    // The first of each kind, as SceneObject::Find would give it.
    static WidgetParts Of(const SceneObject& object);
};

// The first component of the type on the object that is in effect (created, enabled, its object
// active), or nullptr.
template <class T>
T* FindInEffect(const SceneObject& object) {
    T* found = object.Find<T>();
    return found && found->IsInEffect() ? found : nullptr;
}

}  // namespace engine
