#pragma once
// ObservableCollection: the base of ObservableList and ObservableDictionary. It owns their two
// events (the collection change and the property change of their own properties, "Count" and
// the dictionary's "Item[]", "Keys", "Values"), the IsNotifying switch, and the reflected
// property "Count" that bindings read by name; its type table lists the events as
// "CollectionChanged" and "PropertyChanged".
//
// While IsNotifying is false the collection change is not raised; property changes still are.
// Both events remove a callback's last subscription (RemoveMatch::Last). With no subscriber a
// change builds no event arguments and allocates nothing for its notifications.
//
// A collection held in a property is a Value of kind Collection whose class is
// ObservableCollection for every item type: read it as ObservableCollection* (or
// engine::Collection*) and dynamic_cast to the typed collection.

#include <string_view>

#include "engine/core/Collection.h"
#include "framework/binding/INotifyCollectionChanged.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace Vantor {

class ObservableCollection : public engine::Collection, public INotifyCollectionChanged, public INotifyPropertyChanged {
    ENGINE_OBJECT(ObservableCollection, engine::Collection)
public:
    static constexpr std::string_view CountString = "Count";

    bool IsNotifying() const { return isNotifying_; }
    void SetNotifying(bool notifying) { isNotifying_ = notifying; }

protected:
    ObservableCollection() = default;

    // Whether a collection change raised now would reach anyone: build its arguments only then.
    bool WouldRaiseCollectionChanged() const { return isNotifying_ && !collectionChanged_.IsEmpty(); }
    void RaiseCollectionChanged(const NotifyCollectionChangedEventArgs& e);
    void RaisePropertyChanged(std::string_view propertyName) { propertyChanged_.Invoke(*this, propertyName); }

private:
    static void Describe(engine::TypeBuilder<ObservableCollection>& t);
    CollectionChangedEvent& CollectionChangedSubscribers() final { return collectionChanged_; }
    PropertyChangedEvent& PropertyChangedSubscribers() final { return propertyChanged_; }

    CollectionChangedEvent collectionChanged_{RemoveMatch::Last};
    PropertyChangedEvent propertyChanged_{RemoveMatch::Last};
    bool isNotifying_ = true;
};

}  // namespace Vantor
