#pragma once
// GameHooks: the classes of the game that the lower layers reach through their hooks (Hook.h),
// installed once at start-up, before the first scene starts, so that the global holder made during
// the start-up chain already makes the client copies.
//
//     GameHooks::Install();      // before the first scene loads
//     GameHooks::Uninstall();    // after the last frame

namespace Vantor::Quillan {

class GameHooks {
public:
    static void Install();
    // Puts back the hooks' defaults.
    static void Uninstall();
};

}  // namespace Vantor::Quillan
