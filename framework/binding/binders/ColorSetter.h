#pragma once
// ColorSetter: colours the Visual (label, picture) on its object by a bound text: the colour of
// the first config whose value is the text, else defaultColor. Without a Visual it logs
// "Require Visual Component" at set-up and binds nothing. Scene fields: path, defaultColor,
// configs.
//
//   {"type": "ColorSetter", "fields": {"path": "Rank", "defaultColor": "#FFFFFF", "configs": [
//       {"value": "Gold", "color": "#FFD700"}]}}

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Colour.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/widgets/Visual.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ColorSetter final : public Binder {
    ENGINE_OBJECT(ColorSetter, Binder)
public:
    class Config final : public engine::Object {
        ENGINE_NESTED_OBJECT(ColorSetter, Config, engine::Object)
    public:
        std::string value;
        engine::Colour color;

    private:
        static void Describe(engine::TypeBuilder<Config>& t);
    };

    engine::Colour defaultColor{1, 1, 1, 1};
    engine::List<std::shared_ptr<Config>> configs;

    const std::optional<std::string>& StringValue() const { return stringValue_; }
    void SetStringValue(std::optional<std::string> value);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ColorSetter>& t);

    std::string path_;
    engine::Ref<engine::Visual> target_;
    std::optional<std::string> stringValue_;
};

}  // namespace Vantor
