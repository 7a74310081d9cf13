/*
 * Fills an option picker from a source list and ties its chosen index to a source value. OnStarted
 * makes the options binding before the index binding, and both go live in AddBindings.
 */
#include "framework/binding/binders/DropdownBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"

namespace Vantor {

ENGINE_REGISTER(DropdownBinder)

void DropdownBinder::Describe(engine::TypeBuilder<DropdownBinder>& t) {
    t.Field("valuePath", &DropdownBinder::valuePath_);
    t.Field("stringOptionsPath", &DropdownBinder::stringOptionsPath_);
    t.Property("StringOptions", &DropdownBinder::StringOptions, &DropdownBinder::SetStringOptions);
}

void DropdownBinder::OnStarted() {
    target_ = RequireWidget<engine::OptionPicker>("Require Dropdown Component");
    if (!target_) return;
    if (!stringOptionsPath_.empty()) MakeBinding(stringOptionsPath_, this, "StringOptions");
    Binding& value = MakeBinding(valuePath_, target_.Get(), "selected");
    AddBindings();
    // Hooked up after AddBindings, so selection changes raised while the first values go in are
    // not written back.
    WriteBackOn(target_->SelectionChanged, value);
}

const engine::Collection* DropdownBinder::StringOptions() const {
    const engine::OptionPicker* picker = target_.Get();
    return picker ? &picker->Options() : nullptr;
}

void DropdownBinder::SetStringOptions(const engine::Collection* options) {
    engine::OptionPicker* picker = target_.Get();
    if (!picker) return;
    picker->ClearOptions();
    // A null list counts as empty: the old options are still cleared and the caption refreshed.
    const size_t count = options ? options->Count() : 0;
    for (size_t i = 0; i < count; ++i) picker->AddOption(engine::Format("{0}", options->At(i)));
    picker->RefreshShownValue();
}

}  // namespace Vantor
