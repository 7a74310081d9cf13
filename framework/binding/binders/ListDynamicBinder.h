#pragma once
// ListDynamicBinder: shows a long list in the ScrollView on its object with views for the rows in
// sight only. Rows are itemSize layout units tall (Vertical) or wide (Horizontal), laid out from
// the content's top (or left) edge; the content is sized to hold them all. One frame after it
// starts, the binder binds the list at path (one property name, or the source itself when empty);
// after that, once a frame after the player scrolled, rows that left the viewport are released
// and rows that entered it are made. Rows come from the template's pool with usePool, else from a
// queue of released rows kept by the binder, else as copies of itemTemplate.
//
// Vertical: with the content's position p (how far it is scrolled up) and the viewport's height
// v, the rows in sight are p / itemSize to (p + v) / itemSize, truncated and clamped to the list:
// itemSize 100, a viewport of 350 and the content scrolled to 120 show rows 1 to 4. Horizontal
// alike, with the content scrolled left by -p.x and the viewport's width. An itemSize of zero or
// less shows no rows (logged once).
// Scene fields: path, itemTemplate, itemSize, viewType, usePool.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "framework/binding/IDynamicViewFactory.h"
#include "framework/binding/ListDynamicBinding.h"
#include "framework/binding/ViewPool.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ListDynamicBinder final : public Binder, public IDynamicViewFactory {
    ENGINE_OBJECT(ListDynamicBinder, Binder)
public:
    enum class ScrollViewType : int32_t { Horizontal = 0, Vertical = 1 };

    // nullptr until the binder has bound (one frame after its first).
    const ListDynamicBinding* GetBinding() const { return binding_.get(); }

    engine::SceneObject* CreateViewItem() override;
    void ReleaseViewItem(engine::SceneObject& view) override;
    const std::vector<int32_t>& GetDynamicList() override;
    void RefreshView() override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<ListDynamicBinder>& t);
    engine::Routine BindAfterAFrame();
    // The first and last rows in sight along the list's axis; false when none.
    bool RowsInSight(int32_t count, int32_t& first, int32_t& last) const;
    void PlaceRow(engine::SceneObject& view, int32_t index, engine::Vector2 contentSize) const;

    std::string path_;
    engine::Ref<engine::SceneObject> itemTemplate_;
    float itemSize_ = 100;
    ScrollViewType viewType_ = ScrollViewType::Vertical;
    bool usePool_ = false;
    std::unique_ptr<ListDynamicBinding> binding_;
    engine::Ref<ViewPool> viewPool_;
    engine::Ref<engine::ScrollView> scrollRect_;
    engine::Ref<engine::WidgetRect> content_;
    std::vector<int32_t> indexList_;
    std::deque<engine::Ref<engine::SceneObject>> cachedViewQueue_;
    engine::ScopedSubscription scrolled_;
    bool dirtyFlag_ = false;
    bool reportedItemSize_ = false;
};

ENGINE_ENUM(ListDynamicBinder::ScrollViewType, Horizontal, Vertical)

}  // namespace Vantor
