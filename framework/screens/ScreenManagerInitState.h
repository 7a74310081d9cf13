#pragma once
// ScreenManagerInitState: brings back, on its first frame, the screen stack that the global holder
// kept for this scene (GlobalHolderHook): when that memento names any state, the screen manager's
// stack is restored from it, the message box it names is reopened (the level start and the gacha
// box through the message box queue, with priority 0, any other at once; with empty texts), and
// the memento is reset.

#include "engine/scene/Component.h"

namespace Vantor {

class ScreenManagerInitState : public engine::Component {
    ENGINE_OBJECT(ScreenManagerInitState, engine::Component)
protected:
    void OnFrame() override;

private:
    void Restore() const;

    bool done_ = false;
};

}  // namespace Vantor
