#pragma once
// Toolkit: the interface of one runtime: it lays out, draws and routes the pointer for the
// widgets of every scene. Made by the driver (or a test) over a runtime and the font metrics the
// texts are laid out with, it joins the runtime's stages: at the pointer stage the router hands
// the touches and keys to the widgets hit in the last frame; at the layout stage (after
// OnLateFrame) the layout lays out what changed and the frame's draw list is made, then
// FrameDrawn is raised (a renderer or a screenshot reads Frame() then). Canvas units are the
// runtime's screen, the 1080 x 1920 reference screen; a renderer scales them to its output.
//
// Components reach it through For(runtime), to have a branch laid out at once or to ask a
// preferred size. At most one toolkit per runtime; main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextCache.h"

namespace engine {

class Runtime;
class SceneRuntime;

class Toolkit {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // ArgumentError when the runtime has a toolkit already.
    Toolkit(Runtime& runtime, IFontMetrics& metrics);
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // The runtime's toolkit, or nullptr.
    static Toolkit* For(const SceneRuntime& runtime);

    Event<> FrameDrawn;

    Runtime& GetRuntime() const { return runtime_; }
    IFontMetrics& Metrics() const { return metrics_; }
    Layout& GetLayout() { return layout_; }
    PointerRouter& Pointer() { return pointer_; }
    const TextCache& Texts() const { return texts_; }
    // The last frame's draw list.
    const DrawList& Frame() const { return frame_; }
    // Lays out and draws now, as the layout stage does (for a look before the first frame).
    void Refresh();

private:
    Runtime& runtime_;
    IFontMetrics& metrics_;
    Layout layout_;
    TextCache texts_;
    DrawList frame_;
    DrawListBuilder builder_;
    PointerRouter pointer_;
    SubscriptionHandle pointerStage_;
    SubscriptionHandle layoutStage_;
};

}  // namespace engine
