#include "gameplay/GameHooks.h"

#include "gameplay/companion/ClientCopies.h"
#include "gameplay/companion/NPCControllerFlags.h"

namespace Vantor::Quillan {

namespace {

ClientCopies& Copies() {
    static ClientCopies copies;
    return copies;
}

NPCControllerFlags& ControllerFlags() {
    static NPCControllerFlags flags;
    return flags;
}

// Takes the hook away only when it is still ours (a test may have put a fake over it).
template <class Hook, class Ours>
void TakeAway(Ours& ours) {
    if (&Hook::Current() == &ours) Hook::Install(nullptr);
}

}  // namespace

void GameHooks::Install() {
    ClientCopiesHook::Install(&Copies());
    Vantor::CompanionControllerHook::Install(&ControllerFlags());
}

void GameHooks::Uninstall() {
    TakeAway<ClientCopiesHook>(Copies());
    TakeAway<Vantor::CompanionControllerHook>(ControllerFlags());
}

}  // namespace Vantor::Quillan
