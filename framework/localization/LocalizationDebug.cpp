/*
 * Forwards a pressed language to Localization::SetLanguage, so a press also overwrites the stored
 * preference and raises LanguageChanged for its subscribers.
 */
#include "framework/localization/LocalizationDebug.h"

#include "engine/core/TypeBuilder.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(LocalizationDebug)

void LocalizationDebug::Describe(engine::TypeBuilder<LocalizationDebug>& t) {
    t.Field("windowID", &LocalizationDebug::windowID);
}

void LocalizationDebug::PressLanguage(Language language) { Localization::Instance().SetLanguage(language); }

}  // namespace Vantor
