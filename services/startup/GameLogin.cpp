/*
 * Takes the player into the game, online or offline. StartTask runs Login, which sets up the
 * network, requests the documents and starts connecting; from there events drive the steps:
 * connected, version check, login and, when the token is refused, account creation and another
 * login. A failed step falls back to ChangeToOffline, while a version mismatch asks the player
 * first. Once done_ is set, late replies are dropped. The handlers are subscribed in OnStarted,
 * which therefore has to run before the connection is made.
 */
#include "services/startup/GameLogin.h"

#include <exception>
#include <utility>

#include "data/common/DevicePlatform.h"
#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/ValueFormat.h"
#include "framework/binding/BindUtility.h"
#include "framework/log/EngineLogger.h"
#include "framework/screens/MessageBoxHook.h"
#include "services/client/AccountArgs.h"
#include "services/client/PlatformInfo.h"
#include "services/account/ClientNetworkService.h"
#include "services/account/MasterServer.h"
#include "services/startup/ConnectionController.h"
#include "services/startup/LoginSteps.h"
#include "services/startup/SessionController.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.GameLogin"};

}  // namespace

ENGINE_REGISTER(GameLogin)

void GameLogin::Describe(engine::TypeBuilder<GameLogin>& t) {
    t.Field("ServerList", &GameLogin::serverList);
    t.Property("ServerIndex", &GameLogin::ServerIndex, &GameLogin::SetServerIndex);
    t.Property("EnableServerList", &GameLogin::EnableServerList, &GameLogin::SetEnableServerList);
    t.Field("clientVersion", &GameLogin::clientVersion);
    t.Field("chooseServerTime", &GameLogin::chooseServerTime);
    t.Field("messageBoxName", &GameLogin::messageBoxName);
    t.Field("store", &GameLogin::store);
}

void GameLogin::SetServerIndex(int32_t index) {
    // The preference is written only when SetProperty reports a change.
    if (SetProperty(serverIndex_, index, "ServerIndex")) engine::PreferenceStore::Instance().SetInt(ServerIndexKey, index);
}

void GameLogin::SetEnableServerList(bool enable) { SetProperty(enableServerList_, enable, "EnableServerList"); }

NetworkCore& GameLogin::Network() const { return parts_.network ? *parts_.network : NetworkCore::Instance(); }

ClientNetworkService& GameLogin::Account() const {
    return parts_.account ? *parts_.account : ClientNetworkService::Instance();
}

MasterServer* GameLogin::Master() const { return parts_.master ? parts_.master : MasterServer::Instance(); }

ConnectionController* GameLogin::Connection() const {
    return parts_.connection ? parts_.connection : ConnectionController::Instance();
}

std::string GameLogin::DeviceId() const { return parts_.deviceId ? parts_.deviceId() : engine::DeviceIdentifier::Current(); }

void GameLogin::OnStarted() {
    ClientNetworkService& account = Account();
    // The order matters: OnDestroyed undoes these subscriptions by their index.
    accountHandles_ = {
        account.ReplyLoginEvent().Subscribe(
            [this](LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply) { Instance_ReplyLoginEvent(result, reply); }),
        account.ReplyCreateAccountEvent().Subscribe([this](AccountResult result) { Instance_ReplyCreateAccountEvent(result); }),
        account.ReplyGetServerVersionEvent().Subscribe([this](int32_t version) { Instance_ReplyGetServerVersionEvent(version); }),
    };
    if (ConnectionController* connection = Connection()) {
        // Remembered so that OnDestroyed unsubscribes from this very controller; Connection()
        // might by then find another one or none.
        subscribedConnection_ = connection;
        connectedHandle_ = connection->Connected().Subscribe([this] { OnConnected(); });
        connectionTimeoutHandle_ = connection->ConnectionTimeout().Subscribe([this] { OnConnectionTimeout(); });
    }
    BindUtility::AddSource(this, SourceName);
}

void GameLogin::OnDestroyed() {
    BindUtility::RemoveSource(this);
    ClientNetworkService& account = Account();
    // The list is still empty when the object is destroyed without OnStarted having run.
    if (accountHandles_.size() == 3) {
        account.ReplyLoginEvent().Unsubscribe(accountHandles_[0]);
        account.ReplyCreateAccountEvent().Unsubscribe(accountHandles_[1]);
        account.ReplyGetServerVersionEvent().Unsubscribe(accountHandles_[2]);
    }
    if (ConnectionController* connection = subscribedConnection_.Get()) {
        connection->Connected().Unsubscribe(connectedHandle_);
        connection->ConnectionTimeout().Unsubscribe(connectionTimeoutHandle_);
    }
}

void GameLogin::StartTask() {
    if (engine::SceneObject* object = store.Get()) object->SetActiveSelf(true);
    RunRoutine(Login());
}

void GameLogin::SetState(State state) {
    currentState_ = state;
    // Progress comes from the enumerator's number, so reordering State changes what is reported.
    progress_ = static_cast<float>(state) / StateCount;
}

// Every path initialises the core. The result only says whether a game server's address was
// accepted, not that the server answers.
bool GameLogin::InitNetwork() {
    const MasterServer* master = Master();
    if (!master || !master->CurrentConfig()->enableGameServer) {
        Network().Init();
        return false;
    }
    const MasterServer::Config& config = *master->CurrentConfig();
    try {
        Network().Init(config.gameServer, config.gameServerPort);
        return true;
    } catch (const engine::ArgumentError& error) {
        // The offline host and the rules still come up from the plain Init.
        logger.Error("The game server {0}:{1} cannot be used ({2}); the game starts offline", config.gameServer,
                     config.gameServerPort, error.what());
        Network().Init();
        return false;
    }
}

