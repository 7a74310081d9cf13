#pragma once
// GameLogin: the start-up task of a start that may go online. One step a frame, like the offline
// login: it brings up the network core (with the game server of the downloaded configuration
// when that is on), the global holder, and asks for the inventory, the player and the state
// documents; then it connects to the game server, or goes offline (ChangeToOffline: the game
// begins offline and the network is switched off).
//
// Online, once connected: the server's version is checked against clientVersion (another version
// opens the box "版本更新提示": "离线模式" plays offline, "退出游戏" quits), the session logs in by
// the device identifier, and an unknown device gets an account first. A successful login begins
// the game and ends the task. Every failure on the way, and both time-outs (the connection's and
// the 10-second network time-out), fall back to offline play, so the start-up chain always ends.
// A server address that is not a numeric IP address is logged and the start goes offline.
//
// Bindable as "GameLogin": ServerList, ServerIndex (kept in the preference "Morvale.ServerIndex"),
// EnableServerList. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/common/AccountResult.h"
#include "data/common/LoginResult.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindableComponent.h"
#include "framework/screens/MessageBoxResult.h"
#include "services/client/ClientService.h"
#include "services/client/LoginReplyMessage.h"
#include "services/network/NetworkCore.h"
#include "services/startup/ITask.h"
#include "services/startup/NetworkTimeout.h"

namespace Vantor::Quillan {

class ClientNetworkService;
class ConnectionController;
class MasterServer;

class GameLogin : public Vantor::BindableComponent, public ITask {
    ENGINE_OBJECT(GameLogin, Vantor::BindableComponent)
public:
    enum class State : int32_t { ChooseServer = 0, ConnectToServer = 1, CheckVersion = 2, TryLogin = 3, CreateAccount = 4, EnterGame = 5 };
    static constexpr int StateCount = 6;
    static constexpr float NetworkTimeoutSeconds = 10;
    static constexpr const char* ServerIndexKey = "Morvale.ServerIndex";
    static constexpr const char* SourceName = "GameLogin";

    // What the login drives; the game's own unless a test sets others (before the scene starts).
    struct Parts {
        NetworkCore* network = nullptr;          // NetworkCore::Instance()
        ClientService* hub = nullptr;            // ClientService::Instance()
        ClientNetworkService* account = nullptr; // ClientNetworkService::Instance()
        MasterServer* master = nullptr;          // MasterServer::Instance()
        ConnectionController* connection = nullptr;  // ConnectionController::Instance()
        std::function<void()> beginGame;         // LocalServerService::Instance().BeginGame()
        std::function<std::string()> deviceId;   // DeviceIdentifier::Current()
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    // Scene settings.
    int32_t clientVersion = 1;
    float chooseServerTime = 0;
    std::string messageBoxName = "MessageBoxYesNoPanel";
    // Activated when the task starts, when set.
    engine::Ref<engine::SceneObject> store;

    // The servers the login screen offers (bindable ServerList; the list tells its own changes).
    engine::List<std::string> serverList;

    int32_t ServerIndex() const { return serverIndex_; }
    void SetServerIndex(int32_t index);
    bool EnableServerList() const { return enableServerList_; }
    void SetEnableServerList(bool enable);

    State CurrentState() const { return currentState_; }
    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

    void ChangeToOffline();

    void OnConnected();
    void OnConnectionTimeout();
    void OnNetworkTimeout();
    void Instance_ReplyGetServerVersionEvent(int32_t serverVersion);
    void Instance_ReplyLoginEvent(LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply);
    void Instance_ReplyCreateAccountEvent(AccountResult result);
    void OnMessageBox(MessageBoxResult result);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<GameLogin>& t);

    engine::Routine Login();
    // Step 1: the core, with the game server when the configuration names one; false when the
    // start is to go offline.
    bool InitNetwork();
    void SetState(State state);
    void EnterGame();
    void TryLogin();
    void StartTimeout(std::function<void()> action) { timeout_.Start(std::move(action), NetworkTimeoutSeconds); }
    void StopTimeout() { timeout_.Stop(); }

    NetworkCore& Network() const;
    ClientNetworkService& Account() const;
    MasterServer* Master() const;
    ConnectionController* Connection() const;
    std::string DeviceId() const;

    Parts parts_;
    int32_t serverIndex_ = 0;
    bool enableServerList_ = false;
    State currentState_ = State::ChooseServer;
    float progress_ = 0;
    bool done_ = false;
    NetworkTimeout timeout_{"Vantor.Quillan.GameLogin"};

    std::vector<engine::SubscriptionHandle> accountHandles_;
    engine::SubscriptionHandle connectedHandle_;
    engine::SubscriptionHandle connectionTimeoutHandle_;
    engine::Ref<ConnectionController> subscribedConnection_;
};

ENGINE_ENUM(GameLogin::State, ChooseServer, ConnectToServer, CheckVersion, TryLogin, CreateAccount, EnterGame)

}  // namespace Vantor::Quillan
