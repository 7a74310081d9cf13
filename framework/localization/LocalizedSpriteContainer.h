#pragma once
// LocalizedSpriteContainer: the scene's source of localised sprites for Localization::GetSprite.
// It registers itself when created and goes away with its object. Load(language) reads the sprite
// tables named by fileNames for the language, as the resources "<file name>.<language>"
// ("UI.ENU"; SpriteTable::Load says what one holds): Chinese tables for CHS and CHT, the English
// ones for every other language. A sprite asked for is taken from the merged table when it holds
// one of that name, else from the tables loaded. A table that is missing logs the error "Failed
// to load sprite table {0}" and is skipped; a name in two tables keeps the first table's sprite.
// Scene field: fileNames.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "framework/assets/SpriteTable.h"
#include "framework/localization/ILocalizedSpriteContainer.h"

namespace Vantor {

class LocalizedSpriteContainer final : public engine::Component, public ILocalizedSpriteContainer {
    ENGINE_OBJECT(LocalizedSpriteContainer, engine::Component)
public:
    using Sprite = ILocalizedSpriteContainer::Sprite;

    void Load(Language language) override;
    Sprite GetSprite(std::string_view spriteName) const override;

    void SetMerged(const SpriteTable* merged) { merged_ = merged; }
    // Where the tables are read; the engine's resources until set (tests).
    void SetResources(engine::Resources* resources) { resources_ = resources; }

    engine::List<std::string> fileNames;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<LocalizedSpriteContainer>& t);

    engine::Ref<const SpriteTable> merged_;
    engine::Resources* resources_ = nullptr;
    std::unordered_map<std::string, Sprite> spriteDictionary_;
};

}  // namespace Vantor
