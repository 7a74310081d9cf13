#pragma once
// LanguageValue: one text of a table keyed by text ids, such as the story's "Dialogue/Language-<language>".

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class LanguageValue final : public engine::Object {
    ENGINE_OBJECT(LanguageValue, engine::Object)
public:
    std::optional<std::string> id;
    std::optional<std::string> value;

private:
    static void Describe(engine::TypeBuilder<LanguageValue>& t);
};

}  // namespace Vantor
