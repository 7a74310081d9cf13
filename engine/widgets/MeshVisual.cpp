/*
 * Appends triangles to the vertex list; they stay whole only if its count was a multiple of three
 * before.
 */
#include "engine/widgets/MeshVisual.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(MeshVisual)

void MeshVisual::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

}  // namespace engine
