#pragma once
// Localization: the current language of the interface and the texts of text keys in it.
//
//     Localization& l10n = Localization::Instance();
//     std::optional<std::string> title = l10n.Get("ShopOwner_Desc");     // none when missing
//     std::string label = engine::Format(l10n.CurrentCulture(), "{0:N0}", gold);
//     engine::SubscriptionHandle h = l10n.LanguageChanged().Subscribe([] { ... });
//
// Texts come from two tables of the data loader: "Client/Languages_Key" maps every text key to a
// numeric id (read once), and "Client/Languages_<language>" maps ids to the texts of one language
// (read again on every language change). A missing text stays missing: it is never replaced by
// the key or by another language's text.
//
// The language is chosen when the object is made: the stored preference "Vantor.Kwy.Language"
// when it holds a language (0 to 7), otherwise the device's language (Chinese and simplified
// Chinese CHS, traditional Chinese CHT, French FRA, German DEU, Spanish SPA, Portuguese POR, any
// other ENU), which is then stored. A stored number that names no language is treated as no
// preference, so a damaged preference cannot stop every start. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeOf.h"
#include "engine/device/SystemLocale.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/text/Culture.h"
#include "framework/localization/ILocalizedSpriteContainer.h"
#include "framework/localization/Language.h"
#include "framework/localization/LanguageFlag.h"
#include "framework/loading/DataManager.h"

namespace Vantor {

class Localization {
public:
    using Sprite = ILocalizedSpriteContainer::Sprite;

    static constexpr const char* kLanguagePreferenceKey = "Vantor.Kwy.Language";
    static constexpr const char* kKeyTablePath = "Client/Languages_Key";
    static constexpr const char* kValueTablePath = "Client/Languages_{0}";

    // Made on first use over the engine's preference store, system language, data loader and
    // resources; lives until the process ends unless replaced.
    static Localization& Instance();
    // Replaces the process-wide object (tests, the executable); null makes the next Instance()
    // build a new one. Whatever subscribed to the old one must be gone.
    static void Install(std::unique_ptr<Localization> localization);

    // Chooses the language, then reads the key table and the language's value table.
    Localization(engine::PreferenceStore& preferences, const engine::SystemLocale& systemLocale, DataManager& data,
                 engine::Resources& resources);
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    Language GetLanguage() const { return language_; }
    // Stores the language (also in the preference), reloads the texts, marks the sprite container
    // as not loaded, raises LanguageChanged and lets the engine release unused assets, even when
    // the language is the current one. engine::ArgumentError "Unhandled language", before
    // anything changes, for a value outside the enumeration.
    void SetLanguage(Language language);
    const engine::Culture& CurrentCulture() const { return *currentCulture_; }

    // The text of the key (none for an empty key or one the key table lacks) or of the id (none
    // when the current table has no text for it).
    std::optional<std::string> Get(std::string_view key) const;
    std::optional<std::string> Get(int32_t id) const;

    // "<spriteName>-<language>": Button-ENU.
    std::string GetLocalizedImageName(std::string_view spriteName) const;
    // The sprite of the localised name. The container loads the current language first when it
    // has not since the last change; without a container the error "Sprite container is null" is
    // logged once per change and every sprite is empty.
    Sprite GetSprite(std::string_view spriteName);
    ILocalizedSpriteContainer* SpriteContainer() const { return spriteContainer_; }
    // Registers (or with null, forgets) the container, marked as not loaded.
    void SetSpriteContainer(ILocalizedSpriteContainer* container);

    // Raised after the texts of a new language are in place.
    engine::Event<>& LanguageChanged() { return languageChanged_; }

    // The languages whose bits are set, in ascending order.
    static std::vector<Language> ConvertLanguageFlag(LanguageFlag flag);
    // The text key of an enumeration member: "<type>.<member>", "CurrencyType.Gold" (the number
    // for a value without a name).
    template <class E>
    static std::string GetEnumKey(E value) {
        return GetEnumKey(engine::TypeOf<E>(), static_cast<int64_t>(value));
    }
    static std::string GetEnumKey(const engine::TypeInfo& enumType, int64_t value);

    // The language the device's language maps to when no preference is stored.
    static Language LanguageOf(const engine::SystemLocale& systemLocale);
    // The culture of numbers and dates in a language; ArgumentError "Unhandled language" for a
    // value outside the enumeration.
    static const engine::Culture& CultureOf(Language language);

private:
    Language ChooseLanguage(const engine::SystemLocale& systemLocale);
    void LoadKeyTable();
    void LoadValueTable();

    engine::PreferenceStore& preferences_;
    DataManager& data_;
    engine::Resources& resources_;

    std::map<std::string, int32_t, std::less<>> keyDictionary_;
    std::unordered_map<int32_t, std::string> valueDictionary_;
    Language language_ = Language::CHS;
    const engine::Culture* currentCulture_ = nullptr;
    ILocalizedSpriteContainer* spriteContainer_ = nullptr;
    bool spriteContainerLoaded_ = false;
    engine::Event<> languageChanged_;
};

}  // namespace Vantor
