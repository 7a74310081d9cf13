#include "engine/ui/WidgetParts.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipMask.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MeshVisual.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/RenderOrder.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {
namespace {

template <class T>
bool Take(const TypeInfo* type, const Component& component, const T*& slot) {
    if (type != &T::StaticType()) return false;
    if (!slot) slot = static_cast<const T*>(&component);
    return true;
}

}  // namespace

WidgetParts WidgetParts::Of(const SceneObject& object) {
    WidgetParts parts;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsInEffect() || component.IsMarkedForDestruction()) continue;
        // Up the class chain, so a class derived from a widget counts as that widget.
        for (const TypeInfo* type = &component.GetType(); type; type = type->Base()) {
            if (Take(type, component, parts.rect) || Take(type, component, parts.picture) ||
                Take(type, component, parts.label) || Take(type, component, parts.button) ||
                Take(type, component, parts.layer) || Take(type, component, parts.group) ||
                Take(type, component, parts.scroll) || Take(type, component, parts.mask) ||
                Take(type, component, parts.mesh) || Take(type, component, parts.order)) {
                break;
            }
        }
    }
    return parts;
}

}  // namespace engine
