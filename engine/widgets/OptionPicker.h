#pragma once
// OptionPicker: a drop-down list of text options, one of them chosen. The caption, a Label, shows
// the chosen option's text: written when the choice changes, and by RefreshShownValue after the
// options changed. Selected is an index into options, kept in range (0 while there are none).
// Setting Selected (from code, a binding or a scene) raises nothing; the player's choice, Choose,
// raises SelectionChanged when the index changed, while the picker takes input.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/widgets/Interactive.h"
#include "engine/widgets/Label.h"

namespace engine {

class OptionPicker : public Interactive {
    ENGINE_OBJECT(OptionPicker, Interactive)
public:
    Event<int32_t> SelectionChanged;

    const List<std::string>& Options() const { return options_; }
    void ClearOptions() { options_.Clear(); }
    void AddOption(std::string text) { options_.Add(std::move(text)); }
    int32_t Selected() const { return selected_; }
    void SetSelected(int32_t index);
    Label* Caption() const { return caption_.Get(); }
    void SetCaption(Label* caption) { caption_ = caption; }

    // Writes the chosen option's text (empty when there is none) into the caption.
    void RefreshShownValue();
    void Choose(int32_t index);

private:
    static void Describe(TypeBuilder<OptionPicker>& t);
    int32_t Fit(int32_t index) const;

    List<std::string> options_;
    int32_t selected_ = 0;
    Ref<Label> caption_;
};

}  // namespace engine
