/*
 * Keeps the selected index, the options and the caption in step. SetSelected and Choose both end
 * in RefreshShownValue, which fits the index and writes the caption. Only Choose checks for input
 * and raises the event.
 */
#include "engine/widgets/OptionPicker.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(OptionPicker)

void OptionPicker::Describe(TypeBuilder<OptionPicker>& t) {
    t.Field("options", &OptionPicker::options_);
    t.Property("selected", &OptionPicker::Selected, &OptionPicker::SetSelected);
    t.Field("caption", &OptionPicker::caption_);
    t.Event("SelectionChanged", &OptionPicker::SelectionChanged);
}

int32_t OptionPicker::Fit(int32_t index) const {
    const auto last = static_cast<int32_t>(options_.size()) - 1;
    // With 3 options, 5 becomes 2 and -1 becomes 0. With none, last is -1; raising it to 0 keeps
    // clamp's upper bound from falling below its lower one.
    return std::clamp(index, 0, std::max(last, 0));
}

void OptionPicker::SetSelected(int32_t index) {
    selected_ = index;
    RefreshShownValue();
}

void OptionPicker::RefreshShownValue() {
    // Fitted again because the options may have been cleared or replaced since the index was set.
    selected_ = Fit(selected_);
    if (Label* caption = Caption()) {
        caption->SetText(options_.empty() ? std::string_view() : std::string_view(options_[static_cast<size_t>(selected_)]));
    }
}

void OptionPicker::Choose(int32_t index) {
    if (!TakesInput()) return;
    const int32_t fitted = Fit(index);
    if (fitted == selected_) return;
    selected_ = fitted;
    RefreshShownValue();
    SelectionChanged.Raise(selected_);
}

}  // namespace engine
