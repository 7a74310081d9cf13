#include "framework/binding/SpriteNameConverter.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/binding/ValueConverterProvider.h"

namespace Vantor {

ENGINE_REGISTER(SpriteNameConverter)

void SpriteNameConverter::Describe(engine::TypeBuilder<SpriteNameConverter>& t) {
    t.Field("converterName", &SpriteNameConverter::converterName_);
    t.Field("missingSprite", &SpriteNameConverter::missingSprite_);
    t.Field("nullSprite", &SpriteNameConverter::nullSprite_);
    t.Field("emptySprite", &SpriteNameConverter::emptySprite_);
}

void SpriteNameConverter::OnCreated() { ValueConverterProvider::Instance().Register(converterName_, this); }

void SpriteNameConverter::OnDestroyed() { ValueConverterProvider::Instance().Unregister(converterName_, this); }

engine::Value SpriteNameConverter::Convert(const engine::Value& value, const engine::ValueType&) const {
    if (value.IsNull()) return engine::Value(nullSprite_);
    const std::string name = engine::Format("{0}", value);
    if (name.empty()) return engine::Value(emptySprite_);
    SpriteTable::Sprite found = spriteTable_ ? spriteTable_->GetSprite(name) : nullptr;
    if (!found) return engine::Value(missingSprite_);
    return engine::Value(engine::Sprite(std::move(found)));
}

engine::Value SpriteNameConverter::ConvertBack(const engine::Value& value, const engine::ValueType&) const {
    const std::optional<engine::Sprite> sprite = value.TryGet<std::optional<engine::Sprite>>().value_or(std::nullopt);
    if (!sprite) return engine::Value();
    return engine::Value(sprite->Name());
}

}  // namespace Vantor
