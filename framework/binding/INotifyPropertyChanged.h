#pragma once
// INotifyPropertyChanged: the one change event of everything a screen can bind to (view models,
// item models, client copies of records, observable collections). A notification carries the
// sender and the name of the property that changed, or no name, which means that every property
// of the sender may have changed (see PropertyName; the text is valid during the call only).
//
// The properties themselves are read and written through the sender's property table
// (engine::Object::GetPropertyValue / SetPropertyValue), by the name the notification carries.
// Every implementer also lists the event in its type table as "PropertyChanged", so it can be
// subscribed to by name (engine::Object::SubscribeEvent).
//
// What a subscriber hears differs by sender, and both rules stay:
// - a change-tracked record raises on every set of a field, also for an equal value (so every
//   field a received change set carries is heard);
// - a bindable source (BindableObject, BindableComponent, BindableAsset) raises only when the
//   value really changed (SetProperty returned true), or when asked to (NotifyPropertyChanged);
// - an observable collection raises its own properties ("Count", and the dictionary's "Item[]",
//   "Keys", "Values") after each change.
// A binder must work with all of them: it may hear a name whose value is unchanged, and it hears
// nothing of a set that changed nothing on a bindable source.
//
// An implementer owns a PropertyChangedEvent (which subscription Unsubscribe(key) takes away is
// its choice: the bindable bases remove the first, collections and records the last) and returns
// it from PropertyChangedSubscribers(); it raises with Invoke(*this, name).

#include <utility>

#include "engine/core/Object.h"
#include "framework/binding/BindingEvent.h"
#include "framework/binding/PropertyName.h"

namespace Vantor {

using PropertyChangedEvent = BindingEvent<engine::Object&, PropertyName>;
using PropertyChangedCallback = PropertyChangedEvent::Callback;

class INotifyPropertyChanged {
public:
    engine::SubscriptionHandle SubscribePropertyChanged(PropertyChangedCallback callback,
                                                        engine::SubscriptionKey key = {}) {
        return PropertyChangedSubscribers().Add(std::move(callback), key);
    }
    template <class T>
    engine::SubscriptionHandle SubscribePropertyChanged(T* owner, PropertyChangedEvent::Method<T> method) {
        return PropertyChangedSubscribers().Add(owner, method);
    }

    bool UnsubscribePropertyChanged(engine::SubscriptionHandle handle) {
        return PropertyChangedSubscribers().Remove(handle);
    }
    // One subscription of the callback the key names (which one: see BindingEvent).
    bool UnsubscribePropertyChanged(const engine::SubscriptionKey& key) {
        return PropertyChangedSubscribers().Remove(key);
    }
    template <class T>
    bool UnsubscribePropertyChanged(T* owner, PropertyChangedEvent::Method<T> method) {
        return PropertyChangedSubscribers().Remove(owner, method);
    }

protected:
    ~INotifyPropertyChanged() = default;
    virtual PropertyChangedEvent& PropertyChangedSubscribers() = 0;
};

}  // namespace Vantor
