#pragma once
// Event<Args...>: the one publish/subscribe mechanism of the codebase.
//
//   engine::Event<int, const std::string&> changed;
//   engine::SubscriptionHandle h = changed.Subscribe([](int id, const std::string& name) { ... });
//   changed.Raise(7, name);
//   changed.Unsubscribe(h);
//
// Rules:
// - Subscribe returns a handle; Unsubscribe(handle) removes exactly that subscription.
// - The same callback may be subscribed more than once, and each subscription is removed on its
//   own. A key (an owner and a tag, or an owner and a member function) gives the "remove this
//   callback" form: UnsubscribeFirst / UnsubscribeLast remove the first or the last live
//   subscription with that key.
// - A dispatch pass calls the subscriptions that existed when it started, minus those removed
//   during it: a removed subscription is never called again, not later in the same pass, nor by
//   an outer pass that a nested Raise interrupted. A subscription added during a pass runs from
//   the next pass (a nested Raise is a next pass).
// - Raising allocates nothing; removals made during a pass are compacted when the outermost pass
//   ends. Destroying the event from one of its handlers ends the pass safely.
// - Arguments reach every handler as lvalues: declare Event<const std::string&>, not
//   Event<std::string>, to pass text without copies.
// - Exceptions from a handler leave the event consistent and propagate to the raiser.
// Not thread-safe: events live on the main thread.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Lifeline.h"

namespace engine {

// Identity of a subscription for key-based removal. A default key matches nothing.
class SubscriptionKey {
public:
    SubscriptionKey() = default;
    SubscriptionKey(const void* owner, std::uintptr_t tag) : owner_(owner), tag_{tag, 0} {}
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionKey(const T* owner, Method method) : owner_(owner) {
        static_assert(sizeof(Method) <= sizeof(tag_), "member function pointer too large for a key");
        std::memcpy(tag_.data(), &method, sizeof(Method));
    }

    bool IsSet() const { return owner_ != nullptr; }
    bool operator==(const SubscriptionKey&) const = default;

private:
    const void* owner_ = nullptr;
    std::array<std::uintptr_t, 2> tag_{};
};

class SubscriptionHandle {
public:
    SubscriptionHandle() = default;
    explicit SubscriptionHandle(uint64_t id) : id_(id) {}
    bool IsValid() const { return id_ != 0; }
    uint64_t Id() const { return id_; }
    bool operator==(const SubscriptionHandle&) const = default;

private:
    uint64_t id_ = 0;
};

class ScopedSubscription;

// The part of every event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    // Each returns whether a live subscription was removed.
    bool Unsubscribe(SubscriptionHandle handle);
    bool UnsubscribeFirst(const SubscriptionKey& key);
    bool UnsubscribeLast(const SubscriptionKey& key);
    void Clear();

    size_t Count() const { return slots_.size() - removed_; }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(SubscriptionHandle handle) const;

protected:
    struct Slot {
        virtual ~Slot() = default;
        uint64_t id = 0;
        SubscriptionKey key;
        bool removed = false;
    };

    // Marks one dispatch pass: keeps removed slots in place while any pass runs, and notices when
    // a handler destroys the event.
    class Pass {
    public:
        explicit Pass(EventBase& event);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        bool EventGone() const { return gone_; }

    private:
        friend class EventBase;
        EventBase* event_;
        Pass* outer_;
        bool gone_ = false;
    };

    SubscriptionHandle Add(std::unique_ptr<Slot> slot);
    ScopedSubscription MakeScoped(SubscriptionHandle handle);

    std::vector<std::unique_ptr<Slot>> slots_;

private:
    void Remove(size_t index);
    void Compact();

    size_t removed_ = 0;
    Pass* innermost_ = nullptr;
    Lifeline lifeline_;
};

template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionHandle Subscribe(Callback callback, SubscriptionKey key = {}) {
        auto slot = std::make_unique<TypedSlot>();
        slot->callback = std::move(callback);
        slot->key = key;
        return Add(std::move(slot));
    }

    // Keyed by (owner, method), so UnsubscribeLast({owner, method}) removes it.
    template <class T>
    SubscriptionHandle Subscribe(T* owner, void (T::*method)(Args...)) {
        return Subscribe([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
                         SubscriptionKey(owner, method));
    }

    // Unsubscribes when the returned object goes (harmless if the event went first).
    [[nodiscard]] ScopedSubscription SubscribeScoped(Callback callback, SubscriptionKey key = {});

    void Raise(Args... args) {
        if (slots_.empty()) return;
        Pass pass(*this);
        const size_t count = slots_.size();
        for (size_t i = 0; i < count && !pass.EventGone(); ++i) {
            Slot* slot = slots_[i].get();
            if (!slot->removed) static_cast<TypedSlot*>(slot)->callback(args...);
        }
    }

private:
    struct TypedSlot : Slot {
        Callback callback;
    };
};

// Removes its subscription when destroyed. Movable, not copyable.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(ScopedSubscription&& other) noexcept { *this = std::move(other); }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ~ScopedSubscription() { Reset(); }

    void Reset();
    // Keeps the subscription for good and forgets it.
    SubscriptionHandle Release();
    SubscriptionHandle Handle() const { return handle_; }

private:
    friend class EventBase;
    ScopedSubscription(Lifeline::Token event, SubscriptionHandle handle) : event_(std::move(event)), handle_(handle) {}

    Lifeline::Token event_;
    SubscriptionHandle handle_;
};

template <class... Args>
ScopedSubscription Event<Args...>::SubscribeScoped(Callback callback, SubscriptionKey key) {
    return MakeScoped(Subscribe(std::move(callback), key));
}

// How the type table (TypeBuilder::Event) subscribes to an event it finds by name. Event fits as
// it is; a subscriber list of a layer above with verbs of its own specialises this.
template <class E>
struct EventTraits {
    using Callback = typename E::Callback;
    static SubscriptionHandle Subscribe(E& event, Callback callback) { return event.Subscribe(std::move(callback)); }
    static bool Unsubscribe(E& event, SubscriptionHandle handle) { return event.Unsubscribe(handle); }
};

}  // namespace engine
