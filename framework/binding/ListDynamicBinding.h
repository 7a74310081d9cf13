#pragma once
// ListDynamicBinding: the binding of a list that keeps views only for the rows in sight, which its
// factory names (IDynamicViewFactory::GetDynamicList). The list is the source's property
// sourcePath (one name, no path), or the source itself when sourcePath is empty. Each live row is
// a view whose data context is bound to the list's item at its index. Any change of the list
// makes the rows in sight again; UpdateItems, after a scroll, releases the rows gone out of sight
// and makes those come into it. A list that is not one logs "Source {0} is not IList object." and
// stays unbound. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Collection.h"
#include "framework/binding/ChangeSubscription.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/IDynamicViewFactory.h"
#include "framework/binding/NotifyCollectionChangedEventArgs.h"
#include "framework/binding/PropertyName.h"

namespace Vantor {

class ListDynamicBinding final : public IBinding {
public:
    struct Item {
        engine::Ref<engine::SceneObject> view;
        int32_t index = 0;
    };

    ListDynamicBinding(std::string_view sourcePath, IDynamicViewFactory* factory);
    ListDynamicBinding(const ListDynamicBinding&) = delete;
    ListDynamicBinding& operator=(const ListDynamicBinding&) = delete;

    bool IsBound() const override { return itemsSource_.Get() != nullptr; }
    void Bind(engine::Object& source) override;
    void Unbind() override;
    // "ListDynamicBinding (0000002A)".
    std::string ToString() const override;

    // The items of the bound list (0 while unbound).
    int32_t Count() const;
    bool BindToProperty() const { return !sourcePath_.empty(); }
    void UpdateItems();

    // The live rows by index.
    const std::map<int32_t, Item>& Items() const { return bindingDictionary_; }

private:
    void BindList(engine::Object& source, engine::Collection& list);
    void CreateItems();
    void AddNewItem(int32_t index);
    void ReleaseItem(const Item& item);
    void ClearItems();
    void Subscribe();
    void Unsubscribe();
    void OnCollectionChanged(engine::Object& sender, const NotifyCollectionChangedEventArgs& e);
    void OnPropertyChanged(engine::Object& sender, PropertyName propertyName);
    // The list source holds (or is); nullptr after logging when it is not one.
    engine::Collection* ReadList(engine::Object& source) const;

    engine::ObjectRef source_;
    std::string sourcePath_;
    engine::ObjectRef itemsSource_;
    IDynamicViewFactory* factory_;
    std::vector<int32_t> pendingList_;
    std::map<int32_t, Item> bindingDictionary_;
    ChangeSubscription collectionSubscription_;
    ChangeSubscription propertySubscription_;
    uint32_t id_ = NewBindingId();
};

}  // namespace Vantor
