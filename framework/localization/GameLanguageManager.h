#pragma once
// GameLanguageManager: the game's own language switch, between simplified Chinese and English. It
// keeps its choice in the preference "Language" (CHS when absent), applies it to Localization when
// it starts, and shows the chosen language's display name ("Language_Name_CHS" or
// "Language_Name_ENU") in currentName.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/localization/Language.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class GameLanguageManager : public engine::Component {
    ENGINE_OBJECT(GameLanguageManager, engine::Component)
public:
    static constexpr const char* kPreferenceKey = "Language";

    // The manager created last, else the first in the loaded scenes; null (and an error logged)
    // when there is none.
    static GameLanguageManager* Instance();

    // CHS and ENU only; any other language changes nothing. Sets Localization's language, stores
    // the choice and saves the preference store.
    void SetLanguage(Language type);
    // Both toggle between CHS and ENU (any other language stays as it is), make the result the
    // current type and apply it.
    void NextLanguage(Language type);
    void LastLanguage(Language type);

    Language CurrentType() const { return currentType_; }
    const std::optional<std::string>& CurrentName() const { return currentName_; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static Language Toggle(Language type);
    void UpdateName();

    static SceneInstance<GameLanguageManager> instance_;
    Language currentType_ = Language::CHS;
    std::optional<std::string> currentName_;
};

}  // namespace Vantor
