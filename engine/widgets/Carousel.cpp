#include "engine/widgets/Carousel.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

ENGINE_REGISTER(Carousel)

void Carousel::Describe(TypeBuilder<Carousel>& t) {
    t.Field("cells", &Carousel::cells_);
    t.Property("dataCount", &Carousel::DataCount, &Carousel::SetDataCount);
    t.Property("position", &Carousel::Position, &Carousel::SetPosition);
    t.Property("selectedIndex", &Carousel::SelectedIndex, &Carousel::SetSelectedIndex);
    t.Event("PositionChanged", &Carousel::PositionChanged);
    t.Event("Selected", &Carousel::Selected);
    t.Event("CellPressed", &Carousel::CellPressed);
    t.Event("CellsRefreshed", &Carousel::CellsRefreshed);
}

void Carousel::SetPosition(float position) {
    scroll_.reset();
    MoveTo(position);
}

void Carousel::MoveTo(float position) {
    if (position == position_) return;
    position_ = position;
    PositionChanged.Raise(position_);
}

void Carousel::ScrollTo(int32_t index, float seconds) {
    if (seconds <= 0) {
        Arrive(index);
        return;
    }
    scroll_ = Scroll{position_, index, seconds, 0};
}

void Carousel::Arrive(int32_t index) {
    scroll_.reset();
    MoveTo(static_cast<float>(index));
    Selected.Raise(index);
}

void Carousel::OnFrame() {
    if (!scroll_) return;
    scroll_->elapsed += static_cast<float>(GetRuntime().GetTime().Delta());
    if (scroll_->elapsed >= scroll_->seconds) {
        Arrive(scroll_->to);
        return;
    }
    const float done = std::clamp(scroll_->elapsed / scroll_->seconds, 0.0f, 1.0f);
    MoveTo(scroll_->from + (static_cast<float>(scroll_->to) - scroll_->from) * done);
}

}  // namespace engine
