#pragma once
// TutorialDirectorHook: the guided tutorial's director as the layers below it see it. The rules
// only ask whether there is one (IsInstalled); the start-up hands it the player's tutorial state
// before the main scene opens. The director installs itself when its scene has one (Hook.h). The
// default is no director, which stores nothing.

#include <cstdint>

#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class TutorialDirectorHook : public Vantor::Hook<TutorialDirectorHook> {
public:
    virtual ~TutorialDirectorHook() = default;

    // The tutorial stages the player has reached, one bit each (its tutorialFlag).
    virtual void SetTutorialFlag(uint32_t /*flag*/) {}
};

}  // namespace Vantor::Quillan
