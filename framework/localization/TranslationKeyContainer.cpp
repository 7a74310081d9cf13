#include "framework/localization/TranslationKeyContainer.h"

namespace Vantor {

ENGINE_REGISTER(TranslationKeyContainer)

void TranslationKeyContainer::Describe(engine::TypeBuilder<TranslationKeyContainer>& t) {
    t.Field("Keys", &TranslationKeyContainer::Keys);
}

}  // namespace Vantor
