/*
 * Restores once: the first OnFrame calls Restore and later frames return at once. The memento is
 * read in place through the hook, so the stack and the message box are restored before it is
 * reset.
 */
#include "framework/screens/ScreenManagerInitState.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "framework/screens/GlobalHolderHook.h"
#include "framework/screens/MainMenuStateName.h"
#include "framework/screens/MessageBoxHook.h"
#include "framework/screens/ScreenManagerEx.h"

namespace Vantor {

ENGINE_REGISTER(ScreenManagerInitState)

void ScreenManagerInitState::OnFrame() {
    if (done_) return;
    // Set before the call, so a Restore that throws is not tried again on the next frame.
    done_ = true;
    Restore();
}

void ScreenManagerInitState::Restore() const {
    StateMemento* memento = GlobalHolderHook::Current().StateMementoToSave();
    if (!memento || memento->stateList.empty()) return;
    if (ScreenManagerEx* manager = ScreenManagerEx::Instance()) manager->SetStateStackMemento(*memento);
    const std::string& box = memento->messageBox;
    if (!box.empty()) {
        if (box == MainMenuStateName::LevelBeginMessagebox || box == MainMenuStateName::GachaboxMessagebox) {
            MessageBoxHook::Current().PendingOpen(box, {}, 0);
        } else {
            MessageBoxHook::Current().Open(box, {});
        }
    }
    // box refers to the memento's own string, so the reset has to come after the last use of it.
    memento->Reset();
}

}  // namespace Vantor
