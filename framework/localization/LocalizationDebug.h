#pragma once
// LocalizationDebug: a debug window to switch the interface language, titled "Localization
// Debug": a row with "Current Language" and the current language's name, then one button per
// language in declaration order. The engine draws no immediate-mode windows yet, so Draw is a
// stub; PressLanguage is what a button does. Scene field: windowID.

#include <cstdint>

#include "engine/core/Rectangle.h"
#include "engine/scene/Component.h"
#include "framework/localization/Language.h"

namespace Vantor {

class LocalizationDebug final : public engine::Component {
    ENGINE_OBJECT(LocalizationDebug, engine::Component)
public:
    static constexpr const char* kTitle = "Localization Debug";

    // Would draw the window and keep its moved rectangle.
    void Draw() {}
    void PressLanguage(Language language);

    int32_t windowID = 0;
    engine::Rectangle windowRect{10, 10, 500, 100};

private:
    static void Describe(engine::TypeBuilder<LocalizationDebug>& t);
};

}  // namespace Vantor
