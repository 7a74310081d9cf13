#pragma once
// ClipMask: clips the widgets below its object to the shape of the object's Visual (its
// rectangle, or where its picture is opaque). With showsGraphic off the mask's own Visual is not
// drawn, only used to clip.

#include "engine/scene/Component.h"

namespace engine {

class ClipMask : public Component {
    ENGINE_OBJECT(ClipMask, Component)
public:
    bool ShowsGraphic() const { return showsGraphic_; }
    void SetShowsGraphic(bool shows) { showsGraphic_ = shows; }

private:
    static void Describe(TypeBuilder<ClipMask>& t);

    bool showsGraphic_ = true;
};

}  // namespace engine
