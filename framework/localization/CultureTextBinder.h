#pragma once
// CultureTextBinder: shows a source value in the Label on its object, formatted in the culture of
// the current language (12345 with "{0:N0}" is "12,345" in English, "12.345" in German), and
// formats it again at every language change. Optionally a second source property colours the
// label. Scene fields: textSourcePath, textFormatString (a format with {0}; empty shows the
// value's text, null clearing the label), colorSourcePath (optional).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/widgets/Label.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class CultureTextBinder final : public Binder {
    ENGINE_OBJECT(CultureTextBinder, Binder)
public:
    const engine::Value& Text() const { return text_; }
    void SetText(const engine::Value& value);

    // Formats the bound value again, in the new culture.
    void OnLocalize();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<CultureTextBinder>& t);

    std::string textSourcePath_;
    std::string textFormatString_;
    std::string colorSourcePath_;
    engine::Ref<engine::Label> target_;
    Binding* textBinding_ = nullptr;
    engine::Value text_;
    std::string shown_;
    engine::ScopedSubscription languageChanged_;
};

}  // namespace Vantor
