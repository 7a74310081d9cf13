#pragma once
// LanguageValueContainer: the root record of a table of texts keyed by text ids.

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/localization/LanguageValue.h"

namespace Vantor {

class LanguageValueContainer final : public engine::Object {
    ENGINE_OBJECT(LanguageValueContainer, engine::Object)
public:
    engine::List<std::shared_ptr<LanguageValue>> Values;

private:
    static void Describe(engine::TypeBuilder<LanguageValueContainer>& t);
};

}  // namespace Vantor
