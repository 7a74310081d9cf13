/*
 * Feeds the rows of a CollectionBinder to a carousel. OnViewCreated and OnViewReleased change the
 * cell list as rows come and go and then call UpdateCarousel; in the other direction, the
 * carousel's events set its selected index.
 */
#include "framework/binding/binders/CollectionAnimBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/widgets/WidgetRect.h"

namespace Vantor {

ENGINE_REGISTER(CollectionAnimBinder)

void CollectionAnimBinder::OnStarted() {
    carousel_ = RequireWidget<engine::Carousel>("Require Carousel Component");
    if (!carousel_) return;
    pressed_ = carousel_->CellPressed.SubscribeScoped([this](int32_t index) { OnPressedCell(index); });
    selected_ = carousel_->Selected.SubscribeScoped([this](int32_t index) { CellSelected(index); });
    // Comes last because adding the bindings can create rows at once, and OnViewCreated ignores
    // rows while carousel_ is not set.
    CollectionBinder::OnStarted();
}

void CollectionAnimBinder::OnViewCreated(engine::SceneObject& view) {
    engine::WidgetRect* cell = view.Find<engine::WidgetRect>();
    if (!carousel_ || !cell) return;
    carousel_->Cells().Add(cell);
    UpdateCarousel();
}

void CollectionAnimBinder::OnViewReleased(engine::SceneObject& view) {
    engine::WidgetRect* cell = view.Find<engine::WidgetRect>();
    if (!carousel_ || !cell) return;
    carousel_->Cells().Remove(cell);
    UpdateCarousel();
}

void CollectionAnimBinder::UpdateCarousel() {
    // Counted from the cells, not from the collection: a row without a WidgetRect is never added
    // as a cell, so five rows of which one has none give a count of 4.
    carousel_->SetDataCount(static_cast<int32_t>(carousel_->Cells().size()));
    carousel_->RefreshCells();
}

void CollectionAnimBinder::OnPressedCell(int32_t index) {
    carousel_->ScrollTo(index, kScrollSeconds);
    carousel_->SetSelectedIndex(index);
    carousel_->RefreshCells();
}

void CollectionAnimBinder::CellSelected(int32_t index) {
    carousel_->SetSelectedIndex(index);
    carousel_->RefreshCells();
}

}  // namespace Vantor
