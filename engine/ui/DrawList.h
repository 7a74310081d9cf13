#pragma once
// DrawList: what one frame shows, in the order it is drawn (later on top), in canvas units (the
// 1080 x 1920 reference screen, y up), made by DrawListBuilder after the frame's layout. Beside
// the commands a renderer follows it keeps what the pointer routing and the draw report need:
// the widgets that take touches, topmost last, and the panels, texts, pictures, buttons and
// meshes drawn. Building a frame reuses the lists, so a steady frame allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Object.h"
#include "engine/core/Rectangle.h"
#include "engine/resources/Asset.h"
#include "engine/widgets/MeshVisual.h"
#include "engine/widgets/Picture.h"

namespace engine {

enum class DrawKind : uint8_t {
    Rect,       // a filled rectangle in its colour
    Sprite,     // a picture in its rectangle, tinted by the colour
    Glyph,      // one character of a text in its quad
    Triangles,  // vertices firstVertex .. firstVertex + vertexCount of Vertices()
    ClipPush,   // from here on only what lies in rect (already within the clip before it) shows
    ClipPop,    // back to the clip before the matching push
};

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Rectangle rect;
    Colour colour;
    // Sprite
    std::shared_ptr<const Asset> sprite;
    PictureDrawMode mode = PictureDrawMode::Whole;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    float sliceBorder = 0;
    // Glyph
    char32_t character = 0;
    int32_t fontSize = 0;
    // Triangles
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

// What the draw report lists.
enum class DrawnKind : uint8_t { Panel, Text, Image, Button, Triangles };

struct DrawnItem {
    DrawnKind kind = DrawnKind::Image;
    ObjectRef object;
    Rectangle rect;
};

// A widget that takes touches where it was drawn, within the clip it was drawn in.
struct TouchTarget {
    ObjectRef visual;
    Rectangle rect;
    Rectangle clip;
    bool clipped = false;
};

class DrawList {
public:
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<TouchTarget>& TouchTargets() const { return touchTargets_; }
    const std::vector<DrawnItem>& Items() const { return items_; }

    void Clear();
    DrawCommand& Add(DrawKind kind);
    void AddVertex(const MeshVertex& vertex) { vertices_.push_back(vertex); }
    void AddTouchTarget(const TouchTarget& target) { touchTargets_.push_back(target); }
    void AddItem(DrawnKind kind, const Object& object, const Rectangle& rect);

private:
    std::vector<DrawCommand> commands_;
    std::vector<MeshVertex> vertices_;
    std::vector<TouchTarget> touchTargets_;
    std::vector<DrawnItem> items_;
};

}  // namespace engine
