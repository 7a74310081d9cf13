#include "gameplay/GameHooks.h"

#include "gameplay/companion/ClientCopies.h"

namespace Vantor::Quillan {

namespace {
ClientCopies& Copies() {
    static ClientCopies copies;
    return copies;
}
}  // namespace

void GameHooks::Install() { ClientCopiesHook::Install(&Copies()); }

void GameHooks::Uninstall() {
    if (&ClientCopiesHook::Current() == &Copies()) ClientCopiesHook::Install(nullptr);
}

}  // namespace Vantor::Quillan
