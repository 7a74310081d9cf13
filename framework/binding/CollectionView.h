#pragma once
// CollectionView: the ICollectionView over the views of one collection binding. Refresh shows the
// views whose items pass the filter (all without one) and hides the others, through
// BindingUtility::SetObjectActive; then, with a sort, puts every view (hidden ones too) at the
// sibling place of its item in sorted order (not a stable sort) and tells an item that is an
// ICollectionViewItem its place; then raises ViewChanged.

#include <vector>

#include "framework/binding/ICollectionView.h"
#include "framework/binding/ItemViews.h"

namespace Vantor {

class CollectionView final : public ICollectionView {
    ENGINE_OBJECT(CollectionView, ICollectionView)
public:
    explicit CollectionView(const ItemViews& bindingDictionary) : bindingDictionary_(&bindingDictionary) {}

    engine::Event<>& ViewChanged() override { return viewChanged_; }
    int32_t Count() const override { return count_; }
    const Filter& GetFilter() const override { return filter_; }
    void SetFilter(Filter filter) override { filter_ = std::move(filter); }
    const Sort& GetSort() const override { return sort_; }
    void SetSort(Sort sort) override { sort_ = std::move(sort); }
    void Refresh() override;

private:
    void ApplyFilter();
    void ApplySort();

    Filter filter_;
    Sort sort_;
    const ItemViews* bindingDictionary_;
    std::vector<const ItemView*> sortingList_;
    int32_t count_ = 0;
    engine::Event<> viewChanged_;
};

}  // namespace Vantor
