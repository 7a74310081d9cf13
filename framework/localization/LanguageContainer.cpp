/*
 * Registers the container and ties each group's field name to its list, so that data can be
 * matched to members by name. A new group needs a line in Describe as well as a member.
 */
#include "framework/localization/LanguageContainer.h"

namespace Vantor {

ENGINE_REGISTER(LanguageContainer)

void LanguageContainer::Describe(engine::TypeBuilder<LanguageContainer>& t) {
    t.Field("Menu", &LanguageContainer::Menu);
    t.Field("Game", &LanguageContainer::Game);
    t.Field("Tutorial", &LanguageContainer::Tutorial);
    t.Field("Hint", &LanguageContainer::Hint);
    t.Field("Enum", &LanguageContainer::Enum);
    t.Field("Data", &LanguageContainer::Data);
    t.Field("Store", &LanguageContainer::Store);
    t.Field("Chat", &LanguageContainer::Chat);
}

}  // namespace Vantor
