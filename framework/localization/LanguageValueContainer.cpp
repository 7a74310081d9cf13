/*
 * Describes the root record's single field, Values, a list of shared LanguageValue records.
 */
#include "framework/localization/LanguageValueContainer.h"

namespace Vantor {

ENGINE_REGISTER(LanguageValueContainer)

void LanguageValueContainer::Describe(engine::TypeBuilder<LanguageValueContainer>& t) {
    t.Field("Values", &LanguageValueContainer::Values);
}

}  // namespace Vantor
