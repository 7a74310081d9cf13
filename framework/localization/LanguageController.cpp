/*
 * Indexes the authored languages by list position on creation, then steps from the language
 * Localization currently holds to a neighbour, without switching to it.
 */
#include "framework/localization/LanguageController.h"

#include "engine/core/TypeBuilder.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(LanguageController)

SceneInstance<LanguageController> LanguageController::instance_;

void LanguageController::Describe(engine::TypeBuilder<LanguageController>& t) {
    t.Field("languages", &LanguageController::languages);
}

LanguageController* LanguageController::Instance() { return instance_.Get(); }

void LanguageController::OnCreated() {
    instance_.Set(this);
    indexDictionary_.clear();
    // emplace ignores a repeated language, so stepping from one that is listed twice starts at its
    // first position.
    for (size_t i = 0; i < languages.size(); ++i) indexDictionary_.emplace(languages[i], static_cast<int32_t>(i));
    Localization::Instance();
}

Language LanguageController::GetNextLanguage(int32_t indexOffset) const {
    const Language current = Localization::Instance().GetLanguage();
    const auto count = static_cast<int32_t>(languages.size());
    if (count == 0) return current;
    const auto found = indexDictionary_.find(current);
    // With three languages, position 0 and offset -1 give -1, then 2, the last entry; position 1
    // and offset 4 give 5, then 5 % 3 = 2.
    int32_t index = (found == indexDictionary_.end() ? 0 : found->second) + indexOffset;
    if (index < 0) index += count;
    index %= count;
    // An offset below minus the length is the caller's mistake; stay inside the list anyway.
    if (index < 0) index += count;
    return languages[static_cast<size_t>(index)];
}

}  // namespace Vantor
