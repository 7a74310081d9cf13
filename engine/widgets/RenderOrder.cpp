/*
 * Registers the drawing order as a scene field that goes through its getter and setter.
 */
#include "engine/widgets/RenderOrder.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(RenderOrder)

void RenderOrder::Describe(TypeBuilder<RenderOrder>& t) { t.Property("order", &RenderOrder::Order, &RenderOrder::SetOrder); }

}  // namespace engine
