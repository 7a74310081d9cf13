#pragma once
// ILocalizedSpriteContainer: where Localization takes localised sprites from. The scene's sprite
// container registers itself with Localization::SetSpriteContainer when it is created and
// unregisters (null) before it goes; Localization asks it to Load the current language's tables
// before the first sprite request after a start or a language change.

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"
#include "framework/localization/Language.h"

namespace Vantor {

class ILocalizedSpriteContainer {
public:
    using Sprite = std::shared_ptr<const engine::Asset>;

    virtual ~ILocalizedSpriteContainer() = default;
    virtual void Load(Language language) = 0;
    // The sprite of exactly that name, or an empty one.
    virtual Sprite GetSprite(std::string_view spriteName) const = 0;
};

}  // namespace Vantor
