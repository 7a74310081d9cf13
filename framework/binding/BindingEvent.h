#pragma once
// BindingEvent: the subscriber list of one change event of a bindable object (its property
// changes, or a collection's changes), on the engine's Event and its one dispatch rule: the
// members of a pass are fixed when it starts, minus those removed during it; a callback added
// during a pass runs from the next one.
//
// Subscribing returns a handle. "Remove this callback" needs a name for the callback: a key (an
// owner and a member function, or an owner and a tag). The same callback may be subscribed more
// than once; Remove(key) takes away one of its subscriptions: the first one for the sources'
// property changes, the last one for the collections' events (chosen at construction).
//
//   source.SubscribePropertyChanged(this, &Label::OnSourceChanged);    // keyed by (this, method)
//   source.UnsubscribePropertyChanged(this, &Label::OnSourceChanged);  // one of them goes

#include <cstddef>
#include <utility>

#include "engine/core/Event.h"

namespace Vantor {

// Which subscription of a callback named by its key Remove(key) takes away.
enum class RemoveMatch { First, Last };

template <class... Args>
class BindingEvent {
public:
    using Callback = typename engine::Event<Args...>::Callback;
    template <class T>
    using Method = void (T::*)(Args...);

    explicit BindingEvent(RemoveMatch match = RemoveMatch::First) : match_(match) {}

    // An empty callback is ignored and gets an invalid handle.
    engine::SubscriptionHandle Add(Callback callback, engine::SubscriptionKey key = {}) {
        if (!callback) return {};
        return event_.Subscribe(std::move(callback), key);
    }
    template <class T>
    engine::SubscriptionHandle Add(T* owner, Method<T> method) {
        if (!owner || !method) return {};
        return event_.Subscribe(owner, method);
    }

    // Each returns whether a subscription was removed; an invalid handle or unset key removes none.
    bool Remove(engine::SubscriptionHandle handle) { return event_.Unsubscribe(handle); }
    bool Remove(const engine::SubscriptionKey& key) {
        return match_ == RemoveMatch::First ? event_.UnsubscribeFirst(key) : event_.UnsubscribeLast(key);
    }
    template <class T>
    bool Remove(T* owner, Method<T> method) {
        if (!owner || !method) return false;
        return Remove(engine::SubscriptionKey(owner, method));
    }

    // Calls the subscriptions in subscription order; allocates nothing.
    void Invoke(Args... args) { event_.Raise(args...); }

    bool IsEmpty() const { return event_.IsEmpty(); }
    std::size_t Count() const { return event_.Count(); }

private:
    engine::Event<Args...> event_;
    RemoveMatch match_;
};

}  // namespace Vantor

namespace engine {

// The type table reaches a BindingEvent by name (TypeBuilder::Event) through its own verbs.
template <class... Args>
struct EventTraits<Vantor::BindingEvent<Args...>> {
    using Subscribers = Vantor::BindingEvent<Args...>;
    using Callback = typename Subscribers::Callback;
    static SubscriptionHandle Subscribe(Subscribers& event, Callback callback) {
        return event.Add(std::move(callback));
    }
    static bool Unsubscribe(Subscribers& event, SubscriptionHandle handle) { return event.Remove(handle); }
};

}  // namespace engine
