/*
 * Holds eight public lists of shared Translation records as one engine object. It does no lookup
 * or merging itself: Describe names the lists to the type system, and code that uses the texts
 * walks them directly.
 */
#pragma once
// LanguageContainer: the table tools' translations, grouped by where the texts appear.

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/localization/Translation.h"

namespace Vantor {

class LanguageContainer final : public engine::Object {
    ENGINE_OBJECT(LanguageContainer, engine::Object)
public:
    // The lists are held by value, so a group without data is an empty list and needs no null
    // check.
    engine::List<std::shared_ptr<Translation>> Menu;
    engine::List<std::shared_ptr<Translation>> Game;
    engine::List<std::shared_ptr<Translation>> Tutorial;
    engine::List<std::shared_ptr<Translation>> Hint;
    engine::List<std::shared_ptr<Translation>> Enum;
    engine::List<std::shared_ptr<Translation>> Data;
    engine::List<std::shared_ptr<Translation>> Store;
    engine::List<std::shared_ptr<Translation>> Chat;

private:
    static void Describe(engine::TypeBuilder<LanguageContainer>& t);
};

}  // namespace Vantor
