#pragma once
// TranslationValueContainer: a list of texts by numeric id: the root record of a language's value
// table "Client/Languages_<language>", and of a story section's texts in one language.

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/localization/TranslationValue.h"

namespace Vantor {

class TranslationValueContainer final : public engine::Object {
    ENGINE_OBJECT(TranslationValueContainer, engine::Object)
public:
    engine::List<std::shared_ptr<TranslationValue>> Values;

private:
    static void Describe(engine::TypeBuilder<TranslationValueContainer>& t);
};

}  // namespace Vantor
