#pragma once
// WidgetGroup: settings for all the widgets of its object and below: their alpha is multiplied by
// the group's (and by that of every group above), and with takesTouches off none of them takes
// touches.

#include "engine/scene/Component.h"

namespace engine {

class WidgetGroup : public Component {
    ENGINE_OBJECT(WidgetGroup, Component)
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0 .. 1.
    void SetAlpha(float alpha);
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }

private:
    static void Describe(TypeBuilder<WidgetGroup>& t);

    float alpha_ = 1;
    bool takesTouches_ = true;
};

}  // namespace engine
