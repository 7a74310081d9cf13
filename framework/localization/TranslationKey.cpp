#include "framework/localization/TranslationKey.h"

namespace Vantor {

ENGINE_REGISTER(TranslationKey)

void TranslationKey::Describe(engine::TypeBuilder<TranslationKey>& t) {
    t.Field("id", &TranslationKey::id);
    t.Field("key", &TranslationKey::key);
}

}  // namespace Vantor
