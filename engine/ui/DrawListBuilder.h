#pragma once
// DrawListBuilder: makes a frame's DrawList from the scenes, after the layout. What is drawn, in
// order: every widget layer at the top of its tree or with its own order, and every RenderOrder
// outside the layers, sorted by their order (lowest first; equal orders in tree order), each drawn
// with its tree in tree order. A layer inside another that follows its parent's order draws as
// part of its parent. Objects inactive in the tree and components not in effect are left out;
// widget groups multiply the alpha of everything below them; a ClipMask and a scroll view's
// viewport clip what lies below them. A widget of no size (a negative one included) draws
// nothing and takes no touch. A picture without a sprite is a rectangle in its colour.

#include <cstdint>
#include <vector>

#include "engine/core/Rectangle.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextCache.h"

namespace engine {

class SceneObject;
struct WidgetParts;
class SceneRuntime;
class WidgetRect;

class DrawListBuilder {
public:
    explicit DrawListBuilder(TextCache& texts) : texts_(texts) {}

    void Build(SceneRuntime& runtime, DrawList& list);

private:
    struct Root {
        int32_t order;
        SceneObject* object;
    };
    // What a branch hands down to what lies below it.
    struct Inherited {
        float alpha = 1;
        bool touches = true;
        bool clipped = false;
        Rectangle clip;
        const WidgetRect* viewport = nullptr;
    };

    void Collect(SceneObject& object, bool underLayer);
    void Draw(SceneObject& object, const Rectangle& parent, Inherited inherited, bool isRoot);
    void DrawVisuals(const WidgetParts& parts, const Rectangle& rect, const Inherited& inherited);

    TextCache& texts_;
    DrawList* list_ = nullptr;
    std::vector<Root> roots_;
};

}  // namespace engine