engine::Routine GameLogin::Login() {
    SetState(State::ConnectToServer);
    const bool online = InitNetwork();
    // Awaited before the branch below, so the documents are requested for an online and an offline
    // start alike.
    co_await LoginSteps::RequestDocuments(parts_.hub ? *parts_.hub : ClientService::Instance());
    ConnectionController* connection = Connection();
    // Connect is tried only with a usable server and a controller. Its true means that an attempt
    // has begun; the outcome arrives later in OnConnected or OnConnectionTimeout.
    if (!online || !connection || !connection->Connect()) ChangeToOffline();
}

void GameLogin::ChangeToOffline() {
    // Several events can lead here, and a time-out may still run out after the game was entered;
    // the first way to finish wins, so BeginGame is not run a second time.
    if (done_) return;
    SetState(State::EnterGame);
    LoginSteps::BeginGame(parts_.beginGame);
    if (ConnectionController* connection = Connection()) {
        // The flag makes the controller's Reconnect return at once, and Disconnect ends its own
        // retries, so neither brings the connection back during an offline game.
        connection->SetDisableNetwork(true);
        connection->Disconnect();
    }
    done_ = true;
}

void GameLogin::EnterGame() {
    SetState(State::EnterGame);
    // The login is complete, so the time-out started in OnConnected must no longer switch the game
    // to offline.
    StopTimeout();
    LoginSteps::BeginGame(parts_.beginGame);
    done_ = true;
}

// Reached after a matching version and again after an account was created. The answer comes back
// through Instance_ReplyLoginEvent; without a controller or session nothing is sent, and the
// running time-out ends the wait.
void GameLogin::TryLogin() {
    SetState(State::TryLogin);
    if (ConnectionController* connection = Connection()) {
        if (SessionController* session = connection->GetSessionController()) session->Login();
    }
}

void GameLogin::OnConnected() {
    if (done_) return;
    SetState(State::CheckVersion);
    if (const auto server = ClientNetworkService::ServerService()) server->GetServerVersion();
    // One time-out spans all the replies that follow, from the version to a possible account
    // creation and the login after it; the later steps do not restart it.
    StartTimeout([this] { OnNetworkTimeout(); });
}

void GameLogin::Instance_ReplyGetServerVersionEvent(int32_t serverVersion) {
    if (done_) return;
    // The versions have to be equal: a server older than the client brings up the box just as a
    // newer one does.
    if (serverVersion == clientVersion) {
        TryLogin();
        return;
    }
    MessageBoxHook::MessageBoxArgs args;
    args.titleText = "版本更新提示";
    args.messageText = "请更新游戏到最新版本";
    args.yesText = "离线模式";
    args.noText = "退出游戏";
    args.resultCallback = [this](MessageBoxResult result) { OnMessageBox(result); };
    MessageBoxHook::Current().Open(messageBoxName, std::move(args));
}

void GameLogin::OnMessageBox(MessageBoxResult result) {
    // No is the quit button, as noText above labels it. Any other result, not just Yes, goes
    // offline, and the box is closed either way.
    if (result == MessageBoxResult::No) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->RequestQuit();
    } else {
        ChangeToOffline();
    }
    MessageBoxHook::Current().Close(messageBoxName, true);
}

void GameLogin::Instance_ReplyLoginEvent(LoginResult result, const std::shared_ptr<LoginReplyMessage>& /*reply*/) {
    if (done_) return;
    if (result == LoginResult::Success) {
        auto info = std::make_shared<PlatformInfo>();
        info->devicePlatform = DevicePlatform::Android;
        if (const auto server = ClientNetworkService::ServerService()) server->SetPlatformInfo(info);
        EnterGame();
        return;
    }
    // A refused token is taken to mean that there is no account yet, so one is created for this
    // device. A successful reply leads back to TryLogin, and the time-out from OnConnected bounds
    // the whole round.
    if (result == LoginResult::InvalidLoginToken) {
        const std::string device = DeviceId();
        // The log gets only the masked identifier; the full one goes to the server in the
        // arguments.
        logger.Info("Create new account {0}", engine::DeviceIdentifier::Masked(device));
        SetState(State::CreateAccount);
        auto args = std::make_shared<AccountArgs>();
        args->deviceID = device;
        if (const auto server = ClientNetworkService::ServerService()) server->CreateAccount(args);
        return;
    }
    logger.Info("Login failed {0}", engine::Value(result));
    ChangeToOffline();
}

void GameLogin::Instance_ReplyCreateAccountEvent(AccountResult result) {
    if (done_) return;
    if (result == AccountResult::Success) {
        // A new account is not yet a session, so the login is sent again instead of entering the
        // game.
        TryLogin();
        return;
    }
    logger.Info("Create account failed {0}", engine::Value(result));
    ChangeToOffline();
}

void GameLogin::OnNetworkTimeout() {
    logger.Info("Network Timeout");
    ChangeToOffline();
}

// The controller also raises this for a Reconnect or a resume after the login; the done_ check in
// ChangeToOffline then leaves the running game as it is.
void GameLogin::OnConnectionTimeout() {
    logger.Info("Connection Timeout");
    ChangeToOffline();
}

}  // namespace Vantor::Quillan
