/*
 * Moves a scroll list's content to a chosen item over several frames. SetSelectIndex records the
 * start, gets the end from VerticalTarget or HorizontalTarget and raises the shield; OnFrame then
 * moves the content between the two points until timer_ passes lerpDuration_. The end is worked
 * out once per written index, so a later change of content size does not alter a glide under way.
 */
#include "framework/binding/binders/FocusIndexedItemBinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {
namespace {

// value kept between low and high, low checked first, so that low wins when the bounds cross.
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float t) { return from + (to - from) * t; }

}  // namespace

ENGINE_REGISTER(FocusIndexedItemBinder)

void FocusIndexedItemBinder::Describe(engine::TypeBuilder<FocusIndexedItemBinder>& t) {
    t.Field("path", &FocusIndexedItemBinder::path_);
    t.Field("fixedCount", &FocusIndexedItemBinder::fixedCount_);
    t.Field("topOffset", &FocusIndexedItemBinder::topOffset_);
    t.Field("downOffset", &FocusIndexedItemBinder::downOffset_);
    t.Field("leftOffset", &FocusIndexedItemBinder::leftOffset_);
    t.Field("rightOffset", &FocusIndexedItemBinder::rightOffset_);
    t.Field("itemSize", &FocusIndexedItemBinder::itemSize_);
    t.Field("lerpDuration", &FocusIndexedItemBinder::lerpDuration_);
    t.Field("protectGroup", &FocusIndexedItemBinder::protectGroup_);
    t.Property("SelectIndex", &FocusIndexedItemBinder::SelectIndex, &FocusIndexedItemBinder::SetSelectIndex);
}

void FocusIndexedItemBinder::OnStarted() {
    scrollRect_ = RequireWidget<engine::ScrollView>("Require ScrollView Component");
    // Lowered before the early return, so the shield is off even without a ScrollView, and before
    // the binding, which may start a glide and raise it.
    SetShield(false);
    if (!scrollRect_) return;
    MakeBinding(path_, this, "SelectIndex");
    AddBindings();
}

void FocusIndexedItemBinder::SetSelectIndex(int32_t index) {
    selectIndex_ = index;
    // The index is stored, but a glide already running carries on to its old target.
    if (index == -1) return;
    const engine::ScrollView* list = scrollRect_.Get();
    engine::WidgetRect* content = list ? list->Content() : nullptr;
    const engine::WidgetRect* viewport = list ? list->Viewport() : nullptr;
    if (!content || !viewport) return;
    enableLerp_ = true;
    timer_ = 0;
    startPosition_ = content->Position();
    targetPosition_ = list->Vertical() ? VerticalTarget(*content) : HorizontalTarget(*content, *viewport);
    SetShield(true);
}

void FocusIndexedItemBinder::OnFrame() {
    if (!enableLerp_) return;
    timer_ += GetRuntime().GetTime().Delta();
    // The last frame does not return here: it goes on to the move below, where progress is held at
    // 1 and the content reaches its target.
    if (timer_ > lerpDuration_) {
        enableLerp_ = false;
        SetShield(false);
    }
    engine::WidgetRect* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    if (!content) return;
    // A duration of 0 or less gives 1 without dividing, so the content jumps to its place on the
    // next frame.
    const double progress = lerpDuration_ > 0 ? std::clamp(timer_ / lerpDuration_, 0.0, 1.0) : 1.0;
    content->SetPosition(Lerp(startPosition_, targetPosition_, static_cast<float>(progress)));
}

int32_t FocusIndexedItemBinder::Line() const {
    // Divides as double, since whole-number division would round down before ceil. With
    // fixedCount_ 3, index 2 gives 1 - 1 = 0 and index 3 gives 2 - 1 = 1.
    const double lines = std::ceil((static_cast<double>(selectIndex_) + 1) / fixedCount_);
    return static_cast<int32_t>(lines) - 1;
}

engine::Vector2 FocusIndexedItemBinder::VerticalTarget(const engine::WidgetRect& content) const {
    const int32_t row = fixedCount_ == 0 ? selectIndex_ : Line();
    if (row == 0) return {startPosition_.x, 0};
    const float y = std::min(itemSize_.y * static_cast<float>(row) - topOffset_, content.Size().y - downOffset_);
    return {startPosition_.x, y};
}

engine::Vector2 FocusIndexedItemBinder::HorizontalTarget(const engine::WidgetRect& content,
                                                         const engine::WidgetRect& viewport) const {
    const int32_t column = fixedCount_ == 0 ? 0 : Line();
    if (column == 0) return {0, startPosition_.y};
    const float width = viewport.Size().x;
    // With a viewport 400 wide, content 1000, items 100 and no offsets, the range is -600 to 0:
    // column 1 gives 100, cut to 0; column 5 gives -300; column 9 gives -700, raised to -600.
    const float x = ClampLowFirst(width * 0.5f - itemSize_.x * static_cast<float>(column),
                                  width - content.Size().x - rightOffset_, -leftOffset_);
    return {x, startPosition_.y};
}

void FocusIndexedItemBinder::SetShield(bool on) const {
    if (engine::Visual* shield = protectGroup_.Get()) shield->SetTakesTouches(on);
}

}  // namespace Vantor
