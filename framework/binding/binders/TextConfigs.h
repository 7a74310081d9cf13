#pragma once
// TextConfigs: the lookup the binders that map a text to a setting share (StringSelector,
// ColorSetter, CustomizedSetter): the first config, in order, whose value is the text, compared
// exactly. A config's value is never null, so a null text matches none.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/List.h"

namespace Vantor {

class TextConfigs {
public:
    template <class Config>
    static std::optional<size_t> FirstIndex(const engine::List<std::shared_ptr<Config>>& configs,
                                            const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        for (size_t i = 0; i < configs.size(); ++i) {
            if (configs[i] && configs[i]->value == *text) return i;
        }
        return std::nullopt;
    }

    template <class Config>
    static const Config* First(const engine::List<std::shared_ptr<Config>>& configs,
                               const std::optional<std::string>& text) {
        const std::optional<size_t> index = FirstIndex(configs, text);
        return index ? configs[*index].get() : nullptr;
    }
};

}  // namespace Vantor
