#include "framework/binding/NotifyCollectionChangedEventArgs.h"

#include <string>

namespace Vantor {
namespace {

[[noreturn]] void Unhandled(NotifyCollectionChangedAction action) {
    throw engine::ArgumentError(std::string("Unhandled action ") + ToString(action));
}

}  // namespace

const char* ToString(NotifyCollectionChangedAction action) {
    switch (action) {
        case NotifyCollectionChangedAction::Add: return "Add";
        case NotifyCollectionChangedAction::Remove: return "Remove";
        case NotifyCollectionChangedAction::Replace: return "Replace";
        case NotifyCollectionChangedAction::Move: return "Move";
        case NotifyCollectionChangedAction::Reset: return "Reset";
    }
    return "Unknown";
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Action action) : action_(action) {
    if (action != Action::Reset) throw engine::ArgumentError("Only support Reset");
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Action action, ChangedItems items) : action_(action) {
    switch (action) {
        case Action::Add:
        case Action::Move: newItems_ = items; break;
        case Action::Remove: oldItems_ = items; break;
        default: Unhandled(action);
    }
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Action action, ChangedItems item, Single)
    : action_(action) {
    switch (action) {
        case Action::Add: newItems_ = item; break;
        case Action::Remove: oldItems_ = item; break;
        default: Unhandled(action);
    }
}

void NotifyCollectionChangedEventArgs::RequireReplace() const {
    if (action_ != Action::Replace) throw engine::ArgumentError("Only support Replace action");
}

}  // namespace Vantor
