/*
 * Applies a list of property values to an object each time a bound text is written. OnStarted
 * binds path_ to the StringValue property; its setter stores the text, picks a style through
 * TextConfigs::First and hands it to ApplyStyle. Properties are looked up by name at run time, so
 * a wrong name shows up as a log line.
 */
#include "framework/binding/binders/CustomizedSetter.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/binding/binders/TextConfigs.h"

namespace Vantor {

ENGINE_REGISTER(CustomizedSetter::Style)
ENGINE_REGISTER(CustomizedSetter::Config)
ENGINE_REGISTER(CustomizedSetter)

void CustomizedSetter::Style::Describe(engine::TypeBuilder<Style>& t) { t.Field("setters", &Style::setters); }

void CustomizedSetter::Config::Describe(engine::TypeBuilder<Config>& t) {
    t.Field("value", &Config::value);
    t.Field("style", &Config::style);
}

void CustomizedSetter::Describe(engine::TypeBuilder<CustomizedSetter>& t) {
    t.Field("path", &CustomizedSetter::path_);
    t.Field("target", &CustomizedSetter::target);
    t.Field("defaultStyle", &CustomizedSetter::defaultStyle);
    t.Field("configs", &CustomizedSetter::configs);
    t.Property("StringValue", &CustomizedSetter::StringValue, &CustomizedSetter::SetStringValue);
}

void CustomizedSetter::OnStarted() {
    if (!target) {
        BindingUtility::LogError("target is null", Owner());
        return;
    }
    MakeBinding(path_, this, "StringValue");
    AddBindings();
}

void CustomizedSetter::SetStringValue(std::optional<std::string> value) {
    stringValue_ = std::move(value);
    const Config* config = TextConfigs::First(configs, stringValue_);
    // Nothing is undone between styles: if one style sets colour and the next does not name it,
    // the colour stays as it was.
    ApplyStyle(config ? config->style : defaultStyle);
}

void CustomizedSetter::ApplyStyle(const Style& style) {
    engine::Object* styled = target.Get();
    // Checked again here because this method and SetStringValue are public and can be called when
    // OnStarted found no target.
    if (!styled) return;
    const std::string& typeName = styled->GetType().Name();
    for (const std::shared_ptr<StyleSetter>& setter : style.setters) {
        if (!setter) continue;
        const engine::PropertyInfo* property = styled->GetType().FindProperty(setter->targetPath);
        if (!property) {
            engine::Log::Error(engine::Format("Invalid propery {0}, targetType={1}", setter->targetPath, typeName));
            continue;
        }
        if (setter->value.valueType == UnionObject::ValueType::None) {
            engine::Log::Error(engine::Format("Invalid value type {0}, targetType={1}",
                                              engine::Value(setter->value.valueType), typeName));
            continue;
        }
        const engine::Value value = setter->value.GetBoxedValue();
        // The try sits inside the loop, so an engine::Error from Set ends this setter only, and
        // the values set before it stay.
        try {
            property->Set(*styled, value);
        } catch (const engine::Error& error) {
            engine::Log::Error(engine::Format("Invalid value {0} for property {1}, targetType={2}: {3}", value,
                                              setter->targetPath, typeName, error.what()));
        }
    }
}

}  // namespace Vantor
