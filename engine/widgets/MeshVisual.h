#pragma once
// MeshVisual: a widget that shows triangles its owner's code gives it: the stand-in of the layered
// character model draws its drawables through one, and widgets that shape their own mesh do too.
// Vertices go three to a triangle, each with its colour (multiplied by the widget's colour). On an
// object with a WidgetRect they are relative to the rect's lower left corner; without one they are
// in screen units. Outside every WidgetLayer its object's RenderOrder places it among the layers.

#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/Visual.h"

namespace engine {

struct MeshVertex {
    Vector2 position;
    Colour colour{1, 1, 1, 1};
};

class MeshVisual : public Visual {
    ENGINE_OBJECT(MeshVisual, Visual)
public:
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    // A count that is no multiple of three leaves the last, incomplete triangle out.
    void SetVertices(std::vector<MeshVertex> vertices) { vertices_ = std::move(vertices); }
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

private:
    std::vector<MeshVertex> vertices_;
};

}  // namespace engine
