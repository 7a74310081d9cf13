#pragma once
// TranslationValue: one text of a value table (by text id) or of a story section (by node GUID).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class TranslationValue final : public engine::Object {
    ENGINE_OBJECT(TranslationValue, engine::Object)
public:
    int32_t id = 0;
    std::optional<std::string> value;

private:
    static void Describe(engine::TypeBuilder<TranslationValue>& t);
};

}  // namespace Vantor
