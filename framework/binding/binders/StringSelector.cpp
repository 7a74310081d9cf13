/*
 * Turns the bound text into a config index through TextConfigs and lets the inherited ShowGroups
 * apply it to the groups.
 */
#include "framework/binding/binders/StringSelector.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/binders/TextConfigs.h"

namespace Vantor {

ENGINE_REGISTER(StringSelector::Config)
ENGINE_REGISTER(StringSelector)

void StringSelector::Config::Describe(engine::TypeBuilder<Config>& t) {
    t.Field("value", &Config::value);
    t.Field("targets", &Config::targets);
}

void StringSelector::Describe(engine::TypeBuilder<StringSelector>& t) {
    t.Field("configs", &StringSelector::configs);
    t.Property("StringValue", &StringSelector::StringValue, &StringSelector::SetStringValue);
}

void StringSelector::SetStringValue(std::optional<std::string> value) {
    stringValue_ = std::move(value);
    const std::optional<size_t> first = TextConfigs::FirstIndex(configs, stringValue_);
    // An empty first equals no index, so every group gets false. With configs Rain and Sun, "Sun"
    // gives 1: group 0 false, group 1 true.
    ShowGroups([first](size_t group) { return group == first; });
}

}  // namespace Vantor
