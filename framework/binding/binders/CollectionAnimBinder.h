#pragma once
// CollectionAnimBinder: a CollectionBinder whose rows are the cells of the Carousel on its object:
// each row made or released updates the carousel's cells and data count and refreshes it. A press
// on a cell scrolls the carousel to that item in 0.4 seconds and selects it; the carousel arriving
// at an item selects it. Without a Carousel it logs "Require Carousel Component" and binds
// nothing. Scene fields: those of CollectionBinder.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/widgets/Carousel.h"
#include "framework/binding/binders/CollectionBinder.h"

namespace Vantor {

class CollectionAnimBinder final : public CollectionBinder {
    ENGINE_OBJECT(CollectionAnimBinder, CollectionBinder)
public:
    static constexpr float kScrollSeconds = 0.4f;

protected:
    void OnStarted() override;
    void OnViewCreated(engine::SceneObject& view) override;
    void OnViewReleased(engine::SceneObject& view) override;

private:
    void OnPressedCell(int32_t index);
    void CellSelected(int32_t index);
    void UpdateCarousel();

    engine::Ref<engine::Carousel> carousel_;
    engine::ScopedSubscription pressed_;
    engine::ScopedSubscription selected_;
};

}  // namespace Vantor
