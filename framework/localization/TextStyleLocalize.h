#pragma once
// TextStyleLocalize: gives the Label on its object the look its text style has for the current
// language, when it starts and at every language change until it is destroyed. Without a style
// it logs the error "Text style is null" at start and changes nothing.

#include <memory>

#include "engine/widgets/Label.h"
#include "framework/localization/LocalizedComponent.h"
#include "framework/localization/TextStyle.h"

namespace Vantor {

class TextStyleLocalize final : public LocalizedComponent {
    ENGINE_OBJECT(TextStyleLocalize, LocalizedComponent)
public:
    void SetTextStyle(std::shared_ptr<const TextStyle> style) { textStyle_ = std::move(style); }

    void OnLocalize() override;

protected:
    void OnStarted() override;

private:
    std::shared_ptr<const TextStyle> textStyle_;
    engine::Ref<engine::Label> target_;
};

}  // namespace Vantor
