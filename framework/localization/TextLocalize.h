#pragma once
// TextLocalize: keeps the Label on its object showing the text of a key in the current language,
// and, with a text style, that language's look. It shows the text when it starts and again at
// every language change until it is destroyed. A key with no text in the language ("Invalid key
// {0}", a warning) leaves the label as it was. Scene field: key.

#include <memory>
#include <string>

#include "engine/widgets/Label.h"
#include "framework/localization/LocalizedComponent.h"
#include "framework/localization/TextStyle.h"

namespace Vantor {

class TextLocalize final : public LocalizedComponent {
    ENGINE_OBJECT(TextLocalize, LocalizedComponent)
public:
    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    void SetTextStyle(std::shared_ptr<const TextStyle> style) { textStyle_ = std::move(style); }

    // Shows the key's text; run at start and at each language change.
    void OnLocalize() override;

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<TextLocalize>& t);

    std::string key_;
    std::shared_ptr<const TextStyle> textStyle_;
    engine::Ref<engine::Label> target_;
};

}  // namespace Vantor
