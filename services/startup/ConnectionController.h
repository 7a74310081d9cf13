#pragma once
// ConnectionController: keeps the connection to the game server. Connect starts and connects the
// network core with a connectTimeout time-out (ConnectionTimeout); once connected, a lost
// connection is tried again up to connectRetry times, each with its own time-out, and then
// ReconnectionFailed is raised. Pausing the app disconnects and resuming connects again, once a
// connection was ever made. Disconnect ends reconnection until the next Connect.
//
// The connection status is read from the network core's client each frame after the core's
// Initialized; only changes to Connected and to Disconnected are acted on. With the defaults, a
// loss gives three attempts of 5 seconds each. After such a failed series the counter stays at
// connectRetry, so later losses raise Disconnected without new attempts; Reconnect still connects.
// Main thread only.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/network/NetConnectionStatus.h"
#include "services/network/NetworkCore.h"
#include "services/startup/NetworkTimeout.h"

namespace Vantor::Quillan {

class SessionController;

class ConnectionController : public engine::Component {
    ENGINE_OBJECT(ConnectionController, engine::Component)
public:
    enum class NetworkState : int32_t { Disconnected = 0, Connected = 1, Connecting = 2, Reconnecting = 3 };

    // Scene settings.
    float connectTimeout = 5;
    int32_t connectRetry = 3;

    // The registered one, else the first in the loaded scenes; logs when there is none.
    static ConnectionController* Instance();

    // The core driven; NetworkCore::Instance() unless a test sets another.
    void SetNetwork(NetworkCore& network);

    // False, logged, when the device has no network.
    bool Connect();
    void Disconnect();
    void Reconnect();

    // The session controller on the same object, or null.
    SessionController* GetSessionController() const;
    NetworkState CurrentState() const { return currentState_; }
    int32_t Counter() const { return counter_; }
    bool RetryConnection() const { return enableReconnect_ && counter_ < connectRetry; }
    bool DisableNetwork() const { return disableNetwork_; }
    void SetDisableNetwork(bool disable) { disableNetwork_ = disable; }

    engine::Event<>& Connected() { return connected_; }
    engine::Event<>& Disconnected() { return disconnected_; }
    engine::Event<>& Reconnected() { return reconnected_; }
    engine::Event<>& ConnectionTimeout() { return connectionTimeout_; }
    engine::Event<>& ReconnectionFailed() { return reconnectionFailed_; }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;

private:
    static void Describe(engine::TypeBuilder<ConnectionController>& t);

    NetworkCore& Network() const;
    void Watch();
    void OnNetworkInitialized();
    void OnConnected();
    void OnDisconnected();
    void DoReconnection();
    void OnConnectionTimeout();
    void OnReconnectionTimeout();

    NetworkCore* network_ = nullptr;
    engine::SubscriptionHandle initializedHandle_;
    std::shared_ptr<NetClient> netClient_;
    NetConnectionStatus lastStatus_ = NetConnectionStatus::Disconnected;
    NetworkTimeout timeout_{"Vantor.Quillan.ConnectionController"};
    int32_t counter_ = 0;
    bool enableReconnect_ = false;
    bool connectedFlag_ = false;
    bool initialized_ = false;
    bool disableNetwork_ = false;
    NetworkState currentState_ = NetworkState::Disconnected;

    engine::Event<> connected_;
    engine::Event<> disconnected_;
    engine::Event<> reconnected_;
    engine::Event<> connectionTimeout_;
    engine::Event<> reconnectionFailed_;
};

ENGINE_ENUM(ConnectionController::NetworkState, Disconnected, Connected, Connecting, Reconnecting)

}  // namespace Vantor::Quillan
