/*
 * Receives the bound value through its own Text property, formats it into shown_ and hands that to
 * the label.
 */
#include "framework/binding/binders/TextBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"

namespace Vantor {

ENGINE_REGISTER(TextBinder)

void TextBinder::Describe(engine::TypeBuilder<TextBinder>& t) {
    t.Field("path", &TextBinder::path_);
    t.Field("formatString", &TextBinder::formatString_);
    t.Property("Text", &TextBinder::Text, &TextBinder::SetText);
}

void TextBinder::OnStarted() {
    target_ = RequireWidget<engine::Label>("Require Text Component");
    if (!target_) return;
    MakeBinding(path_, this, "Text");
    AddBindings();
}

void TextBinder::SetText(const engine::Value& value) {
    // Kept before the label is looked up, so Text() returns the latest value even when there is no
    // label.
    text_ = value;
    FormatText(shown_, engine::Culture::Invariant(), formatString_, value);
    if (engine::Label* label = target_.Get()) label->SetText(shown_);
}

void TextBinder::FormatText(std::string& shown, const engine::Culture& culture, std::string_view formatString,
                            const engine::Value& value) {
    shown.clear();
    // AppendFormat adds to the string, hence the clear above. A format is applied to null as well;
    // with "Lv.{0}", the value 5 gives "Lv.5".
    if (!formatString.empty()) engine::AppendFormat(shown, culture, formatString, value);
    else if (!value.IsNull()) engine::AppendFormat(shown, culture, "{0}", value);
}

}  // namespace Vantor
