/*
 * Keeps one untyped engine event per record type, keyed by the address of its TypeInfo. The typed
 * templates wrap each callback in a static_cast, which holds because TriggerEvent picks the list
 * by the record's own GetType. Queued records wait in the write queue until OnFrame sends them
 * through that same TriggerEvent.
 */
#include "framework/events/EventManager.h"

#include "engine/core/Error.h"
#include "framework/log/EngineLogger.h"
#include "framework/utility/MathUtility.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.EventManager"};
}

ENGINE_REGISTER(EventManager)

SceneInstance<EventManager> EventManager::instance_{engine::LogSeverity::Message, "Can not find EventManager instance"};

void EventManager::Describe(engine::TypeBuilder<EventManager>& t) { t.Field("enableDebug", &EventManager::enableDebug); }

EventManager* EventManager::Instance() { return instance_.Get(); }

void EventManager::OnCreated() { instance_.Set(this); }

void EventManager::OnDisabled() { instance_.Clear(this); }

EventManager::Delegate& EventManager::Delegates(const engine::TypeInfo& type) {
    // The first use of a type inserts a null pointer, filled below. Entries are never erased, so
    // the reference AddOnce captures stays valid while the map grows.
    std::unique_ptr<Delegate>& delegate = delegates_[&type];
    if (!delegate) delegate = std::make_unique<Delegate>();
    return *delegate;
}

EventManager::Delegate* EventManager::FindDelegates(const engine::TypeInfo& type) const {
    const auto found = delegates_.find(&type);
    return found == delegates_.end() ? nullptr : found->second.get();
}

engine::SubscriptionHandle EventManager::AddOnce(const engine::TypeInfo& type, Delegate::Callback callback) {
    Delegate& delegate = Delegates(type);
    // The handle exists only once Subscribe returns, yet the listener needs it, so both share a
    // holder that is filled afterwards.
    auto handle = std::make_shared<engine::SubscriptionHandle>();
    // Removed before it runs, so a record the listener triggers itself never reaches it again.
    *handle = delegate.Subscribe([&delegate, handle, callback = std::move(callback)](const IGameEvent& event) {
        delegate.Unsubscribe(*handle);
        callback(event);
    });
    return *handle;
}

bool EventManager::Remove(const engine::TypeInfo& type, engine::SubscriptionHandle handle) {
    Delegate* delegate = FindDelegates(type);
    // A type nobody registered for gives false, and no entry is made for it.
    return delegate && delegate->Unsubscribe(handle);
}

bool EventManager::Has(const engine::TypeInfo& type, engine::SubscriptionHandle handle) const {
    const Delegate* delegate = FindDelegates(type);
    return delegate && delegate->Contains(handle);
}

bool EventManager::HasListeners(const engine::TypeInfo& type) const {
    const Delegate* delegate = FindDelegates(type);
    return delegate && !delegate->IsEmpty();
}

void EventManager::TriggerEvent(const IGameEvent& event) {
    const engine::TypeInfo& type = event.GetType();
    if (!HasListeners(type)) {
        if (enableDebug) logger.Warn("Event: {0} has no listeners", type.Name());
        return;
    }
    // Not null here, because HasListeners found a non-empty entry.
    FindDelegates(type)->Raise(event);
}

bool EventManager::QueueEvent(std::shared_ptr<const IGameEvent> event) {
    if (!event) throw engine::ArgumentNullError("event");
    // TriggerEvent checks again at delivery, since the listeners may have left by then.
    if (!HasListeners(event->GetType())) {
        if (enableDebug) {
            logger.Warn("EventManager: QueueEvent failed due to no listeners for event: {0}", event->GetType().Name());
        }
        return false;
    }
    eventWriteQueue_.push_back(std::move(event));
    return true;
}

void EventManager::RemoveAll() {
    // Cleared, not dropped: a listener may call this in the middle of a delivery.
    for (auto& [type, delegate] : delegates_) delegate->Clear();
}

void EventManager::OnFrame() {
    // Swapped first so that a listener's QueueEvent appends to the other vector; growing the one
    // being walked would invalidate the loop.
    MathUtility::Swap(eventReadQueue_, eventWriteQueue_);
    for (const std::shared_ptr<const IGameEvent>& event : eventReadQueue_) TriggerEvent(*event);
    // Emptied before the next swap makes it the write queue, or its records would be delivered
    // again.
    eventReadQueue_.clear();
}

}  // namespace Vantor
