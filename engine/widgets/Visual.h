#pragma once
// Visual: the base of widgets that show something (Label, Picture): their colour, multiplied into
// what they show, and whether they take touches, that is whether a touch on them reaches their
// object's widgets or passes through to what lies below.

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class Visual : public Component {
    ENGINE_OBJECT(Visual, Component)
public:
    Colour GetColour() const { return colour_; }
    void SetColour(Colour colour) { colour_ = colour; }
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }

protected:
    // What it asks of the layout comes and goes with it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<Visual>& t);

    Colour colour_{1, 1, 1, 1};
    bool takesTouches_ = true;
};

}  // namespace engine
