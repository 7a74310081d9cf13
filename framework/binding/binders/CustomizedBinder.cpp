/*
 * Turns the entries of configs into bindings that share one target. OnStarted checks the target
 * first, makes the bindings in list order, and calls AddBindings once after the last of them.
 */
#include "framework/binding/binders/CustomizedBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(CustomizedBinder::Config)
ENGINE_REGISTER(CustomizedBinder)

void CustomizedBinder::Config::Describe(engine::TypeBuilder<Config>& t) {
    t.Field("path", &Config::path);
    t.Field("targetPath", &Config::targetPath);
    t.Field("converterName", &Config::converterName);
}

void CustomizedBinder::Describe(engine::TypeBuilder<CustomizedBinder>& t) {
    t.Field("target", &CustomizedBinder::target);
    t.Field("configs", &CustomizedBinder::configs);
}

void CustomizedBinder::OnStarted() {
    if (!target) {
        BindingUtility::LogError("target is null", Owner());
        return;
    }
    const ValueConverterProvider& converters = ValueConverterProvider::Instance();
    for (const std::shared_ptr<Config>& config : configs) {
        // A null entry is passed over, so the entries after it are still bound.
        if (!config) continue;
        MakeBinding(config->path, target.Get(), config->targetPath, Binding::BindingMode::OneWay,
                    &converters.GetValueConverter(config->converterName));
    }
    AddBindings();
}

}  // namespace Vantor
