/*
 * Checks once a frame whether a touch has just begun outside a set of rectangles and, if so, runs
 * a bound command. The binding only supplies the command; OnFrame leaves early until it is bound
 * and the command is set.
 */
#include "framework/binding/binders/ClickOutSideBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/TouchState.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {

ENGINE_REGISTER(ClickOutSideBinder)

void ClickOutSideBinder::Describe(engine::TypeBuilder<ClickOutSideBinder>& t) {
    t.Field("path", &ClickOutSideBinder::path_);
    t.Field("transforms", &ClickOutSideBinder::transforms_);
    t.Property("Command", &ClickOutSideBinder::Command, &ClickOutSideBinder::SetCommand);
}

void ClickOutSideBinder::OnStarted() {
    binding_ = &MakeBinding(path_, this, "Command");
    binding_->SetFlags(Binding::ControlFlags::ResetTargetValue);
    AddBindings();
}

void ClickOutSideBinder::OnFrame() {
    IOutsideCommand* command = command_.Get();
    if (!binding_ || !binding_->IsBound() || !command) return;
    const engine::TouchState& touches = GetRuntime().Touches();
    // The count is tested before At(0) is read. Only the touch at index 0 is looked at, so one
    // that begins at index 1 while the first is held runs nothing.
    if (touches.Count() == 0 || touches.At(0).stage != engine::TouchStage::Began) return;
    if (!IsInside(touches.PointerPosition())) command->Execute();
}

bool ClickOutSideBinder::IsInside(engine::Vector2 screenPoint) const {
    for (const engine::Ref<engine::WidgetRect>& area : transforms_.Items()) {
        // Empty references are skipped. With no usable rectangle in the list, every position
        // counts as outside.
        if (area && area->Contains(screenPoint)) return true;
    }
    return false;
}

}  // namespace Vantor
