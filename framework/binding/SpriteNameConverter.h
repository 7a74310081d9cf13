#pragma once
// SpriteNameConverter: the converter from a sprite's name to the sprite, through a SpriteTable; a
// scene component that registers itself with the ValueConverterProvider under converterName
// (default "SpriteNameConverter") while it lives. Null gives nullSprite, an empty name
// emptySprite, a name the table does not know missingSprite. Back, a sprite gives its name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"
#include "framework/assets/SpriteTable.h"
#include "framework/binding/IValueConverter.h"

namespace Vantor {

class SpriteNameConverter final : public engine::Component, public IValueConverter {
    ENGINE_OBJECT(SpriteNameConverter, engine::Component)
public:
    std::string_view Name() const override { return converterName_; }
    engine::Value Convert(const engine::Value& value, const engine::ValueType& targetType) const override;
    engine::Value ConvertBack(const engine::Value& value, const engine::ValueType& targetType) const override;

    void SetSpriteTable(const SpriteTable* table) { spriteTable_ = table; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<SpriteNameConverter>& t);

    std::string converterName_ = "SpriteNameConverter";
    engine::Ref<const SpriteTable> spriteTable_;
    std::optional<engine::Sprite> missingSprite_;
    std::optional<engine::Sprite> nullSprite_;
    std::optional<engine::Sprite> emptySprite_;
};

}  // namespace Vantor
