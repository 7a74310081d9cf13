/*
 * Keeps a scrolling list populated with views for just the rows near the viewport. The binder
 * hands itself to its ListDynamicBinding as the view factory, supplying row numbers, views and
 * their placement. Scrolling merely sets dirtyFlag_; OnLateFrame then lets the binding update its
 * items and lays them out with RefreshView. Released views wait in a pool or in cachedViewQueue_
 * for reuse.
 */
#include "framework/binding/binders/ListDynamicBinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"
#include "framework/binding/ViewPoolManager.h"

namespace Vantor {
namespace {

// The row at a distance along the list, clamped to the rows there are (NaN counts as 0), so that
// no out-of-range number is ever made an integer.
int32_t RowAt(double distance, double itemSize, int32_t count) {
    const double row = std::trunc(distance / itemSize);
    // Written as a negation because comparisons with NaN are false; it also catches negative
    // distances, as when the content is pulled past its start.
    if (!(row > 0)) return 0;
    // The comparison is made in double, before the cast: with 10 rows, row 12 becomes 9. It needs
    // a count of at least 1, which RowsInSight checks first.
    return row >= count - 1 ? count - 1 : static_cast<int32_t>(row);
}

}  // namespace

ENGINE_REGISTER(ListDynamicBinder)

void ListDynamicBinder::Describe(engine::TypeBuilder<ListDynamicBinder>& t) {
    t.Field("path", &ListDynamicBinder::path_);
    t.Field("itemTemplate", &ListDynamicBinder::itemTemplate_);
    t.Field("itemSize", &ListDynamicBinder::itemSize_);
    t.Field("viewType", &ListDynamicBinder::viewType_);
    t.Field("usePool", &ListDynamicBinder::usePool_);
}

void ListDynamicBinder::OnStarted() {
    scrollRect_ = RequireWidget<engine::ScrollView>("Require ScrollView Component");
    if (!scrollRect_) return;
    content_ = scrollRect_->Content();
    RunRoutine(BindAfterAFrame());
}

engine::Routine ListDynamicBinder::BindAfterAFrame() {
    // Until the routine resumes binding_ is null, so the other methods test it before use.
    co_await engine::NextFrame();
    binding_ = std::make_unique<ListDynamicBinding>(path_, this);
    Track(*binding_);
    AddBindings();
    if (usePool_) {
        // Without a pool manager viewPool_ stays empty, and rows are kept in the binder's own
        // queue instead.
        if (ViewPoolManager* pools = ViewPoolManager::Instance()) viewPool_ = pools->GetPool(itemTemplate_.Get());
    }
    // Several scroll events in one frame collapse into one update. The callback captures this, so
    // the subscription must end before the binder does.
    scrolled_ = scrollRect_->PositionChanged.SubscribeScoped([this](engine::Vector2) { dirtyFlag_ = true; });
}

void ListDynamicBinder::OnLateFrame() {
    if (!dirtyFlag_) return;
    // Cleared before the update, so a scroll raised while rows are updated is kept for the next
    // frame. A scroll that comes while unbound is dropped.
    dirtyFlag_ = false;
    if (!binding_ || !binding_->IsBound()) return;
    binding_->UpdateItems();
    RefreshView();
}

void ListDynamicBinder::OnDestroyed() {
    scrolled_.Reset();
    Binder::OnDestroyed();
    // Runs after the base clean-up, so a view released into the queue during it is destroyed as
    // well.
    for (const engine::Ref<engine::SceneObject>& view : cachedViewQueue_) {
        if (view) view->DestroyAtFrameEnd();
    }
    cachedViewQueue_.clear();
}

bool ListDynamicBinder::RowsInSight(int32_t count, int32_t& first, int32_t& last) const {
    const engine::WidgetRect* content = content_.Get();
    const engine::WidgetRect* viewport = scrollRect_ ? scrollRect_->Viewport() : nullptr;
    if (count <= 0 || !content || !viewport) return false;
    const double size = itemSize_;
    const bool vertical = viewType_ == ScrollViewType::Vertical;
    // Scrolling on raises y but lowers x, hence the minus sign: a content x of -250 means 250
    // scrolled.
    const double scrolled = vertical ? content->Position().y : -content->Position().x;
    const double shown = vertical ? viewport->Size().y : viewport->Size().x;
    first = RowAt(scrolled, size, count);
    // The last row is inclusive, so one that only touches the far edge counts: itemSize 100, no
    // scroll and a viewport of 300 give rows 0 to 3.
    last = RowAt(scrolled + shown, size, count);
    return true;
}

// Returns a reference to a reused member, so the next call overwrites the list a caller still
// holds.
const std::vector<int32_t>& ListDynamicBinder::GetDynamicList() {
    indexList_.clear();
    // This also rejects NaN, and it keeps the division in RowAt away from zero.
    if (!(itemSize_ > 0)) {
        if (!reportedItemSize_) BindingUtility::LogError(engine::Format("itemSize {0} is not above zero", itemSize_), Owner());
        reportedItemSize_ = true;
        return indexList_;
    }
    int32_t first = 0;
    int32_t last = 0;
    if (!binding_ || !RowsInSight(binding_->Count(), first, last)) return indexList_;
    for (int32_t index = first; index <= last; ++index) indexList_.push_back(index);
    return indexList_;
}

void ListDynamicBinder::RefreshView() {
    engine::WidgetRect* content = content_.Get();
    if (!content || !binding_) return;
    // Covers the whole list, not just the rows with views: 25 rows of 100 make 2500, so the scroll
    // range stays right.
    const float length = (itemSize_ > 0 ? itemSize_ : 0) * static_cast<float>(binding_->Count());
    const bool vertical = viewType_ == ScrollViewType::Vertical;
    const engine::Vector2 size = vertical ? engine::Vector2{0, length} : engine::Vector2{length, 0};
    if (content->SizeAdjust() != size) content->SetSizeAdjust(size);
    // Read after the resize, because PlaceRow takes the extent across the list from it.
    const engine::Vector2 contentSize = content->Size();
    for (const auto& [index, item] : binding_->Items()) {
        if (engine::SceneObject* view = item.view.Get()) PlaceRow(*view, index, contentSize);
    }
}

void ListDynamicBinder::PlaceRow(engine::SceneObject& view, int32_t index, engine::Vector2 contentSize) const {
    if (engine::WidgetRect* rect = view.Find<engine::WidgetRect>()) {
        // The middle of the row: with itemSize 100, index 2 lies at 50 + 200 = 250. Vertical lists
        // negate it, as rows run downwards from the top.
        const float along = itemSize_ * 0.5f + itemSize_ * static_cast<float>(index);
        const bool vertical = viewType_ == ScrollViewType::Vertical;
        const engine::Vector2 position = vertical ? engine::Vector2{contentSize.x * 0.5f, -along}
                                                  : engine::Vector2{along, contentSize.y * 0.5f};
        const engine::Vector2 size = vertical ? engine::Vector2{contentSize.x, itemSize_}
                                              : engine::Vector2{itemSize_, contentSize.y};
        if (rect->Position() != position) rect->SetPosition(position);
        if (rect->SizeAdjust() != size) rect->SetSizeAdjust(size);
    }
    const std::string name = engine::Format("{0} {1}", itemTemplate_ ? itemTemplate_->Name() : std::string(), index);
    if (view.Name() != name) view.SetName(name);
}

engine::SceneObject* ListDynamicBinder::CreateViewItem() {
    engine::SceneObject* view = nullptr;
    if (ViewPool* pool = viewPool_.Get()) {
        view = pool->GetViewItem();
    } else {
        // A queued view may have been destroyed meanwhile, so dead references are dropped until a
        // live one turns up or the queue is empty.
        while (!view && !cachedViewQueue_.empty()) {
            view = cachedViewQueue_.front().Get();
            cachedViewQueue_.pop_front();
        }
    }
    engine::SceneObject* parent = content_ ? &content_->Owner() : &Owner();
    // Also the fallback when the pool returns no view.
    if (!view && itemTemplate_) view = &GetRuntime().Copy(*itemTemplate_, parent);
    if (!view) return nullptr;
    // A reused view can arrive inactive or under another parent, so both are put right here.
    if (!view->ActiveSelf()) view->SetActiveSelf(true);
    if (view->Parent() != parent) view->ChangeParent(parent);
    return view;
}

void ListDynamicBinder::ReleaseViewItem(engine::SceneObject& view) {
    if (ViewPool* pool = viewPool_.Get()) {
        pool->ReleaseViewItem(view);
        return;
    }
    // Hidden but not destroyed; CreateViewItem activates it again on reuse.
    view.SetActiveSelf(false);
    view.SetName(engine::Format("{0} (cached)", itemTemplate_ ? itemTemplate_->Name() : std::string()));
    cachedViewQueue_.emplace_back(&view);
}

}  // namespace Vantor
