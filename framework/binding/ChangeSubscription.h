#pragma once
// ChangeSubscription: one subscription of a binding to an object's property changes or to a
// collection's changes, kept with the object it was made on, so that Reset (or the destructor)
// undoes it there, and does nothing once that object is gone. Subscribing to an object that sends
// no such change subscribes nothing.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/binding/INotifyCollectionChanged.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace Vantor {

class ChangeSubscription {
public:
    ChangeSubscription() = default;
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ~ChangeSubscription() { Reset(); }

    // Each resets first. Returns whether the object sends that change.
    bool ToProperties(engine::Object* object, PropertyChangedCallback callback);
    bool ToCollection(engine::Object* object, CollectionChangedCallback callback);
    void Reset();

private:
    engine::ObjectRef object_;
    engine::SubscriptionHandle handle_;
    bool collection_ = false;
};

}  // namespace Vantor
