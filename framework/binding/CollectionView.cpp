#include "framework/binding/CollectionView.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/ICollectionViewItem.h"

namespace Vantor {

ENGINE_REGISTER(CollectionView)

void CollectionView::Refresh() {
    ApplyFilter();
    ApplySort();
    viewChanged_.Raise();
}

void CollectionView::ApplyFilter() {
    count_ = 0;
    for (const auto& [key, entry] : *bindingDictionary_) {
        engine::SceneObject* view = entry.view.Get();
        if (!view) continue;
        const bool shown = !filter_ || filter_(entry.item);
        BindingUtility::SetObjectActive(*view, shown);
        count_ += shown ? 1 : 0;
    }
}

void CollectionView::ApplySort() {
    if (!sort_) return;
    for (const auto& [key, entry] : *bindingDictionary_) sortingList_.push_back(&entry);
    std::sort(sortingList_.begin(), sortingList_.end(),
              [this](const ItemView* a, const ItemView* b) { return sort_(a->item, b->item) < 0; });
    for (size_t i = 0; i < sortingList_.size(); ++i) {
        const ItemView& entry = *sortingList_[i];
        if (engine::SceneObject* view = entry.view.Get()) view->MoveToIndex(i);
        if (auto* indexed = dynamic_cast<ICollectionViewItem*>(ItemObject(entry.item))) {
            indexed->SetIndex(static_cast<int32_t>(i));
        }
    }
    sortingList_.clear();
}

}  // namespace Vantor
