/*
 * Holds the current language and answers text, sprite and culture requests for it. Construction
 * and SetLanguage both end with the same state in step: language, stored preference, culture and
 * value table. A text lookup goes from key to id in one dictionary and from id to text in the
 * other, and only the second depends on the language. Sprites are loaded lazily: a change of
 * language or container clears a flag, and the next GetSprite has the container load again.
 */
#include "framework/localization/Localization.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "framework/localization/TranslationKeyContainer.h"
#include "framework/localization/TranslationValueContainer.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {

constexpr EngineLogger logger{"Vantor.Localization"};

// CultureOf indexes this by the number of the Language, so the order must follow the enumeration:
// ENU is 3 and gives en-US.
constexpr std::array<std::string_view, kLanguageCount> kCultureNames = {"zh-CN", "zh-TW", "ja-JP", "en-US",
                                                                         "fr-FR", "de-DE", "es-ES", "pt-PT"};

// A function-local static is built on the first call, so other static objects may use it without
// depending on initialisation order.
std::unique_ptr<Localization>& Slot() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

}  // namespace

Localization& Localization::Instance() {
    std::unique_ptr<Localization>& slot = Slot();
    if (!slot) {
        slot = std::make_unique<Localization>(engine::PreferenceStore::Instance(), engine::SystemLocale::Current(),
                                              DataManager::Instance(), engine::Resources::Instance());
    }
    return *slot;
}

void Localization::Install(std::unique_ptr<Localization> localization) { Slot() = std::move(localization); }

Localization::Localization(engine::PreferenceStore& preferences, const engine::SystemLocale& systemLocale,
                           DataManager& data, engine::Resources& resources)
    : preferences_(preferences), data_(data), resources_(resources) {
    // The language must be chosen before LoadValueTable, which puts its name into the table's
    // path.
    language_ = ChooseLanguage(systemLocale);
    LoadKeyTable();
    LoadValueTable();
    currentCulture_ = &CultureOf(language_);
}

Language Localization::ChooseLanguage(const engine::SystemLocale& systemLocale) {
    if (preferences_.HasKey(kLanguagePreferenceKey)) {
        // -1 also catches a value stored under another type, which reads as the fallback.
        const int stored = preferences_.GetInt(kLanguagePreferenceKey, -1);
        if (const std::optional<Language> language = LanguageFromNumber(stored)) return *language;
        logger.Warn("Stored language {0} is not a language; using the system language", stored);
    }
    const Language language = LanguageOf(systemLocale);
    // Once stored, this choice wins at later starts, even if the device's language has changed by
    // then.
    preferences_.SetInt(kLanguagePreferenceKey, static_cast<int>(language));
    return language;
}

Language Localization::LanguageOf(const engine::SystemLocale& systemLocale) {
    using engine::SystemLanguage;
    switch (systemLocale.language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Language::CHS;
        case SystemLanguage::ChineseTraditional: return Language::CHT;
        case SystemLanguage::French: return Language::FRA;
        case SystemLanguage::German: return Language::DEU;
        case SystemLanguage::Spanish: return Language::SPA;
        case SystemLanguage::Portuguese: return Language::POR;
        default: return Language::ENU;
    }
}

const engine::Culture& Localization::CultureOf(Language language) {
    // The check keeps the cast below inside kCultureNames, whose length is kLanguageCount.
    if (!LanguageFromNumber(static_cast<int32_t>(language))) throw engine::ArgumentError("Unhandled language");
    return *engine::Culture::Find(kCultureNames[static_cast<size_t>(language)]);
}

void Localization::LoadKeyTable() {
    const auto table = data_.Load<TranslationKeyContainer>(kKeyTablePath);
    if (!table) return;  // the loader has said why
    for (const std::shared_ptr<TranslationKey>& entry : table->Keys) {
        // An entry without a key could never be looked up, so it is passed over without a log
        // line.
        if (!entry->key) continue;
        if (!keyDictionary_.emplace(*entry->key, entry->id).second) {
            logger.Error("Text key {0} is listed twice in {1}; the first id is kept", *entry->key, kKeyTablePath);
        }
    }
}

void Localization::LoadValueTable() {
    // Emptied before the load, so a table that cannot be read leaves no texts at all instead of
    // those of the previous language.
    valueDictionary_.clear();
    const std::string path = engine::Format(kValueTablePath, ToString(language_));
    const auto table = data_.Load<TranslationValueContainer>(path);
    if (!table) return;
    for (const std::shared_ptr<TranslationValue>& entry : table->Values) {
        if (!entry->value) continue;
        if (!valueDictionary_.emplace(entry->id, *entry->value).second) {
            logger.Error("Text id {0} is listed twice in {1}; the first text is kept", entry->id, path);
        }
    }
}

void Localization::SetLanguage(Language language) {
    // Resolved first because it throws for an invalid value; nothing has been modified at that
    // point.
    const engine::Culture& culture = CultureOf(language);
    language_ = language;
    preferences_.SetInt(kLanguagePreferenceKey, static_cast<int>(language));
    currentCulture_ = &culture;
    LoadValueTable();
    // Cleared before the event, so a subscriber that asks for a sprite while handling it already
    // gets the new language's tables.
    spriteContainerLoaded_ = false;
    languageChanged_.Raise();
    // Runs after the subscribers, which have then had their chance to let go of the old language's
    // assets.
    resources_.ReleaseUnused();
}

std::optional<std::string> Localization::Get(std::string_view key) const {
    const auto found = keyDictionary_.find(key);
    if (found == keyDictionary_.end()) return std::nullopt;
    // A key that is listed but whose id has no text in this language also ends as none.
    return Get(found->second);
}

std::optional<std::string> Localization::Get(int32_t id) const {
    const auto found = valueDictionary_.find(id);
    if (found == valueDictionary_.end()) return std::nullopt;
    return found->second;
}

std::string Localization::GetLocalizedImageName(std::string_view spriteName) const {
    return engine::Format("{0}-{1}", spriteName, ToString(language_));
}

Localization::Sprite Localization::GetSprite(std::string_view spriteName) {
    if (!spriteContainerLoaded_) {
        if (spriteContainer_) spriteContainer_->Load(language_);
        else logger.Error("Sprite container is null");
        // Set even when there is no container; otherwise each request would log the error again.
        spriteContainerLoaded_ = true;
    }
    if (!spriteContainer_) return nullptr;
    return spriteContainer_->GetSprite(GetLocalizedImageName(spriteName));
}

void Localization::SetSpriteContainer(ILocalizedSpriteContainer* container) {
    spriteContainer_ = container;
    spriteContainerLoaded_ = false;
}

std::vector<Language> Localization::ConvertLanguageFlag(LanguageFlag flag) {
    std::vector<Language> languages;
    // CHS | ENU is 1 + 8 = 9, so numbers 0 and 3 match and the result is CHS, ENU. Bits beyond the
    // last language are never tested.
    for (int32_t number = 0; number < kLanguageCount; ++number) {
        const auto language = static_cast<Language>(number);
        if (HasLanguage(flag, language)) languages.push_back(language);
    }
    return languages;
}

std::string Localization::GetEnumKey(const engine::TypeInfo& enumType, int64_t value) {
    if (const engine::EnumEntry* entry = enumType.FindEnumerator(value)) {
        return engine::Format("{0}.{1}", enumType.Name(), entry->name);
    }
    return engine::Format("{0}.{1}", enumType.Name(), value);
}

}  // namespace Vantor
