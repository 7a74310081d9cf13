#include "engine/core/Event.h"

#include <atomic>

namespace engine {
namespace {

// Process-wide, so a handle of one event never removes a subscription of another.
uint64_t NextSubscriptionId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

EventBase::Pass::Pass(EventBase& event) : event_(&event), outer_(event.innermost_) { event.innermost_ = this; }

EventBase::Pass::~Pass() {
    if (gone_) return;
    event_->innermost_ = outer_;
    if (!outer_) event_->Compact();
}

EventBase::~EventBase() {
    for (Pass* pass = innermost_; pass; pass = pass->outer_) pass->gone_ = true;
}

SubscriptionHandle EventBase::Add(std::unique_ptr<Slot> slot) {
    slot->id = NextSubscriptionId();
    const SubscriptionHandle handle(slot->id);
    slots_.push_back(std::move(slot));
    return handle;
}

ScopedSubscription EventBase::MakeScoped(SubscriptionHandle handle) {
    return ScopedSubscription(lifeline_.TokenFor(this), handle);
}

void EventBase::Remove(size_t index) {
    if (innermost_) {
        slots_[index]->removed = true;
        ++removed_;
    } else {
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void EventBase::Compact() {
    if (removed_ == 0) return;
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& slot) { return slot->removed; });
    removed_ = 0;
}

bool EventBase::Unsubscribe(SubscriptionHandle handle) {
    if (!handle.IsValid()) return false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]->id == handle.Id() && !slots_[i]->removed) {
            Remove(i);
            return true;
        }
    }
    return false;
}

bool EventBase::UnsubscribeFirst(const SubscriptionKey& key) {
    if (!key.IsSet()) return false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i]->key == key && !slots_[i]->removed) {
            Remove(i);
            return true;
        }
    }
    return false;
}

bool EventBase::UnsubscribeLast(const SubscriptionKey& key) {
    if (!key.IsSet()) return false;
    for (size_t i = slots_.size(); i-- > 0;) {
        if (slots_[i]->key == key && !slots_[i]->removed) {
            Remove(i);
            return true;
        }
    }
    return false;
}

void EventBase::Clear() {
    for (size_t i = slots_.size(); i-- > 0;) {
        if (!slots_[i]->removed) Remove(i);
    }
}

bool EventBase::Contains(SubscriptionHandle handle) const {
    for (const auto& slot : slots_) {
        if (slot->id == handle.Id() && !slot->removed) return true;
    }
    return false;
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        event_ = std::move(other.event_);
        handle_ = std::exchange(other.handle_, SubscriptionHandle());
    }
    return *this;
}

void ScopedSubscription::Reset() {
    if (event_ && *event_) static_cast<EventBase*>(*event_)->Unsubscribe(handle_);
    event_.reset();
    handle_ = SubscriptionHandle();
}

SubscriptionHandle ScopedSubscription::Release() {
    event_.reset();
    return std::exchange(handle_, SubscriptionHandle());
}

}  // namespace engine
