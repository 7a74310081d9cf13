#pragma once
// TextBinder: shows a source value in the Label on its object. Without formatString the label
// shows the value's text form (empty for null); with one, formatString formatted with the value
// as {0} ("Lv.{0}", "{0:N0} gold"). Both in the invariant culture. Scene fields: path,
// formatString.

#include <string>

#include "engine/core/Value.h"
#include "engine/text/Culture.h"
#include "engine/widgets/Label.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class TextBinder final : public Binder {
    ENGINE_OBJECT(TextBinder, Binder)
public:
    const engine::Value& Text() const { return text_; }
    void SetText(const engine::Value& value);

    // What a label shows for a value and a format in a culture, in place of shown's text.
    static void FormatText(std::string& shown, const engine::Culture& culture, std::string_view formatString,
                           const engine::Value& value);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<TextBinder>& t);

    std::string path_;
    std::string formatString_;
    engine::Ref<engine::Label> target_;
    engine::Value text_;
    std::string shown_;
};

}  // namespace Vantor
