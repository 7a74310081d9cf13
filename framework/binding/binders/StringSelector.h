#pragma once
// StringSelector: shows the objects of the first config whose value is the bound text, and hides
// every other object its configs name (all of them for a text no config has). Configs after the
// first with the same value are never used. Scene fields: path, configs.
//
//   {"type": "StringSelector", "fields": {"path": "Weather", "configs": [
//       {"value": "Rain", "targets": ["Sky/Clouds", "Sky/Drops"]}, {"value": "Sun", "targets": ["Sky/Sun"]}]}}

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "framework/binding/binders/Selector.h"

namespace Vantor {

class StringSelector final : public Selector {
    ENGINE_OBJECT(StringSelector, Selector)
public:
    class Config final : public engine::Object {
        ENGINE_NESTED_OBJECT(StringSelector, Config, engine::Object)
    public:
        std::string value;
        Targets targets;

    private:
        static void Describe(engine::TypeBuilder<Config>& t);
    };

    engine::List<std::shared_ptr<Config>> configs;

    const std::optional<std::string>& StringValue() const { return stringValue_; }
    void SetStringValue(std::optional<std::string> value);

protected:
    std::vector<const Targets*> Groups() const override { return TargetsOf(configs); }
    std::string_view ValueProperty() const override { return "StringValue"; }

private:
    static void Describe(engine::TypeBuilder<StringSelector>& t);

    std::optional<std::string> stringValue_;
};

}  // namespace Vantor
