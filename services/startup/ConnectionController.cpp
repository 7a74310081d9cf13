/*
 * A small state machine around the network core. OnFrame polls the client's status and turns its
 * changes into OnConnected and OnDisconnected, which move currentState_ and raise the events.
 * First attempts and retries share one timer, timeout_, whose callback differs: a first attempt
 * ends in OnConnectionTimeout, while a retry ends in OnReconnectionTimeout, which counts in
 * counter_ and starts the next. currentState_ also remembers what kind of attempt is under way,
 * which decides the event raised on success.
 */
#include "services/startup/ConnectionController.h"

#include <chrono>
#include <thread>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/device/Network.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/ValueFormat.h"
#include "framework/log/EngineLogger.h"
#include "framework/utility/SceneInstance.h"
#include "services/startup/SessionController.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ConnectionController"};

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
SceneInstance<ConnectionController>& Registered() {
    static SceneInstance<ConnectionController> instance{engine::LogSeverity::Error,
                                                        "Can not find ConnectionController instance"};
    return instance;
}

bool NetworkReachable() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

ENGINE_REGISTER(ConnectionController)

void ConnectionController::Describe(engine::TypeBuilder<ConnectionController>& t) {
    t.Field("connectTimeout", &ConnectionController::connectTimeout);
    t.Field("connectRetry", &ConnectionController::connectRetry);
}

ConnectionController* ConnectionController::Instance() { return Registered().Get(); }

NetworkCore& ConnectionController::Network() const { return network_ ? *network_ : NetworkCore::Instance(); }

SessionController* ConnectionController::GetSessionController() const { return Owner().Find<SessionController>(); }

void ConnectionController::OnCreated() {
    Registered().Set(this);
    Watch();
}

void ConnectionController::SetNetwork(NetworkCore& network) {
    // Has to come before network_ changes: Network() resolves through it and would otherwise give
    // the new core, leaving the subscription on the old one.
    Network().Initialized().Unsubscribe(initializedHandle_);
    network_ = &network;
    initialized_ = false;
    netClient_ = nullptr;
    Watch();
}

void ConnectionController::Watch() {
    initializedHandle_ = Network().Initialized().Subscribe([this] { OnNetworkInitialized(); });
    // A core brought up before this controller watched it is taken as it is.
    if (Network().Client()) OnNetworkInitialized();
}

// Only the registration ends here; the subscription to the core lasts until OnDestroyed.
void ConnectionController::OnDisabled() { Registered().Clear(this); }

void ConnectionController::OnDestroyed() { Network().Initialized().Unsubscribe(initializedHandle_); }

void ConnectionController::OnNetworkInitialized() {
    netClient_ = Network().Client();
    // Assumed disconnected, so that a client that is already connected shows up as a change in the
    // next OnFrame.
    lastStatus_ = NetConnectionStatus::Disconnected;
    initialized_ = true;
}

void ConnectionController::OnFrame() {
    if (!initialized_ || !netClient_) return;
    const NetConnectionStatus status = netClient_->ConnectionStatus();
    if (status != lastStatus_) {
        // Stored before the handlers run: they raise events whose subscribers may call Connect,
        // which sets lastStatus_ itself.
        lastStatus_ = status;
        if (status == NetConnectionStatus::Connected) OnConnected();
        if (status == NetConnectionStatus::Disconnected) OnDisconnected();
    }
    // Losing the device's network goes through Disconnect, which clears enableReconnect_. When the
    // client then reports Disconnected, the event is raised but no series of retries starts.
    if (!NetworkReachable() && lastStatus_ != NetConnectionStatus::Disconnected) Disconnect();
}

