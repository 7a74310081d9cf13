/*
 * Ties layout, drawing and pointer routing to the stages of one runtime, and keeps a process-wide
 * list of live toolkits through which For finds the one for a runtime.
 */
#include "engine/ui/Toolkit.h"

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"

namespace engine {
namespace {

std::vector<Toolkit*>& Live() {
    static std::vector<Toolkit*> live;
    return live;
}

}  // namespace

Toolkit::Toolkit(Runtime& runtime, IFontMetrics& metrics)
    : runtime_(runtime), metrics_(metrics), layout_(metrics), texts_(metrics), builder_(texts_), pointer_(frame_, metrics) {
    // Checked before anything is registered, so a throw leaves nothing to undo.
    if (For(runtime)) throw ArgumentError("the runtime has a toolkit already");
    Live().push_back(this);
    pointerStage_ = runtime.PointerStage().Subscribe([this] { pointer_.Route(runtime_); });
    layoutStage_ = runtime.LayoutStage().Subscribe([this] { Refresh(); });
}

// The stage callbacks capture this, so they must go first; the runtime has to outlive the toolkit.
Toolkit::~Toolkit() {
    runtime_.PointerStage().Unsubscribe(pointerStage_);
    runtime_.LayoutStage().Unsubscribe(layoutStage_);
    std::erase(Live(), this);
}

Toolkit* Toolkit::For(const SceneRuntime& runtime) {
    for (Toolkit* toolkit : Live()) {
        if (static_cast<const SceneRuntime*>(&toolkit->runtime_) == &runtime) return toolkit;
    }
    return nullptr;
}

void Toolkit::Refresh() {
    layout_.Run(runtime_);
    builder_.Build(runtime_, frame_);
    // Comes after Build so the open list lands on top.
    pointer_.DrawOverlay(frame_);
    FrameDrawn.Raise();
}

}  // namespace engine
