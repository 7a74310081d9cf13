#pragma once
// INotifyCollectionChanged: the change event of an observable collection. A callback receives the
// collection and what changed (see NotifyCollectionChangedEventArgs); the same callback may be
// subscribed more than once, and unsubscribing it by its key takes away its last subscription.
// The collections list the event in their type table as "CollectionChanged".

#include <utility>

#include "engine/core/Object.h"
#include "framework/binding/BindingEvent.h"
#include "framework/binding/NotifyCollectionChangedEventArgs.h"

namespace Vantor {

using CollectionChangedEvent = BindingEvent<engine::Object&, const NotifyCollectionChangedEventArgs&>;
using CollectionChangedCallback = CollectionChangedEvent::Callback;

class INotifyCollectionChanged {
public:
    engine::SubscriptionHandle SubscribeCollectionChanged(CollectionChangedCallback callback,
                                                          engine::SubscriptionKey key = {}) {
        return CollectionChangedSubscribers().Add(std::move(callback), key);
    }
    template <class T>
    engine::SubscriptionHandle SubscribeCollectionChanged(T* owner, CollectionChangedEvent::Method<T> method) {
        return CollectionChangedSubscribers().Add(owner, method);
    }

    bool UnsubscribeCollectionChanged(engine::SubscriptionHandle handle) {
        return CollectionChangedSubscribers().Remove(handle);
    }
    bool UnsubscribeCollectionChanged(const engine::SubscriptionKey& key) {
        return CollectionChangedSubscribers().Remove(key);
    }
    template <class T>
    bool UnsubscribeCollectionChanged(T* owner, CollectionChangedEvent::Method<T> method) {
        return CollectionChangedSubscribers().Remove(owner, method);
    }

protected:
    ~INotifyCollectionChanged() = default;
    virtual CollectionChangedEvent& CollectionChangedSubscribers() = 0;
};

}  // namespace Vantor
