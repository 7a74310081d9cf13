#pragma once
// CustomizedSetter: restyles any object (target: a scene object, a component, an asset) by a
// bound text: the style of the first config whose value is the text, else defaultStyle, is
// applied to it. A style is a list of StyleSetters, each setting one property of the target by
// its name. Without a target it logs "target is null" at set-up and binds nothing. Scene fields:
// path, target, defaultStyle, configs.
//
//   {"type": "CustomizedSetter", "fields": {"path": "State", "target": "Title#Label",
//       "defaultStyle": {"setters": [{"targetPath": "colour",
//                                     "value": {"valueType": "Color", "colorValue": "#FFFFFF"}}]},
//       "configs": [{"value": "Locked", "style": {"setters": [...]}}]}}
//
// A setter whose property the target's class lacks logs "Invalid propery {0}, targetType={1}",
// one without a value kind "Invalid value type {0}, targetType={1}", one whose value the property
// cannot take "Invalid value {0} for property {1}, targetType={2}"; each is skipped and the rest of
// the style still applied.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "framework/binding/StyleSetter.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class CustomizedSetter final : public Binder {
    ENGINE_OBJECT(CustomizedSetter, Binder)
public:
    class Style final : public engine::Object {
        ENGINE_NESTED_OBJECT(CustomizedSetter, Style, engine::Object)
    public:
        engine::List<std::shared_ptr<StyleSetter>> setters;

    private:
        static void Describe(engine::TypeBuilder<Style>& t);
    };

    class Config final : public engine::Object {
        ENGINE_NESTED_OBJECT(CustomizedSetter, Config, engine::Object)
    public:
        std::string value;
        Style style;

    private:
        static void Describe(engine::TypeBuilder<Config>& t);
    };

    engine::Ref<engine::Object> target;
    Style defaultStyle;
    engine::List<std::shared_ptr<Config>> configs;

    const std::optional<std::string>& StringValue() const { return stringValue_; }
    void SetStringValue(std::optional<std::string> value);
    // Every setter of style in turn, on target.
    void ApplyStyle(const Style& style);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<CustomizedSetter>& t);

    std::string path_;
    std::optional<std::string> stringValue_;
};

}  // namespace Vantor
