#pragma once
// CollectionBinding: keeps one view per item of a collection that a view model holds in a property
// (sourcePath, a dotted path as for Binding), each view's data context bound to its item, in step
// with the collection's changes:
//   Add      a view per new item, placed after the others (an insertion in the middle too)
//   Remove   the item's view released to the factory
//   Replace  the old item's view released, a view for the new one, then every view put in the
//            list's order
//   Move     the views put in the order the change gives (a sort makes and releases none)
//   Reset    every view released, then views for what the collection holds now
// An item met again (the same object twice in a list) keeps its one view until its last
// occurrence goes. When the property itself changes to another collection, the views follow it.
// A CollectionView, when asked for, is refreshed after every change.
//
// Problems are logged engine errors and leave the list empty: "bindingSource is null",
// "Binding failed, collectionObject is null", "Binding failed, collection source is not
// IEnumerable object. source={0}, sourcePath={1}, collectionSource={2}"; a change naming an item
// without a view logs "Unknown item {0}" and is skipped. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Collection.h"
#include "framework/binding/ChangeSubscription.h"
#include "framework/binding/CollectionView.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/IViewFactory.h"
#include "framework/binding/ItemViews.h"
#include "framework/binding/NotifyCollectionChangedEventArgs.h"
#include "framework/binding/PropertyName.h"

namespace Vantor {

class CollectionBinding final : public IBinding {
public:
    // A null factory logs "factory is null", an empty path "sourcePath is null"; either leaves the
    // binding unconfigured (it never binds).
    CollectionBinding(std::string_view sourcePath, IViewFactory* factory);
    CollectionBinding(const CollectionBinding&) = delete;
    CollectionBinding& operator=(const CollectionBinding&) = delete;

    bool IsBound() const override { return itemsSource_.Get() != nullptr; }
    void Bind(engine::Object& source) override;
    void Unbind() override;
    // "CollectionBinding (0000002A)".
    std::string ToString() const override;

    // Made once; lives as long as the binding.
    ICollectionView& CreateCollectionView();
    ICollectionView* GetCollectionView() const { return collectionView_.get(); }

    // The distinct items that have a view, and the view of one.
    size_t ViewCount() const { return bindingDictionary_.size(); }
    engine::SceneObject* ViewOf(const engine::Value& item) const;

private:
    template <class Items>
    void AddItems(const Items& items);
    template <class Items>
    void RemoveItems(const Items& items);
    template <class Items>
    void ResetViewOrder(const Items& items);
    void ClearItems();
    void RefreshView();
    void Subscribe();
    void Unsubscribe();
    void OnCollectionChanged(engine::Object& sender, const NotifyCollectionChangedEventArgs& e);
    void OnPropertyChanged(engine::Object& sender, PropertyName propertyName);
    // The collection the property holds now, or nullptr after logging what it holds instead (in
    // the words of a bind, or of a property change).
    engine::Collection* ReadCollection(bool binding) const;

    engine::ObjectRef source_;
    std::string sourcePath_;
    std::string sourcePropertyName_;
    engine::ObjectRef itemsSource_;
    IViewFactory* factory_;
    std::unique_ptr<CollectionView> collectionView_;
    ItemViews bindingDictionary_;
    ChangeSubscription collectionSubscription_;
    ChangeSubscription propertySubscription_;
    uint32_t id_ = NewBindingId();
    bool configured_ = false;
};

}  // namespace Vantor
