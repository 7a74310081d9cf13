#include "framework/localization/TranslationValue.h"

namespace Vantor {

ENGINE_REGISTER(TranslationValue)

void TranslationValue::Describe(engine::TypeBuilder<TranslationValue>& t) {
    t.Field("id", &TranslationValue::id);
    t.Field("value", &TranslationValue::value);
}

}  // namespace Vantor
