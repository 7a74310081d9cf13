#include "framework/localization/TextStyleLocalize.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {

ENGINE_REGISTER(TextStyleLocalize)

void TextStyleLocalize::OnStarted() {
    if (!textStyle_) BindingUtility::LogError("Text style is null", Owner());
    target_ = RequireWidget<engine::Label>("Require Text Component");
    if (target_) FollowLanguage();
}

void TextStyleLocalize::OnLocalize() {
    if (textStyle_ && target_) textStyle_->ApplyStyle(*target_);
}

}  // namespace Vantor
