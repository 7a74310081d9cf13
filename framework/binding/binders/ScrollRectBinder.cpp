/*
 * Links a source vector and a scroll position both ways. One binding targets the widget's property
 * directly, and PositionChanged sends the player's scrolling back through that same binding.
 */
#include "framework/binding/binders/ScrollRectBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ScrollRectBinder)

void ScrollRectBinder::Describe(engine::TypeBuilder<ScrollRectBinder>& t) { t.Field("path", &ScrollRectBinder::path_); }

void ScrollRectBinder::OnStarted() {
    target_ = RequireWidget<engine::ScrollView>("Require ScrollView Component");
    if (!target_) return;
    Binding& binding = MakeBinding(path_, target_.Get(), "normalisedPosition");
    AddBindings();
    WriteBackOn(target_->PositionChanged, binding);
}

}  // namespace Vantor
