#pragma once
// NotifyCollectionChangedEventArgs: what one collection change did and to which items. Changes
// carry items only, never positions; a consumer that needs positions reads the collection.
//
// The forms and the actions each accepts (any other action is an argument error):
// - (action): Reset only; no items.
// - (action, item): Add (new items) or Remove (old items), one item.
// - (action, items): Add or Move (new items) or Remove (old items).
// - (action, newItem, oldItem): Replace only.
// The items are views (see ChangedItems): the arguments are valid during the notification only.
// A subscriber by name (engine::EventInfo) gets them boxed in a value, under the same rule.

#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "framework/binding/ChangedItems.h"
#include "framework/binding/NotifyCollectionChangedAction.h"

namespace Vantor {

class NotifyCollectionChangedEventArgs {
public:
    using Action = NotifyCollectionChangedAction;

    explicit NotifyCollectionChangedEventArgs(Action action);
    NotifyCollectionChangedEventArgs(Action action, ChangedItems items);
    template <class T>
        requires(!std::is_same_v<T, ChangedItems>)
    NotifyCollectionChangedEventArgs(Action action, const T& changedItem)
        : NotifyCollectionChangedEventArgs(action, ChangedItems::Of(changedItem), Single{}) {}
    template <class T>
    NotifyCollectionChangedEventArgs(Action action, const T& newItem, const T& oldItem)
        : action_(action), newItems_(ChangedItems::Of(newItem)), oldItems_(ChangedItems::Of(oldItem)) {
        RequireReplace();
    }

    Action GetAction() const { return action_; }
    // Empty where the action has none.
    const ChangedItems& NewItems() const { return newItems_; }
    const ChangedItems& OldItems() const { return oldItems_; }

    // The same action over the same views.
    bool operator==(const NotifyCollectionChangedEventArgs&) const = default;

private:
    struct Single {};
    NotifyCollectionChangedEventArgs(Action action, ChangedItems item, Single);
    void RequireReplace() const;

    Action action_;
    ChangedItems newItems_;
    ChangedItems oldItems_;
};
ENGINE_VALUE_TYPE(NotifyCollectionChangedEventArgs)

}  // namespace Vantor
