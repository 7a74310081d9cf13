#pragma once
// WidgetLayer: the root of a tree of widgets that is drawn as one layer; layers are drawn in
// ascending drawOrder, the higher on top. A layer inside another draws with its parent layer's
// order unless ownOrder is set (then with its own).

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class WidgetLayer : public Component {
    ENGINE_OBJECT(WidgetLayer, Component)
public:
    int32_t DrawOrder() const { return drawOrder_; }
    void SetDrawOrder(int32_t order) { drawOrder_ = order; }
    bool OwnOrder() const { return ownOrder_; }
    void SetOwnOrder(bool own) { ownOrder_ = own; }
    // The order it draws with: its own, or that of the nearest layer above it it follows.
    int32_t EffectiveDrawOrder() const;

private:
    static void Describe(TypeBuilder<WidgetLayer>& t);

    int32_t drawOrder_ = 0;
    bool ownOrder_ = false;
};

}  // namespace engine
