/*
 * Passes a value from its source path through a binding into the Text property, whose setter
 * formats it and writes the label. OnStarted finds the label, makes the bindings and subscribes to
 * language changes. OnLocalize then pushes the bound value through the same setter, so formatting
 * happens in one place.
 */
#include "framework/localization/CultureTextBinder.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/binders/TextBinder.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(CultureTextBinder)

void CultureTextBinder::Describe(engine::TypeBuilder<CultureTextBinder>& t) {
    t.Field("textSourcePath", &CultureTextBinder::textSourcePath_);
    t.Field("textFormatString", &CultureTextBinder::textFormatString_);
    t.Field("colorSourcePath", &CultureTextBinder::colorSourcePath_);
    t.Property("Text", &CultureTextBinder::Text, &CultureTextBinder::SetText);
}

void CultureTextBinder::OnStarted() {
    target_ = RequireWidget<engine::Label>("Require Text Component");
    if (!target_) return;
    // The target is this binder's own property, so "Text" must match the name registered in
    // Describe.
    textBinding_ = &MakeBinding(textSourcePath_, this, "Text");
    if (!colorSourcePath_.empty()) MakeBinding(colorSourcePath_, target_.Get(), "colour");
    AddBindings();
    languageChanged_ = Localization::Instance().LanguageChanged().SubscribeScoped([this] { OnLocalize(); });
}

void CultureTextBinder::OnDestroyed() {
    Binder::OnDestroyed();
    languageChanged_.Reset();
}

void CultureTextBinder::SetText(const engine::Value& value) {
    text_ = value;
    TextBinder::FormatText(shown_, Localization::Instance().CurrentCulture(), textFormatString_, value);
    // The label may be gone by now; text_ and shown_ are updated regardless.
    if (engine::Label* label = target_.Get()) label->SetText(shown_);
}

void CultureTextBinder::OnLocalize() {
    if (textBinding_ && textBinding_->IsBound()) textBinding_->UpdateTarget();
}

}  // namespace Vantor
