#pragma once
// FocusIndexedItemBinder: scrolls the list (the ScrollView on its object) so that the item of a
// bound index comes into view: each index written (but -1, no selection) starts a glide of the
// content from where it is to the item's place, lerpDuration seconds of game time long, during
// which protectGroup (an invisible Visual over the list) takes the touches, so the player cannot
// drag the list while it moves. Writing the same index again restarts the glide.
//
// Items lie in rows of fixedCount (a vertical list; 0 for one item a row) or in columns of
// fixedCount (a horizontal list), each itemSize large. The place of index i:
//   vertical    row r = ceil((i + 1) / fixedCount) - 1 (r = i for fixedCount 0);
//               y = 0 for row 0, else min(itemSize.y * r - topOffset, content height - downOffset)
//   horizontal  column c = ceil((i + 1) / fixedCount) - 1 (0 for fixedCount 0), w the viewport
//               width; x = 0 for column 0, else w / 2 - itemSize.x * c kept between
//               w - content width - rightOffset and -leftOffset, the lower bound checked first
// The other coordinate stays where it is. Without a ScrollView it logs "Require ScrollView
// Component" at set-up and binds nothing. Scene fields: path, fixedCount, topOffset, downOffset,
// leftOffset, rightOffset, itemSize, lerpDuration, protectGroup.

#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Visual.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class FocusIndexedItemBinder final : public Binder {
    ENGINE_OBJECT(FocusIndexedItemBinder, Binder)
public:
    int32_t SelectIndex() const { return selectIndex_; }
    void SetSelectIndex(int32_t index);
    bool IsGliding() const { return enableLerp_; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<FocusIndexedItemBinder>& t);
    // The row (vertical) or column (horizontal) of the selected item; fixedCount is not 0.
    int32_t Line() const;
    engine::Vector2 VerticalTarget(const engine::WidgetRect& content) const;
    engine::Vector2 HorizontalTarget(const engine::WidgetRect& content, const engine::WidgetRect& viewport) const;
    void SetShield(bool on) const;

    std::string path_;
    int32_t fixedCount_ = 0;
    float topOffset_ = 0;
    float downOffset_ = 0;
    float leftOffset_ = 0;
    float rightOffset_ = 0;
    engine::Vector2 itemSize_;
    float lerpDuration_ = 0;
    engine::Ref<engine::Visual> protectGroup_;
    engine::Ref<engine::ScrollView> scrollRect_;
    int32_t selectIndex_ = -1;
    double timer_ = 0;
    bool enableLerp_ = false;
    engine::Vector2 targetPosition_;
    engine::Vector2 startPosition_;
};

}  // namespace Vantor
