/*
 * Writes the text of a key into a label once the label is found, and again through the base
 * class's language subscription.
 */
#include "framework/localization/TextLocalize.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindingUtility.h"
#include "framework/localization/Localization.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TextLocalize"};
}

ENGINE_REGISTER(TextLocalize)

void TextLocalize::Describe(engine::TypeBuilder<TextLocalize>& t) {
    // SetKey only stores the key; the label changes at the next OnLocalize.
    t.Property("key", &TextLocalize::Key, &TextLocalize::SetKey);
}

void TextLocalize::OnStarted() {
    target_ = RequireWidget<engine::Label>("Require Text Component");
    if (target_) FollowLanguage();
}

void TextLocalize::OnLocalize() {
    engine::Label* target = target_.Get();
    // OnLocalize is public and may run before OnStarted has found a label.
    if (!target) return;
    if (key_.empty()) {
        BindingUtility::LogWarning("Key is empty", Owner());
        return;
    }
    const std::optional<std::string> text = Localization::Instance().Get(key_);
    if (!text || text->empty()) {
        logger.Warn("Invalid key {0}", key_);
        return;
    }
    target->SetText(*text);
    // Reached only with a usable text, so a missing one leaves the label's look unchanged too.
    if (textStyle_) textStyle_->ApplyStyle(*target);
}

}  // namespace Vantor
