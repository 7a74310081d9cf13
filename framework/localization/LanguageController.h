#pragma once
// LanguageController: steps through the languages listed on it in the scene (a language picker's
// next and previous). Instance() is the controller that was created last, else the first one in
// the loaded scenes; with none it logs "Can not find LanguageController instance" and is null.

#include <cstdint>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "framework/localization/Language.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class LanguageController : public engine::Component {
    ENGINE_OBJECT(LanguageController, engine::Component)
public:
    static LanguageController* Instance();

    // The language indexOffset places after the current one in the list (before it when
    // negative), going round; the current language counts as the first when it is not listed.
    // The current language for an empty list.
    Language GetNextLanguage(int32_t indexOffset) const;

    engine::List<Language> languages;

protected:
    void OnCreated() override;

private:
    static void Describe(engine::TypeBuilder<LanguageController>& t);

    static SceneInstance<LanguageController> instance_;
    std::unordered_map<Language, int32_t> indexDictionary_;
};

}  // namespace Vantor
