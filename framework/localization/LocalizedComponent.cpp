/*
 * Ties a component to LanguageChanged through a scoped subscription, whose callback captures this
 * and so must end when the component is destroyed.
 */
#include "framework/localization/LocalizedComponent.h"

#include "engine/core/TypeBuilder.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(LocalizedComponent)

void LocalizedComponent::FollowLanguage() {
    languageChanged_ = Localization::Instance().LanguageChanged().SubscribeScoped([this] { OnLocalize(); });
    OnLocalize();
}

void LocalizedComponent::OnDestroyed() { languageChanged_.Reset(); }

}  // namespace Vantor
