#pragma once
// RenderOrder: where a thing drawn outside the widget layers (a particle effect, the character
// model) is drawn among the others: in ascending order, the higher on top.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RenderOrder : public Component {
    ENGINE_OBJECT(RenderOrder, Component)
public:
    int32_t Order() const { return order_; }
    void SetOrder(int32_t order) { order_ = order; }

private:
    static void Describe(TypeBuilder<RenderOrder>& t);

    int32_t order_ = 0;
};

}  // namespace engine