bool ConnectionController::Connect() {
    logger.Info("Connect to server");
    if (!NetworkReachable()) {
        logger.Info("Internet is not reachable");
        return false;
    }
    // Forgets the previous connection's status, so that reaching Connected counts as a change
    // again.
    lastStatus_ = NetConnectionStatus::Disconnected;
    currentState_ = NetworkState::Connecting;
    enableReconnect_ = true;
    Network().Start();
    Network().Connect();
    timeout_.Start([this] { OnConnectionTimeout(); }, connectTimeout);
    return true;
}

void ConnectionController::OnConnected() {
    logger.Info("OnConnected");
    timeout_.Stop();
    connectedFlag_ = true;
    // Kept because the state is overwritten before the events are raised, so that subscribers
    // already read Connected. The old value picks the event: Reconnecting gives Reconnected,
    // Connecting gives Connected.
    const NetworkState was = currentState_;
    currentState_ = NetworkState::Connected;
    if (was == NetworkState::Reconnecting) reconnected_.Raise();
    if (was == NetworkState::Connecting) connected_.Raise();
}

void ConnectionController::OnDisconnected() {
    logger.Info("OnDisconnected");
    // An attempt of a series under way that fails is its time-out's to count; starting a new
    // series from it would reset the counter and never end.
    const bool attempting = currentState_ == NetworkState::Reconnecting;
    currentState_ = NetworkState::Disconnected;
    disconnected_.Raise();
    // RetryConnection is asked after the event, so a subscriber that calls Disconnect prevents the
    // series.
    if (!attempting && RetryConnection()) {
        counter_ = 0;
        DoReconnection();
    }
}

// Start is not called: the core is still running during a series, as Disconnect, which shuts it
// down, also clears enableReconnect_ and stops the timer.
void ConnectionController::DoReconnection() {
    logger.Info("DoReconnection: counter={0}", counter_);
    Network().Disconnect();
    Network().Connect();
    currentState_ = NetworkState::Reconnecting;
    timeout_.Start([this] { OnReconnectionTimeout(); }, connectTimeout);
}

void ConnectionController::OnConnectionTimeout() {
    logger.Info("OnConnectionTimeout");
    currentState_ = NetworkState::Disconnected;
    connectionTimeout_.Raise();
}

void ConnectionController::OnReconnectionTimeout() {
    logger.Info("OnReconnectionTimeout");
    currentState_ = NetworkState::Disconnected;
    // With connectRetry 3, the first two time-outs bring the counter to 1 and 2 and try again; the
    // third brings it to 3, RetryConnection turns false and the failure is raised.
    ++counter_;
    if (RetryConnection()) {
        DoReconnection();
        return;
    }
    logger.Info("Retry connection ended.");
    reconnectionFailed_.Raise();
}

void ConnectionController::Disconnect() {
    logger.Info("Disconnect from server");
    currentState_ = NetworkState::Disconnected;
    enableReconnect_ = false;
    // A deliberate disconnection is neither a time-out nor a failed reconnection.
    timeout_.Stop();
    Network().Disconnect();
    Network().Shutdown();
}

void ConnectionController::Reconnect() {
    if (disableNetwork_) return;
    if (currentState_ != NetworkState::Disconnected) {
        Disconnect();
        // Raised by hand because Connect sets lastStatus_ to Disconnected, after which OnFrame
        // would find no change to report.
        disconnected_.Raise();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (Connect()) {
        // Replaces the Connecting set by Connect, so that success raises Reconnected. The attempt
        // keeps Connect's timer: running out raises ConnectionTimeout and leaves counter_ alone.
        currentState_ = NetworkState::Reconnecting;
    } else {
        reconnectionFailed_.Raise();
    }
}

void ConnectionController::OnPauseChanged(bool paused) {
    // Until a first connection was made, pausing leaves the attempt under way alone.
    if (!connectedFlag_) return;
    logger.Info("OnApplicationPause: {0}", paused);
    if (paused) {
        Disconnect();
        disconnected_.Raise();
    } else {
        Connect();
        currentState_ = NetworkState::Reconnecting;
    }
}

}  // namespace Vantor::Quillan
