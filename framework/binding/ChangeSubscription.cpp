#include "framework/binding/ChangeSubscription.h"

#include <utility>

namespace Vantor {

bool ChangeSubscription::ToProperties(engine::Object* object, PropertyChangedCallback callback) {
    Reset();
    auto* notifier = dynamic_cast<INotifyPropertyChanged*>(object);
    if (!notifier) return false;
    object_ = object;
    collection_ = false;
    handle_ = notifier->SubscribePropertyChanged(std::move(callback));
    return true;
}

bool ChangeSubscription::ToCollection(engine::Object* object, CollectionChangedCallback callback) {
    Reset();
    auto* notifier = dynamic_cast<INotifyCollectionChanged*>(object);
    if (!notifier) return false;
    object_ = object;
    collection_ = true;
    handle_ = notifier->SubscribeCollectionChanged(std::move(callback));
    return true;
}

void ChangeSubscription::Reset() {
    if (!handle_.IsValid()) return;
    engine::Object* object = object_.Get();
    if (collection_) {
        if (auto* notifier = dynamic_cast<INotifyCollectionChanged*>(object)) notifier->UnsubscribeCollectionChanged(handle_);
    } else if (auto* notifier = dynamic_cast<INotifyPropertyChanged*>(object)) {
        notifier->UnsubscribePropertyChanged(handle_);
    }
    handle_ = {};
    object_ = nullptr;
}

}  // namespace Vantor
