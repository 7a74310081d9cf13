/*
 * Turns a bound text into a colour. The binding targets the binder's own StringValue property, so
 * each text it delivers passes through SetStringValue, which looks it up in configs and colours
 * the Visual.
 */
#include "framework/binding/binders/ColorSetter.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/binders/TextConfigs.h"

namespace Vantor {

ENGINE_REGISTER(ColorSetter::Config)
ENGINE_REGISTER(ColorSetter)

void ColorSetter::Config::Describe(engine::TypeBuilder<Config>& t) {
    t.Field("value", &Config::value);
    t.Field("color", &Config::color);
}

void ColorSetter::Describe(engine::TypeBuilder<ColorSetter>& t) {
    t.Field("path", &ColorSetter::path_);
    t.Field("defaultColor", &ColorSetter::defaultColor);
    t.Field("configs", &ColorSetter::configs);
    t.Property("StringValue", &ColorSetter::StringValue, &ColorSetter::SetStringValue);
}

void ColorSetter::OnStarted() {
    // Has to be set before AddBindings, which can deliver the first text at once: SetStringValue
    // colours nothing without it.
    target_ = RequireWidget<engine::Visual>("Require Visual Component");
    if (!target_) return;
    MakeBinding(path_, this, "StringValue");
    AddBindings();
}

void ColorSetter::SetStringValue(std::optional<std::string> value) {
    stringValue_ = std::move(value);
    engine::Visual* target = target_.Get();
    if (!target) return;
    // No match gives a null config: with only "Gold" listed, "Silver" gets defaultColor.
    const Config* config = TextConfigs::First(configs, stringValue_);
    target->SetColour(config ? config->color : defaultColor);
}

}  // namespace Vantor
