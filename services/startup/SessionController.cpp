#include "services/startup/SessionController.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/ValueFormat.h"
#include "framework/log/EngineLogger.h"
#include "services/account/ClientNetworkService.h"
#include "services/startup/ConnectionController.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.SessionController"};

}  // namespace

ENGINE_REGISTER(SessionController)

void SessionController::Describe(engine::TypeBuilder<SessionController>& t) {
    t.Field("timeout", &SessionController::timeout);
    t.Field("startGameLoggedIn", &SessionController::startGameLoggedIn);
}

void SessionController::OnCreated() {
    connectionController_ = Owner().Find<ConnectionController>();
    if (!connectionController_) return;
    connectedHandle_ = connectionController_->Connected().Subscribe([this] { OnConnected(); });
    disconnectedHandle_ = connectionController_->Disconnected().Subscribe([this] { OnDisconnected(); });
    reconnectedHandle_ = connectionController_->Reconnected().Subscribe([this] { OnReconnected(); });
    Subscribe();
}

void SessionController::OnDestroyed() {
    if (!connectionController_) return;
    connectionController_->Connected().Unsubscribe(connectedHandle_);
    connectionController_->Disconnected().Unsubscribe(disconnectedHandle_);
    connectionController_->Reconnected().Unsubscribe(reconnectedHandle_);
    Unsubscribe();
}

std::string SessionController::DeviceId() const {
    return parts_.deviceId ? parts_.deviceId() : engine::DeviceIdentifier::Current();
}

void SessionController::Login() {
    if (currentState_ == SessionState::Login || currentState_ == SessionState::LoggingIn) {
        logger.Warn("Already login");
        return;
    }
    if (currentState_ == SessionState::Invalid) {
        logger.Warn("Login failed. invalid state {0}", engine::Value(currentState_));
        return;
    }
    logger.Info("DoLogin");
    auto args = std::make_shared<AccountArgs>();
    args->loginType = LoginType::DeviceID;
    args->deviceID = DeviceId();
    currentLoginType_ = LoginType::DeviceID;
    if (parts_.login) {
        parts_.login(std::move(args));
    } else if (const auto& server = ClientNetworkService::ServerService()) {
        server->Login(std::move(args));
    }
    currentState_ = SessionState::LoggingIn;
    timeout_.Start(
        [this] {
            logger.Info("OnLoginTimeout");
            currentState_ = SessionState::Logout;
        },
        timeout);
}

void SessionController::Logout() {
    if (currentState_ == SessionState::LoggingOut || currentState_ == SessionState::Logout) {
        logger.Warn("Already logout");
        return;
    }
    if (currentState_ == SessionState::Invalid) {
        logger.Warn("Logout failed. invalid state {0}", engine::Value(currentState_));
        return;
    }
    logger.Info("DoLogout");
    if (parts_.logout) {
        parts_.logout();
    } else if (const auto& server = ClientNetworkService::ServerService()) {
        server->Logout();
    }
    currentState_ = SessionState::LoggingOut;
    timeout_.Start(
        [this] {
            logger.Info("OnLogoutTimeout");
            currentState_ = SessionState::Login;
        },
        timeout);
}

void SessionController::OnConnected() {
    logger.Info("OnConnected");
    currentState_ = SessionState::Logout;
}

void SessionController::OnDisconnected() { logger.Info("OnDisconnected"); }

void SessionController::OnReconnected() {
    logger.Info("OnReconnected");
    if (!hasLoggedIn_) {
        currentState_ = SessionState::Logout;
        return;
    }
    logger.Info("Re-Reconnect");
    DoReconnect();
}

void SessionController::DoReconnect() {
    logger.Info("DoReconnect");
    if (!startGameLoggedIn) return;
    auto args = std::make_shared<ReconnectArgs>();
    args->loginType = LoginType::DeviceID;
    args->loginToken = loginToken_;
    args->deviceID = DeviceId();
    if (parts_.reconnect) {
        parts_.reconnect(std::move(args));
    } else if (const auto& server = ClientNetworkService::ServerService()) {
        server->Reconnect(std::move(args));
    }
    timeout_.Start(
        [this] {
            logger.Info("OnReconnectTimeout");
            currentState_ = SessionState::Logout;
        },
        timeout);
}

void SessionController::OnReplyLoginEvent(LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply) {
    logger.Info("OnLogin: {0}", engine::Value(result));
    if (result == LoginResult::Success) {
        currentState_ = SessionState::Login;
        hasLoggedIn_ = true;
        loginToken_ = reply ? reply->loginToken : std::string();
        loggedIn_.Raise();
    } else {
        currentState_ = SessionState::Logout;
    }
    timeout_.Stop();
}

void SessionController::OnReplyLogoutEvent(LoginResult result) {
    logger.Info("OnLogout: {0}", engine::Value(result));
    if (result == LoginResult::Success) {
        currentState_ = SessionState::Logout;
        loggedOut_.Raise();
    } else {
        currentState_ = SessionState::Login;
    }
    timeout_.Stop();
}

void SessionController::OnReplyReconnectEvent(LoginResult result) {
    logger.Info("Onreconnect: {0}", engine::Value(result));
    if (result == LoginResult::Success) {
        currentState_ = SessionState::Login;
        hasLoggedIn_ = true;
        loggedIn_.Raise();
    } else {
        currentState_ = SessionState::Logout;
    }
    timeout_.Stop();
}

void SessionController::Subscribe() {
    ClientNetworkService& account = ClientNetworkService::Instance();
    replyHandles_ = {
        account.ReplyLoginEvent().Subscribe(
            [this](LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply) { OnReplyLoginEvent(result, reply); }),
        account.ReplyLogoutEvent().Subscribe([this](LoginResult result) { OnReplyLogoutEvent(result); }),
        account.ReplyReconnectEvent().Subscribe([this](LoginResult result) { OnReplyReconnectEvent(result); }),
    };
}

void SessionController::Unsubscribe() {
    if (replyHandles_.size() != 3) return;
    ClientNetworkService& account = ClientNetworkService::Instance();
    account.ReplyLoginEvent().Unsubscribe(replyHandles_[0]);
    account.ReplyLogoutEvent().Unsubscribe(replyHandles_[1]);
    account.ReplyReconnectEvent().Unsubscribe(replyHandles_[2]);
    replyHandles_.clear();
}

}  // namespace Vantor::Quillan
