/*
 * Turns the touches and keys of a frame into calls on widgets. Route takes each touch through
 * Began, Moved and Ended, joined by a Press kept in presses_ under the touch's id, and then hands
 * on the keys. HitTest finds the visual under a point from the draw list's touch targets, and
 * Handler climbs from it to the widget that acts. Widgets are kept between calls as references and
 * resolved again at each use, so one that is gone is passed over. An open option list has its own
 * state and takes the next touch before any widget.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/WidgetParts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/OptionPicker.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/ValueSlider.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {
namespace {

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where the point lies along a track, 0 at its start and 1 at its end.
float AlongTrack(const Rectangle& rect, Vector2 at, TrackDirection direction) {
    const bool across = direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft;
    const float length = across ? rect.width : rect.height;
    // Written as a negation so that a NaN length is caught along with zero and negative ones
    // before the division.
    if (!(length > 0)) return 0;
    float t = across ? (at.x - rect.x) / length : (at.y - rect.y) / length;
    // The fraction was counted from the left or the lower edge, so the two opposite directions
    // turn it round: a quarter of the way up a TopToBottom track is 0.75. A point beyond the ends
    // is clamped to them.
    if (direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom) t = 1 - t;
    return std::clamp(t, 0.0f, 1.0f);
}

constexpr Colour kListColour{0.96f, 0.96f, 0.96f, 1};
constexpr Colour kListTextColour{0.1f, 0.1f, 0.1f, 1};

}  // namespace

void PointerRouter::Route(SceneRuntime& runtime) {
    const TouchState& touches = runtime.Touches();
    for (size_t i = 0; i < touches.Count(); ++i) {
        const TouchPoint& touch = touches.At(i);
        const auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.id == touch.id; });
        switch (touch.stage) {
            case TouchStage::Began: Began(touch.id, touch.position); break;
            case TouchStage::Moved:
                // A move or an end whose touch has no press is ignored.
                if (press != presses_.end()) Moved(*press, touch.position);
                break;
            case TouchStage::HeldStill: break;
            case TouchStage::Ended:
            case TouchStage::Cancelled:
                if (press != presses_.end()) {
                    // The press is copied and taken out before Ended runs, since that may click a
                    // button, and whatever the click sets off must not find the finished press or
                    // disturb the iterator.
                    const Press ended = *press;
                    presses_.erase(press);
                    Ended(ended, touch.position, touch.stage == TouchStage::Cancelled);
                }
                break;
        }
    }
    // Keys come after the touches, so a field that gained focus in this frame already receives
    // this frame's typing.
    Keys(runtime);
}

const Visual* PointerRouter::HitTest(Vector2 point) const {
    const auto& targets = frame_.TouchTargets();
    // Goes from the last target to the first, so where targets overlap the one added last wins.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        const auto* visual = ObjectCast<Visual>(it->visual.Get());
        if (!visual || !visual->IsInEffect() || !it->rect.Contains(point)) continue;
        if (it->clipped && !it->clip.Contains(point)) continue;
        const auto* picture = ObjectCast<Picture>(visual);
        if (picture && picture->TouchAlphaThreshold() > 0 && picture->GetSprite() && pixels_) {
            const Vector2 fraction{(point.x - it->rect.x) / it->rect.width, (point.y - it->rect.y) / it->rect.height};
            const auto alpha = pixels_->AlphaAt(*picture->GetSprite()->GetAsset(), fraction);
            // A threshold of 0.5 over a pixel of alpha 0.2 lets the touch through to the next
            // target beneath. When the alpha cannot be told, the picture takes the touch.
            if (alpha && *alpha < picture->TouchAlphaThreshold()) continue;
        }
        return visual;
    }
    return nullptr;
}

TextInput* PointerRouter::Focused() const { return ObjectCast<TextInput>(focused_.Get()); }

OptionPicker* PointerRouter::OpenPicker() const { return ObjectCast<OptionPicker>(picker_.Get()); }

// The nearest object with a handler wins. On one object the order of these tests decides, so an
// object with both a Switch and a Button acts as a switch.
Component* PointerRouter::Handler(const Visual* hit) {
    if (!hit) return nullptr;
    for (const SceneObject* object = &hit->Owner(); object; object = object->Parent()) {
        if (auto* picker = FindInEffect<OptionPicker>(*object)) return picker;
        if (auto* input = FindInEffect<TextInput>(*object)) return input;
        if (auto* slider = FindInEffect<ValueSlider>(*object)) return slider;
        if (auto* bar = FindInEffect<ScrollBar>(*object)) return bar;
        if (auto* toggle = FindInEffect<Switch>(*object)) return toggle;
        if (auto* button = FindInEffect<Button>(*object)) return button;
        if (auto* scroll = FindInEffect<ScrollView>(*object)) return scroll;
    }
    return nullptr;
}

// Looked up apart from the handler, so that a drag begun on a button inside a scroll view can
// still scroll it.
ScrollView* PointerRouter::ScrollAbove(const Visual* hit) {
    if (!hit) return nullptr;
    for (const SceneObject* object = &hit->Owner(); object; object = object->Parent()) {
        if (auto* scroll = FindInEffect<ScrollView>(*object)) return scroll;
    }
    return nullptr;
}

void PointerRouter::Began(int32_t id, Vector2 at) {
    if (PickFromList(at)) {
        // A touch that closes the list gets a press with no handler and no scroll view, so its
        // moves and its end do nothing to the widgets beneath.
        presses_.push_back({id, {}, {}, at, at, false});
        return;
    }
    const Visual* hit = HitTest(at);
    Component* handler = Handler(hit);
    // A touch anywhere but on the focused field ends its editing; a touch on the field itself
    // keeps it.
    if (Focused() && handler != Focused()) Unfocus();
    presses_.push_back({id, ObjectRef(handler), ObjectRef(ScrollAbove(hit)), at, at, false});
    if (!handler) return;
    if (auto* button = ObjectCast<Button>(handler)) button->Press(at);
    // A slider or scroll bar jumps to the touch at once, without waiting for a move. SlideTo does
    // nothing for other handlers.
    SlideTo(*handler, at);
}

void PointerRouter::Moved(Press& press, Vector2 at) {
    const Vector2 delta = at - press.last;
    // Updated before any return, so that delta covers just one move, including the moves made
    // before a drag begins.
    press.last = at;
    Component* handler = ObjectCast<Component>(press.handler.Get());
    // These keep the touch to its end, so sliding one inside a scroll view does not scroll the
    // view.
    if (handler && (handler->Is<ValueSlider>() || handler->Is<ScrollBar>())) {
        SlideTo(*handler, at);
        return;
    }
    auto* scroll = ObjectCast<ScrollView>(press.scroll.Get());
    if (!scroll) return;
    if (!press.dragging && Distance(at, press.start) > kDragThreshold) {
        press.dragging = true;
        // The first drag step covers the whole way from the start, so the content catches up with
        // the finger; later steps add one move each. Once set, dragging also keeps Ended from
        // clicking.
        Drag(*scroll, at - press.start);
        return;
    }
    if (press.dragging) Drag(*scroll, delta);
}

void PointerRouter::Ended(const Press& press, Vector2 at, bool cancelled) {
    Component* handler = ObjectCast<Component>(press.handler.Get());
    if (!handler) return;
    auto* button = ObjectCast<Button>(handler);
    // Released before the tests below, so a button pressed in Began is let go even when the touch
    // was cancelled or became a drag.
    if (button) button->Release(at);
    // Handlers are compared, not visuals: pressing a button's picture and lifting over its label
    // still clicks.
    if (cancelled || press.dragging || Handler(HitTest(at)) != handler) return;
    if (button) {
        button->Click();
    } else if (auto* toggle = ObjectCast<Switch>(handler)) {
        toggle->Flip();
    } else if (auto* input = ObjectCast<TextInput>(handler)) {
        input->BeginEdit();
        // The field may decline to edit, and focus is taken only if it has begun.
        if (input->IsEditing()) focused_ = ObjectRef(input);
    } else if (auto* picker = ObjectCast<OptionPicker>(handler); picker && picker->Interactable()) {
        OpenList(*picker);
    }
}

void PointerRouter::Keys(SceneRuntime& runtime) {
    const KeyInput& keys = runtime.Keys();
    // Typed text goes in before the special keys, so a Backspace of the same frame comes after it.
    if (TextInput* input = Focused(); input && !keys.Typed().empty()) input->Type(keys.Typed());
    for (const Key key : keys.Pressed()) {
        switch (key) {
            case Key::Back: BackPressed.Raise(); break;
            case Key::Backspace:
                // The focus is asked for again at each key, because an Enter earlier in the list,
                // or a listener to BackPressed, may have ended it.
                if (TextInput* input = Focused()) input->Erase();
                break;
            case Key::Enter: Unfocus(); break;
        }
    }
}

void PointerRouter::Unfocus() {
    TextInput* input = Focused();
    // Cleared before EndEdit, so code that call sets off already sees no focused field.
    focused_ = ObjectRef();
    if (input) input->EndEdit();
}

void PointerRouter::SlideTo(Component& handler, Vector2 at) {
    const auto* rect = handler.Owner().Find<WidgetRect>();
    if (!rect) return;
    if (auto* slider = ObjectCast<ValueSlider>(&handler)) {
        const float t = AlongTrack(rect->ScreenRectangle(), at, slider->Direction());
        // The fraction is spread over the slider's range: 0.25 of 10 .. 30 is 15. A scroll bar
        // takes the fraction itself.
        slider->Slide(slider->Minimum() + t * (slider->Maximum() - slider->Minimum()));
    } else if (auto* bar = ObjectCast<ScrollBar>(&handler)) {
        bar->Slide(AlongTrack(rect->ScreenRectangle(), at, bar->Direction()));
    }
}

void PointerRouter::Drag(ScrollView& scroll, Vector2 delta) {
    WidgetRect* content = scroll.Content();
    const WidgetRect* viewport = scroll.Viewport();
    if (!content || !viewport) return;
    const Rectangle view = viewport->ScreenRectangle();
    const Rectangle shown = content->ScreenRectangle();
    // Returns how much of the move is allowed, not the new position. For a view at y 0, 500 tall,
    // and content 800 tall, the content's corner may lie from -300 to 0; at -280 a move of -50
    // gives -300 + 280 = -20. An axis that may not scroll, or whose content fits the view, gives
    // 0.
    const auto clamp = [](float move, float from, float low, float high, bool allowed) {
        if (!allowed || high <= low) return 0.0f;
        return std::clamp(from + move, low, high) - from;
    };
    // The content's lower left corner may go from (view - hidden) to view along each axis.
    const Vector2 hidden = shown.Size() - view.Size();
    const Vector2 moved{clamp(delta.x, shown.x, view.x - hidden.x, view.x, scroll.Horizontal() && hidden.x > 0),
                        clamp(delta.y, shown.y, view.y - hidden.y, view.y, scroll.Vertical() && hidden.y > 0)};
    if (moved.x != 0 || moved.y != 0) content->SetPosition(content->Position() + moved);
}

bool PointerRouter::PickFromList(Vector2 at) {
    OptionPicker* picker = OpenPicker();
    if (!picker) return false;
    // Closed before Choose, so whatever the choice sets off finds no open list. A touch outside
    // the rows closes it without choosing, and still counts as used.
    picker_ = ObjectRef();
    for (size_t i = 0; i < options_.size(); ++i) {
        if (options_[i].Contains(at)) picker->Choose(static_cast<int32_t>(i));
    }
    return true;
}

void PointerRouter::OpenList(OptionPicker& picker) {
    const auto* rect = picker.Owner().Find<WidgetRect>();
    if (!rect) return;
    picker_ = ObjectRef(&picker);
    const Rectangle box = rect->ScreenRectangle();
    const size_t count = picker.Options().Count();
    const float row = box.height;
    // Below the picker, or above it when the screen has no room below.
    const bool below = box.y - row * static_cast<float>(count) >= 0;
    // The two lists share their index with the picker's options: PickFromList passes the index of
    // the touched row to Choose.
    options_.resize(count);
    optionTexts_.resize(count);
    const Label* caption = picker.Caption();
    TextSettings settings;
    settings.fontSize = caption ? caption->FontSize() : static_cast<int32_t>(row * 0.5f);
    settings.alignment = Alignment::MiddleLeft;
    settings.colour = kListTextColour;
    for (size_t i = 0; i < count; ++i) {
        const float offset = row * static_cast<float>(i + 1);
        // The first option lies next to the picker either way. For a box at y 500, 40 tall, the
        // rows start at 460 and 420 when below, and at 540 and 580 when above.
        options_[i] = {box.x, below ? box.y - offset : box.y + box.height + offset - row, box.width, row};
        const Rectangle inner{options_[i].x + row * 0.25f, options_[i].y, options_[i].width - row * 0.5f, row};
        // The texts are laid out once, at opening; DrawOverlay only copies their quads.
        optionTexts_[i].Build(picker.Options()[i], settings, inner, metrics_);
    }
}

void PointerRouter::DrawOverlay(DrawList& list) {
    const OptionPicker* picker = OpenPicker();
    if (!picker || !picker->IsInEffect()) return;
    for (size_t i = 0; i < options_.size(); ++i) {
        // Each row's background is added before its glyphs, so that the text is drawn over it.
        DrawCommand& background = list.Add(DrawKind::Rect);
        background.rect = options_[i];
        background.colour = kListColour;
        for (const CharQuad& quad : optionTexts_[i].Quads()) {
            if (!quad.hasGlyph) continue;
            DrawCommand& glyph = list.Add(DrawKind::Glyph);
            glyph.rect = Rectangle::FromCorners(quad.corners[3], quad.corners[1]);
            glyph.colour = quad.colour;
            glyph.character = quad.character;
            glyph.fontSize = optionTexts_[i].FontSize();
        }
    }
}

}  // namespace engine
