#pragma once
// SessionController: the login session on top of the connection that the ConnectionController on
// the same object keeps. A connection made puts the session in Logout; Login sends a device login
// and waits timeout seconds for its reply; a reconnection after a login sends a session
// reconnect when the game was started logged in. Replies arrive through the reply handlers; the
// events LoggedIn and LoggedOut tell of the outcome. The login token is a secret: never logged.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/common/LoginResult.h"
#include "data/common/LoginType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/client/AccountArgs.h"
#include "services/client/LoginReplyMessage.h"
#include "services/client/ReconnectArgs.h"
#include "services/startup/NetworkTimeout.h"

namespace Vantor::Quillan {

class ConnectionController;

class SessionController : public engine::Component {
    ENGINE_OBJECT(SessionController, engine::Component)
public:
    enum class SessionState : int32_t { Invalid = 0, Logout = 1, Login = 2, LoggingIn = 3, LoggingOut = 4 };

    // Where the session's requests go and who the device is; the account protocol's server
    // service and DeviceIdentifier::Current() unless a test sets others. The replies come from
    // ClientNetworkService::Instance().
    struct Parts {
        std::function<void(std::shared_ptr<AccountArgs>)> login;
        std::function<void()> logout;
        std::function<void(std::shared_ptr<ReconnectArgs>)> reconnect;
        std::function<std::string()> deviceId;
    };

    // Scene setting.
    float timeout = 10;
    // Whether a reconnected session logs in again by its token.
    bool startGameLoggedIn = false;

    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void Login();
    void Logout();

    SessionState CurrentState() const { return currentState_; }
    const std::string& LoginToken() const { return loginToken_; }
    LoginType CurrentLoginType() const { return currentLoginType_; }
    bool HasLoggedIn() const { return hasLoggedIn_; }

    void OnReplyLoginEvent(LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply);
    void OnReplyLogoutEvent(LoginResult result);
    void OnReplyReconnectEvent(LoginResult result);

    engine::Event<>& LoggedIn() { return loggedIn_; }
    engine::Event<>& LoggedOut() { return loggedOut_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<SessionController>& t);

    void OnConnected();
    void OnDisconnected();
    void OnReconnected();
    void DoReconnect();
    std::string DeviceId() const;
    void Subscribe();
    void Unsubscribe();

    Parts parts_;
    ConnectionController* connectionController_ = nullptr;
    engine::SubscriptionHandle connectedHandle_;
    engine::SubscriptionHandle disconnectedHandle_;
    engine::SubscriptionHandle reconnectedHandle_;
    std::vector<engine::SubscriptionHandle> replyHandles_;
    SessionState currentState_ = SessionState::Invalid;
    NetworkTimeout timeout_{"Vantor.Quillan.SessionController"};
    bool hasLoggedIn_ = false;
    std::string loginToken_;
    LoginType currentLoginType_ = LoginType::DeviceID;

    engine::Event<> loggedIn_;
    engine::Event<> loggedOut_;
};

ENGINE_ENUM(SessionController::SessionState, Invalid, Logout, Login, LoggingIn, LoggingOut)

}  // namespace Vantor::Quillan
