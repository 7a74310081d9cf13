/*
 * Describes the two optional strings of a text record under their field names.
 */
#include "framework/localization/LanguageValue.h"

namespace Vantor {

ENGINE_REGISTER(LanguageValue)

void LanguageValue::Describe(engine::TypeBuilder<LanguageValue>& t) {
    t.Field("id", &LanguageValue::id);
    t.Field("value", &LanguageValue::value);
}

}  // namespace Vantor
