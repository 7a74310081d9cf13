/*
 * Shows or hides groups of objects by comparing each config's number with a bound integer. A write
 * to IntValue stores the number and hands ShowGroups a test to run for each group; the base class
 * turns the answers into visibility.
 */
#include "framework/binding/binders/IntSelector.h"

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Vantor {

ENGINE_REGISTER(IntSelector::Config)
ENGINE_REGISTER(IntSelector)

void IntSelector::Config::Describe(engine::TypeBuilder<Config>& t) {
    t.Field("value", &Config::value);
    t.Field("targets", &Config::targets);
}

void IntSelector::Describe(engine::TypeBuilder<IntSelector>& t) {
    t.Field("testFunction", &IntSelector::testFunction);
    t.Field("configs", &IntSelector::configs);
    t.Property("IntValue", &IntSelector::IntValue, &IntSelector::SetIntValue);
}

void IntSelector::SetIntValue(int32_t value) {
    intValue_ = value;
    // A group's index is its config's position in configs. With LessEqual and a bound value of 2,
    // configs holding 1 and 2 pass and one holding 3 fails. A missing config picks nothing.
    ShowGroups([this](size_t group) {
        const Config* config = group < configs.size() ? configs[group].get() : nullptr;
        return config && TestValue(config->value, intValue_);
    });
}

bool IntSelector::TestValue(int32_t lhs, int32_t rhs) const {
    switch (testFunction) {
        case TestFunction::Never: return false;
        case TestFunction::Less: return lhs < rhs;
        case TestFunction::LessEqual: return lhs <= rhs;
        case TestFunction::Greater: return lhs > rhs;
        case TestFunction::GreaterEqual: return lhs >= rhs;
        case TestFunction::Equal: return lhs == rhs;
        case TestFunction::NotEqual: return lhs != rhs;
        case TestFunction::Always: return true;
    }
    // Reached only by a number outside the enum, such as 8.
    engine::Log::Error(engine::Format("Unsupported function {0}", static_cast<int32_t>(testFunction)));
    return false;
}

}  // namespace Vantor
