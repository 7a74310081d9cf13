#pragma once
// SliderBinder: binds source numbers to the ValueSlider on its object: minValuePath to its minimum
// and maxValuePath to its maximum (each when set), then valuePath to its value, in that order, so
// that the range is in place before the value is fitted into it. The player's drag writes the new
// value back at once; a source change moves the slider without a write back.

#include <string>

#include "engine/widgets/ValueSlider.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class SliderBinder final : public Binder {
    ENGINE_OBJECT(SliderBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<SliderBinder>& t);

    std::string valuePath_;
    std::string minValuePath_;
    std::string maxValuePath_;
    engine::Ref<engine::ValueSlider> target_;
};

}  // namespace Vantor
