/*
 * Connects a remote server by hand and lets a simple window steer and watch that connection. The
 * start step runs once and has a fixed order: initialise the core, build a proxy on its client,
 * install the proxy, then replace the handlers. Only when all of that succeeds does the frame step
 * begin to pump messages. The rows and buttons take no part in this path; they call the functions
 * given in the controls, so they respond even if the start failed.
 */
#include "services/account/NetworkDebug.h"

#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "framework/log/EngineLogger.h"
#include "services/account/ClientNetworkService.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/network/NetworkCore.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.NetworkDebug"};

// The test matters because calling an empty std::function throws std::bad_function_call; here an
// action that was not supplied does nothing.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// An unset state gives an empty string, so its row keeps its place with a blank value.
std::string Show(const std::function<std::string()>& state) { return state ? state() : std::string(); }

}  // namespace

ENGINE_REGISTER(NetworkDebug)

void NetworkDebug::Describe(engine::TypeBuilder<NetworkDebug>& t) {
    // These strings are the keys that scene data uses, so renaming one without changing the scenes
    // loses the stored value. The window rectangle and the controls are not described here.
    t.Field("serverHost", &NetworkDebug::serverHost_);
    t.Field("serverPort", &NetworkDebug::serverPort_);
    t.Field("windowID", &NetworkDebug::windowID_);
}

// Only stores the values. OnStarted reads them once, so a call made after that does not move the
// connection to another server.
void NetworkDebug::SetServer(std::string host, std::int32_t port) {
    serverHost_ = std::move(host);
    serverPort_ = port;
}

void NetworkDebug::OnStarted() {
    NetworkCore& core = NetworkCore::Instance();
    try {
        // Must come before core.Client() is read below, because the proxy is built over the client
        // that this initialisation makes.
        core.Init(serverHost_, serverPort_);
    } catch (const engine::ArgumentError& error) {
        // Returning here leaves started_ false, so OnFrame never pumps a core that was not set up.
        // Only ArgumentError is handled; another exception type leaves OnStarted.
        logger.Error("The debug window cannot reach the server: {0}", error.what());
        return;
    }
    ClientNetworkService::SetServerService(std::make_shared<ServerNetworkServiceProxy>(core.Client()));
    // The replies of the proxy's requests reach the account events through these handlers, so they
    // go in before the first pump.
    core.Handlers().ReplaceHandlers(ClientNetworkService::Instance().Handlers());
    // Set last, so that an exception in any step above also leaves the pump off.
    started_ = true;
}

void NetworkDebug::OnFrame() {
    if (started_) NetworkCore::Instance().GetMessage();
}

std::vector<NetworkDebug::Row> NetworkDebug::Rows() const {
    // The first two values are asked for afresh on each call; the third is a fixed empty text.
    return {{"Network State", Show(controls_.networkState)},
            {"Session State", Show(controls_.sessionState)},
            {"LocalServerService Mode", ""}};
}

// There is no default case: a value outside the enumeration does nothing, and a new button needs
// its own case here.
void NetworkDebug::Press(Button button) {
    switch (button) {
        case Button::Connect: return Run(controls_.connect);
        case Button::Disconnect: return Run(controls_.disconnect);
        case Button::Reconnect: return Run(controls_.reconnect);
        case Button::Login: return Run(controls_.login);
        case Button::Logout: return Run(controls_.logout);
    }
}

// Adds the movement to the position and leaves the size alone. From the initial position (10, 10),
// a delta of (15, -4) gives (25, 6). Nothing limits the result, so the position can become
// negative.
void NetworkDebug::Drag(engine::Vector2 delta) {
    windowRect_.x += delta.x;
    windowRect_.y += delta.y;
}

}  // namespace Vantor::Quillan
