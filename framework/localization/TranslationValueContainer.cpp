#include "framework/localization/TranslationValueContainer.h"

namespace Vantor {

ENGINE_REGISTER(TranslationValueContainer)

void TranslationValueContainer::Describe(engine::TypeBuilder<TranslationValueContainer>& t) {
    t.Field("Values", &TranslationValueContainer::Values);
}

}  // namespace Vantor
