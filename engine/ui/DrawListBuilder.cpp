#include "engine/ui/DrawListBuilder.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/WidgetParts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipMask.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MeshVisual.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/RenderOrder.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {
namespace {

Rectangle Intersect(const Rectangle& a, const Rectangle& b) {
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 max{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    return Rectangle::FromCorners(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Colour Faded(Colour colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

bool HasArea(const Rectangle& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace

void DrawListBuilder::Build(SceneRuntime& runtime, DrawList& list) {
    list_ = &list;
    list.Clear();
    texts_.BeginFrame();
    roots_.clear();
    for (size_t s = 0; s < runtime.SceneCount(); ++s) {
        const Scene& scene = runtime.SceneAt(s);
        for (size_t r = 0; r < scene.RootCount(); ++r) Collect(scene.RootAt(r), false);
    }
    // Insertion sort: stable, and a handful of roots needs no buffer.
    for (size_t i = 1; i < roots_.size(); ++i) {
        for (size_t j = i; j > 0 && roots_[j - 1].order > roots_[j].order; --j) std::swap(roots_[j - 1], roots_[j]);
    }
    for (const Root& root : roots_) {
        const auto* rect = WidgetParts::Of(*root.object).rect;
        const Vector2 screen = runtime.ScreenSize();
        const Rectangle parent = rect ? rect->ParentRectangle() : Rectangle{0, 0, screen.x, screen.y};
        Draw(*root.object, parent, Inherited{}, true);
    }
}

void DrawListBuilder::Collect(SceneObject& object, bool underLayer) {
    if (!object.ActiveInTree()) return;
    const WidgetParts parts = WidgetParts::Of(object);
    if (const auto* layer = parts.layer) {
        if (!underLayer || layer->OwnOrder()) roots_.push_back({layer->EffectiveDrawOrder(), &object});
        underLayer = true;
    } else if (const auto* order = parts.order; order && !underLayer) {
        roots_.push_back({order->Order(), &object});
        underLayer = true;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.ChildAt(i), underLayer);
}

void DrawListBuilder::Draw(SceneObject& object, const Rectangle& parent, Inherited inherited, bool isRoot) {
    if (!object.ActiveInTree()) return;
    const WidgetParts parts = WidgetParts::Of(object);
    if (!isRoot && parts.layer && parts.layer->OwnOrder()) return;
    const Rectangle rect = parts.rect ? parts.rect->PlaceIn(parent) : parent;
    if (isRoot && parts.layer) list_->AddItem(DrawnKind::Panel, object, rect);
    if (const auto* group = parts.group) {
        inherited.alpha *= group->Alpha();
        inherited.touches = inherited.touches && group->TakesTouches();
    }
    if (const auto* scroll = parts.scroll) inherited.viewport = scroll->Viewport();
    DrawVisuals(parts, rect, inherited);
    const bool clips = parts.mask || (parts.rect && parts.rect == inherited.viewport);
    if (clips) {
        inherited.clip = inherited.clipped ? Intersect(inherited.clip, rect) : rect;
        inherited.clipped = true;
        list_->Add(DrawKind::ClipPush).rect = inherited.clip;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Draw(object.ChildAt(i), rect, inherited, false);
    if (clips) list_->Add(DrawKind::ClipPop);
}

void DrawListBuilder::DrawVisuals(const WidgetParts& parts, const Rectangle& rect, const Inherited& inherited) {
    const ClipMask* mask = parts.mask;
    const bool sized = HasArea(rect);
    const bool shown = sized && inherited.alpha > 0;
    const auto touchable = [&](const Visual& visual) {
        if (sized && inherited.touches && visual.TakesTouches()) {
            list_->AddTouchTarget({ObjectRef(&visual), rect, inherited.clip, inherited.clipped});
        }
    };
    if (const auto* picture = parts.picture) {
        if (shown && !(mask && !mask->ShowsGraphic())) {
            const Colour colour = Faded(picture->GetColour(), inherited.alpha);
            const auto& sprite = picture->GetSprite();
            DrawCommand& command = list_->Add(sprite ? DrawKind::Sprite : DrawKind::Rect);
            command.rect = rect;
            command.colour = colour;
            if (sprite) {
                command.sprite = sprite->GetAsset();
                command.mode = picture->DrawMode();
                command.fillDirection = picture->GetFillDirection();
                command.fillAmount = picture->FillAmount();
                command.sliceBorder = picture->SliceBorder();
            }
        }
        if (sized) list_->AddItem(DrawnKind::Image, *picture, rect);
        touchable(*picture);
    }
    if (const auto* label = parts.label) {
        const TextLayout& text = texts_.Get(*label, rect);
        if (shown) {
            for (const CharQuad& quad : text.Quads()) {
                const Colour colour = Faded(quad.colour, inherited.alpha);
                if (!quad.hasGlyph || colour.a <= 0) continue;
                DrawCommand& command = list_->Add(DrawKind::Glyph);
                command.rect = Rectangle::FromCorners(quad.corners[3], quad.corners[1]);
                command.colour = colour;
                command.character = quad.character;
                command.fontSize = text.FontSize();
            }
        }
        list_->AddItem(DrawnKind::Text, *label, rect);
        touchable(*label);
    }
    if (const auto* mesh = parts.mesh) {
        const Vector2 origin = parts.rect ? rect.Min() : Vector2{};
        const Colour tint = Faded(mesh->GetColour(), inherited.alpha);
        const auto& vertices = mesh->Vertices();
        const size_t count = vertices.size() / 3 * 3;
        if (count > 0) {
            DrawCommand& command = list_->Add(DrawKind::Triangles);
            command.firstVertex = static_cast<uint32_t>(list_->Vertices().size());
            command.vertexCount = static_cast<uint32_t>(count);
            Vector2 min = vertices[0].position + origin;
            Vector2 max = min;
            for (size_t i = 0; i < count; ++i) {
                const Vector2 at = vertices[i].position + origin;
                const Colour c = vertices[i].colour;
                list_->AddVertex({at, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
                min = {std::min(min.x, at.x), std::min(min.y, at.y)};
                max = {std::max(max.x, at.x), std::max(max.y, at.y)};
            }
            command.rect = Rectangle::FromCorners(min, max);
            list_->AddItem(DrawnKind::Triangles, *mesh, command.rect);
        }
    }
    if (const auto* button = parts.button; button && sized) list_->AddItem(DrawnKind::Button, *button, rect);
}

}  // namespace engine
