#pragma once
// EventManager: the scene's game event bus. Listeners register for one record type (GameEvents.h)
// and hear the records of exactly that type, a derived type's not included, in the order they
// registered; a once-listener hears one record and is then removed.
//
//     EventManager* bus = EventManager::Instance();
//     engine::SubscriptionHandle h = bus->AddListener<NewLevelReached>([](const NewLevelReached& e) { ... });
//     bus->TriggerEvent(NewLevelReached(3));                           // now
//     bus->QueueEvent(std::make_shared<NewLevelReached>(4));           // at the next frame
//     bus->RemoveListener<NewLevelReached>(h);
//
// Each frame the two queues swap, and the records queued before it are delivered in order; a
// record queued while they are delivered waits for the next frame. Listeners added or removed
// during a delivery follow the engine's event rule (Event.h): the removed are not called again,
// the added hear from the next record on. Delivering a frame's queue allocates nothing.
//
// Instance() is the bus made last (forgotten when disabled), else the first in the loaded scenes;
// with none it logs "Can not find EventManager instance" and is null. Main thread only.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Component.h"
#include "framework/events/IGameEvent.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class EventManager final : public engine::Component {
    ENGINE_OBJECT(EventManager, engine::Component)
public:
    template <class T>
    using EventDelegate = std::function<void(const T&)>;

    static EventManager* Instance();

    template <class T>
    engine::SubscriptionHandle AddListener(EventDelegate<T> callback) {
        return Delegates(T::StaticType()).Subscribe(Untyped(std::move(callback)));
    }
    template <class T>
    engine::SubscriptionHandle AddListenerOnce(EventDelegate<T> callback) {
        return AddOnce(T::StaticType(), Untyped(std::move(callback)));
    }
    // Whether a listener of T was removed.
    template <class T>
    bool RemoveListener(engine::SubscriptionHandle handle) {
        return Remove(T::StaticType(), handle);
    }
    // Whether the listener of T is registered and has not heard its one record yet, if once.
    template <class T>
    bool HasListener(engine::SubscriptionHandle handle) const {
        return Has(T::StaticType(), handle);
    }

    // Delivers the record to the listeners of its type now. None: with enableDebug, the warning
    // "Event: <Type> has no listeners".
    void TriggerEvent(const IGameEvent& event);
    // Keeps the record for the next frame. False, keeping nothing, when its type has no listeners
    // (with enableDebug, the warning "EventManager: QueueEvent failed due to no listeners for
    // event: <Type>"). A null record is an engine::ArgumentNullError.
    bool QueueEvent(std::shared_ptr<const IGameEvent> event);
    // Removes every listener; records already queued stay and find none.
    void RemoveAll();

    // Records waiting for the next frame.
    size_t QueuedCount() const { return eventWriteQueue_.size(); }

    bool enableDebug = false;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    using Delegate = engine::Event<const IGameEvent&>;

    static void Describe(engine::TypeBuilder<EventManager>& t);

    template <class T>
    static Delegate::Callback Untyped(EventDelegate<T> callback) {
        return [callback = std::move(callback)](const IGameEvent& event) { callback(static_cast<const T&>(event)); };
    }
    // The listeners of a type, made on first use and kept (an empty one counts as none), so that
    // a listener removing the last one during a delivery never destroys the list being walked.
    Delegate& Delegates(const engine::TypeInfo& type);
    Delegate* FindDelegates(const engine::TypeInfo& type) const;
    bool HasListeners(const engine::TypeInfo& type) const;
    engine::SubscriptionHandle AddOnce(const engine::TypeInfo& type, Delegate::Callback callback);
    bool Remove(const engine::TypeInfo& type, engine::SubscriptionHandle handle);
    bool Has(const engine::TypeInfo& type, engine::SubscriptionHandle handle) const;

    static SceneInstance<EventManager> instance_;

    std::unordered_map<const engine::TypeInfo*, std::unique_ptr<Delegate>> delegates_;
    std::vector<std::shared_ptr<const IGameEvent>> eventReadQueue_;
    std::vector<std::shared_ptr<const IGameEvent>> eventWriteQueue_;
};

}  // namespace Vantor
