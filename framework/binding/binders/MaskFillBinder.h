#pragma once
// MaskFillBinder: shows a source number from 0 to 1 as the size of its own rectangle (a mask that
// reveals part of a bar). On its first frame it takes the rectangle's size as the full size
// (w, h); a value t (1 - value with revert) then makes it ((w - offset) x t + offset, h) across
// (isHorizontal), or (w, (h - offset) x t + offset) up, t clamped to 0 .. 1. The same value
// written again changes nothing. Scene fields: revert, isHorizontal, fillAmountSourcePath, offset.

#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class MaskFillBinder final : public Binder {
    ENGINE_OBJECT(MaskFillBinder, Binder)
public:
    float FillAmount() const { return fillAmount_.value_or(0); }
    void SetFillAmount(float value);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<MaskFillBinder>& t);

    bool revert_ = false;
    bool isHorizontal_ = true;
    std::string fillAmountSourcePath_;
    float offset_ = 0;
    engine::Ref<engine::WidgetRect> rect_;
    engine::Vector2 fullSize_;
    // None until the first write, which always applies.
    std::optional<float> fillAmount_;
};

}  // namespace Vantor
