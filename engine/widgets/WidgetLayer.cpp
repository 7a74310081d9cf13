/*
 * Works out a layer's drawing order by following the layers above it until one has its own order
 * or none is left above.
 */
#include "engine/widgets/WidgetLayer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(WidgetLayer)

void WidgetLayer::Describe(TypeBuilder<WidgetLayer>& t) {
    t.Property("drawOrder", &WidgetLayer::DrawOrder, &WidgetLayer::SetDrawOrder);
    t.Property("ownOrder", &WidgetLayer::OwnOrder, &WidgetLayer::SetOwnOrder);
}

int32_t WidgetLayer::EffectiveDrawOrder() const {
    if (ownOrder_ || !Owner().Parent()) return drawOrder_;
    // The search starts at the parent, leaving out this layer's own object.
    const auto* above = Owner().Parent()->FindUp<WidgetLayer>(true);
    return above ? above->EffectiveDrawOrder() : drawOrder_;
}

}  // namespace engine
