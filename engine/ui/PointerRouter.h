#pragma once
// PointerRouter: hands the frame's touches and keys to the widgets, as a player expects, at the
// runtime's pointer stage. Positions are canvas units (the 1080 x 1920 reference screen, y up),
// whatever the output, so distances keep their meaning.
//
// A press goes to the topmost widget that takes touches under the point in the last frame's draw
// list (a picture with a touch alpha threshold only where its sprite is that opaque), and from
// there to the nearest object at or above it that reacts: an option picker, a text input, a
// slider, a scroll bar, a switch, a button or a scroll view. Moves and the release go to what
// took the press; a release over it is a click. A press that moves more than kDragThreshold
// inside a scroll view drags the view instead (clamped to its content) and clicks nothing.
// Buttons hear every press and release (PointerDown, PointerUp with the position); a click on a
// text input gives it the focus, which typed text, Backspace and Enter reach, and which a press
// elsewhere or Enter takes away (ending the edit). A click on an option picker opens its list,
// drawn on top of the frame (DrawOverlay); a press on an option picks it, any press closes it.
// The back key raises BackPressed.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/ISpritePixels.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Component;
class OptionPicker;
class ScrollView;
class SceneRuntime;
class TextInput;
class Visual;

class PointerRouter {
public:
    static constexpr float kDragThreshold = 10;

    PointerRouter(const DrawList& frame, IFontMetrics& metrics) : frame_(frame), metrics_(metrics) {}

    Event<> BackPressed;

    void SetSpritePixels(ISpritePixels* pixels) { pixels_ = pixels; }
    void Route(SceneRuntime& runtime);
    // The topmost widget that takes touches at the point in the last frame, or nullptr.
    const Visual* HitTest(Vector2 point) const;
    TextInput* Focused() const;
    OptionPicker* OpenPicker() const;
    // The open option picker's list, on top of everything else.
    void DrawOverlay(DrawList& list);

private:
    struct Press {
        int32_t id = 0;
        ObjectRef handler;
        ObjectRef scroll;
        Vector2 start;
        Vector2 last;
        bool dragging = false;
    };

    void Began(int32_t id, Vector2 at);
    void Moved(Press& press, Vector2 at);
    void Ended(const Press& press, Vector2 at, bool cancelled);
    void Keys(SceneRuntime& runtime);
    bool PickFromList(Vector2 at);
    void OpenList(OptionPicker& picker);
    void Unfocus();
    static Component* Handler(const Visual* hit);
    static ScrollView* ScrollAbove(const Visual* hit);
    static void Drag(ScrollView& scroll, Vector2 delta);
    static void SlideTo(Component& handler, Vector2 at);

    const DrawList& frame_;
    IFontMetrics& metrics_;
    ISpritePixels* pixels_ = nullptr;
    std::vector<Press> presses_;
    ObjectRef focused_;
    ObjectRef picker_;
    std::vector<Rectangle> options_;
    std::vector<TextLayout> optionTexts_;
};

}  // namespace engine
