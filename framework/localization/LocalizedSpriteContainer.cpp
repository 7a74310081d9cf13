/*
 * Gathers the sprites of several tables into one dictionary by name, which Localization fills
 * through Load and reads through GetSprite. Creation only registers the container; the tables are
 * read at the first sprite request after that or after a language change. A merged table, if set,
 * is asked before the dictionary and is not affected by Load.
 */
#include "framework/localization/LocalizedSpriteContainer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "framework/localization/Localization.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {

constexpr EngineLogger logger{"Vantor.LocalizedSpriteContainer"};

// Only Chinese has tables of its own; every other language reads the English ones.
Language TableLanguage(Language language) {
    return language == Language::CHS || language == Language::CHT ? language : Language::ENU;
}

}  // namespace

ENGINE_REGISTER(LocalizedSpriteContainer)

void LocalizedSpriteContainer::Describe(engine::TypeBuilder<LocalizedSpriteContainer>& t) {
    t.Field("fileNames", &LocalizedSpriteContainer::fileNames);
}

void LocalizedSpriteContainer::OnCreated() {
    spriteDictionary_.clear();
    Localization::Instance().SetSpriteContainer(this);
}

void LocalizedSpriteContainer::OnDestroyed() {
    Localization& localization = Localization::Instance();
    // Another container made since is the one in use now.
    if (localization.SpriteContainer() == this) localization.SetSpriteContainer(nullptr);
}

void LocalizedSpriteContainer::Load(Language language) {
    // Without this, sprites of the previous language would stay and, since emplace never
    // overwrites, block new ones of the same name.
    spriteDictionary_.clear();
    engine::Resources& resources = resources_ ? *resources_ : engine::Resources::Instance();
    const std::string_view suffix = ToString(TableLanguage(language));
    for (const std::string& fileName : fileNames) {
        const std::string path = engine::Format("{0}.{1}", fileName, suffix);
        const std::shared_ptr<SpriteTable> table = SpriteTable::Load(resources, path);
        if (!table) {
            logger.Error("Failed to load sprite table {0}", path);
            continue;
        }
        for (const auto& [name, sprite] : table->SpriteDictionary()) spriteDictionary_.emplace(name, sprite);
    }
}

LocalizedSpriteContainer::Sprite LocalizedSpriteContainer::GetSprite(std::string_view spriteName) const {
    if (const SpriteTable* merged = merged_.Get()) {
        // An empty result from the merged table is not final; the search goes on in the loaded
        // tables.
        if (Sprite sprite = merged->GetSprite(spriteName)) return sprite;
    }
    // The map is keyed by std::string and has no lookup by view, hence the temporary copy.
    const auto found = spriteDictionary_.find(std::string(spriteName));
    return found == spriteDictionary_.end() ? nullptr : found->second;
}

}  // namespace Vantor
