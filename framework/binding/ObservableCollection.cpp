#include "framework/binding/ObservableCollection.h"

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ObservableCollection)

void ObservableCollection::Describe(engine::TypeBuilder<ObservableCollection>& t) {
    t.Property("Count", [](const ObservableCollection& collection) { return static_cast<int32_t>(collection.Count()); });
    t.Event("CollectionChanged", &ObservableCollection::collectionChanged_);
    t.Event("PropertyChanged", &ObservableCollection::propertyChanged_);
}

void ObservableCollection::RaiseCollectionChanged(const NotifyCollectionChangedEventArgs& e) {
    if (isNotifying_) collectionChanged_.Invoke(*this, e);
}

}  // namespace Vantor
