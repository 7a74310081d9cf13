/*
 * Plays the whole login, from connecting to beginning the game, against a peer in the same process
 * and checks the online, offline and quitting outcomes. The fixture wires the login to a network
 * core, a hub and a master server; GameServer names the server, StartTask begins, and Run moves
 * frames and messages in turn. What the peer answers is set through serverVersion and loginResults
 * before the messages flow. Reachability, the account handlers and the message box hook are shared
 * by the process, so cases of a table run one after another on fixtures of their own.
 */
#include "services/startup/GameLogin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/screens/MessageBoxHook.h"
#include "services/account/ClientNetworkService.h"
#include "services/account/MasterServer.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ClientService.h"
#include "services/startup/ConnectionController.h"
#include "services/startup/SessionController.h"
#include "services/startup/TimeService.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RecordingServerService.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPeer.h"

namespace {

using namespace Vantor::Quillan;
using Vantor::MessageBoxHook;
using Vantor::MessageBoxResult;
using State = GameLogin::State;

constexpr double kFrame = 0.1;
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

// The login against the test peer: a core of its own whose every client is paired with the peer,
// the account proxy and answers installed at each Init as the remote host does, and a hub whose
// server service notes the document requests. The peer answers the version and the login as
// the test sets; each frame the peer serves and the core pumps.
class GameLoginTest : public testing::Test {
public:
    GameLoginTest() {
        // This setting outlives the fixture, so the destructor takes it back. Setting it here also
        // undoes what an earlier case of a table changed.
        engine::Network::SetReachability(engine::NetworkReachability::ViaLocalNetwork);
        core.Handlers().AddHandlers(ClientNetworkService::Instance().Handlers());
        core.Initialized().Subscribe([this] {
            ClientNetworkService::SetServerService(std::make_shared<ServerNetworkServiceProxy>(core.Client()));
        });
        hub.SetServerService(documents);
        connection.SetNetwork(core);
        session.SetParts({{}, {}, {}, [] { return std::string(kDevice); }});

        peer.OnRequest(ServerNetworkServiceMsgType::GetServerVersion, [this](testsupport::TestPeer& p, Vantor::MessageBuffer&) {
            // With no version set the request stays unanswered, which is how the time-out of this
            // step is brought about.
            if (serverVersion) p.Answer<ClientNetworkServiceOps::ReplyGetServerVersion>(*serverVersion);
        });
        peer.OnRequest(ServerNetworkServiceMsgType::Login, [this](testsupport::TestPeer& p, Vantor::MessageBuffer&) {
            // An empty list leaves the login unanswered. Otherwise the results are used up from
            // the front, one for each request, so {InvalidLoginToken, Success} refuses the first
            // login and accepts the second.
            if (loginResults.empty()) return;
            auto reply = std::make_shared<LoginReplyMessage>();
            reply->loginToken = "token-1";
            p.Answer<ClientNetworkServiceOps::ReplyLogin>(loginResults.front(), reply);
            loginResults.erase(loginResults.begin());
        });
        peer.OnRequest(ServerNetworkServiceMsgType::CreateAccount, [](testsupport::TestPeer& p, Vantor::MessageBuffer&) {
            p.Answer<ClientNetworkServiceOps::ReplyCreateAccount>(AccountResult::Success);
        });

        GameLogin::Parts parts;
        parts.network = &core;
        parts.hub = &hub;
        parts.master = &master;
        parts.connection = &connection;
        parts.beginGame = [this] { ++begun; };
        parts.deviceId = [] { return std::string(kDevice); };
        login.SetParts(std::move(parts));
        runtime.RunFrame(kFrame);  // the scene starts: the login subscribes
    }
    ~GameLoginTest() override {
        // The service is static and the proxy in it was built on this core's client, so it is
        // taken out before the core goes.
        ClientNetworkService::SetServerService(nullptr);
        engine::Network::SetReachability(std::nullopt);
    }

    // Sets a configuration with the game server enabled. A test that skips this call keeps the
    // default one, and the login then goes offline without sending anything.
    void GameServer(std::string address) {
        auto config = std::make_shared<MasterServer::Config>();
        config->enableGameServer = true;
        config->gameServer = std::move(address);
        config->gameServerPort = 9050;
        master.SetCurrentConfig(config);
    }
    void Run(double seconds) {
        // The half rounds to the nearest whole frame: 0.3 / 0.1 comes out just below 3 in floating
        // point and would be cut to 2. A negative time runs no frame, which the table of refusals
        // relies on.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5) && !runtime.HasQuit(); ++i) {
            runtime.RunFrame(kFrame);
            // The order matters: the frame sends, the peer then serves what was sent, and the core
            // takes in the answers last. A request and its answer thus fit in one round, and the
            // login can act on the answer in the next frame.
            for (const auto& request : peer.Serve()) requests.push_back(request.type);
            core.GetMessage();
        }
    }
    // Takes this login out, so a table's fixtures are the only ones listening.
    void Retire() {
        login.Owner().DestroyAtFrameEnd();
        // The object goes only at the end of a frame, so one has to run before another fixture is
        // made.
        runtime.RunFrame(kFrame);
    }
    bool Sent(ServerNetworkServiceMsgType type) const {
        return std::find(requests.begin(), requests.end(), static_cast<std::uint16_t>(type)) != requests.end();
    }
    void ExpectOffline() {
        EXPECT_TRUE(login.IsDone());
        EXPECT_EQ(login.CurrentState(), State::EnterGame);
        // Progress stays at 5/6 in the last state even when the login is over; only IsDone tells
        // that it has finished.
        EXPECT_FLOAT_EQ(login.Progress(), 5.0f / 6);
        EXPECT_EQ(begun, 1);
        EXPECT_TRUE(connection.DisableNetwork());
        // The whole list is compared, so a document requested twice fails here as well as one left
        // out.
        EXPECT_EQ(documents->lines, (std::vector<std::string>{"GetInventoryData()", "GetPlayerData()", "GetStateData()"}));
    }

    testsupport::ScopedLogLevel level{Vantor::LogLevel::Info};
    testsupport::CapturingLogSink log;
    testsupport::MessageBoxRecorder boxes;
    MessageBoxHook::Scoped installedBoxes{boxes};
    // Order of declaration matters from here on. The peer is built on the core, and the runtime
    // comes after the core and the hub, so its objects are destroyed while what they point to
    // still exists.
    NetworkCore core;
    testsupport::TestPeer peer{core};
    ClientService hub;
    std::shared_ptr<RecordingServerService> documents = std::make_shared<RecordingServerService>();
    engine::Runtime runtime{9};
    TimeService& time = runtime.CreateObject("Time").Attach<TimeService>();
    MasterServer& master = runtime.CreateObject("Master").Attach<MasterServer>();
    engine::SceneObject& network = runtime.CreateObject("Network");
    ConnectionController& connection = network.Attach<ConnectionController>();
    SessionController& session = network.Attach<SessionController>();
    GameLogin& login = runtime.CreateObject("Login").Attach<GameLogin>();
    std::optional<int32_t> serverVersion = 1;
    std::vector<LoginResult> loginResults{LoginResult::Success};
    std::vector<std::uint16_t> requests;
    int begun = 0;
};

// Each case of a table on a fixture of its own.
struct Fresh : GameLoginTest {
    // testing::Test leaves TestBody pure; this empty one lets the fixture be made as a plain local
    // object.
    void TestBody() override {}
};

TEST_F(GameLoginTest, WithoutAGameServerTheGameBeginsOfflineInTheSixthFrame) {
    login.StartTask();
    EXPECT_EQ(login.CurrentState(), State::ConnectToServer);
    // The constructor has already run one frame, so these four end with the fifth and the next Run
    // is the sixth frame of the runtime.
    Run(4 * kFrame);
    EXPECT_FALSE(login.IsDone());
    Run(kFrame);
    ExpectOffline();
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameLoginTest, AGameServerThatIsNoNumericAddressIsLoggedAndTheGameBeginsOffline) {
    // A host name instead of a numeric address is refused before anything is sent, so the game
    // begins within the second without waiting for a time-out.
    GameServer("game.example");
    login.StartTask();
    Run(1);
    ExpectOffline();
    EXPECT_EQ(log.Count("The game server game.example:9050 cannot be used"), 1u);
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameLoginTest, AMatchingServerLogsInByDeviceAndTheGameBeginsOnline) {
    // No real connection is opened to this address, since the core's clients are paired with the
    // peer.
    GameServer("10.0.0.5");
    login.StartTask();
    Run(1);
    EXPECT_TRUE(login.IsDone());
    EXPECT_EQ(login.CurrentState(), State::EnterGame);
    EXPECT_EQ(begun, 1);
    EXPECT_FALSE(connection.DisableNetwork());
    EXPECT_EQ(connection.CurrentState(), ConnectionController::NetworkState::Connected);
    EXPECT_EQ(session.CurrentState(), SessionController::SessionState::Login);
    EXPECT_TRUE(Sent(ServerNetworkServiceMsgType::GetServerVersion));
    EXPECT_TRUE(Sent(ServerNetworkServiceMsgType::SetPlatformInfo));
    // The answered step's time-out never fires.
    Run(15);
    EXPECT_EQ(log.Count("Network Timeout"), 0u);
    EXPECT_EQ(begun, 1);
}

TEST_F(GameLoginTest, AnUnknownDeviceGetsAnAccountAndLogsInAgain) {
    GameServer("10.0.0.5");
    // The first login is refused, the account request that follows is answered with success, and
    // the second login takes the remaining result.
    loginResults = {LoginResult::InvalidLoginToken, LoginResult::Success};
    login.StartTask();
    Run(1);
    EXPECT_TRUE(Sent(ServerNetworkServiceMsgType::CreateAccount));
    EXPECT_TRUE(login.IsDone());
    EXPECT_EQ(begun, 1);
    // The log shows only the first four characters of the device id; the check below makes sure
    // the full id is not written anywhere.
    EXPECT_EQ(log.Count("Create new account 0123…"), 1u);
    EXPECT_EQ(log.Count(kDevice), 0u);
}

TEST_F(GameLoginTest, AnotherServerVersionAsksAndEitherPlaysOfflineOrQuits) {
    Retire();
    for (const MessageBoxResult answer : {MessageBoxResult::Yes, MessageBoxResult::No}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Fresh fresh;
        fresh.GameServer("10.0.0.5");
        // The peer answers 1 by default, which the client accepts; 2 stands for a server the
        // client does not match.
        fresh.serverVersion = 2;
        fresh.login.StartTask();
        fresh.Run(1);
        // The texts read "version update notice", "please update the game to the latest version"
        // and "offline mode". Yes is the answer that plays offline, No the one that quits.
        ASSERT_EQ(fresh.boxes.opened,
                  (std::vector<std::string>{"MessageBoxYesNoPanel: 版本更新提示 / 请更新游戏到最新版本 / 离线模式"}));
        EXPECT_FALSE(fresh.login.IsDone());
        fresh.boxes.answer(answer);
        EXPECT_EQ(fresh.boxes.closed, (std::vector<std::string>{"MessageBoxYesNoPanel with its callback"}));
        // One frame without serving the peer is enough, because neither answer needs anything more
        // from the server.
        fresh.runtime.RunFrame(kFrame);
        if (answer == MessageBoxResult::Yes) {
            fresh.ExpectOffline();
            EXPECT_FALSE(fresh.runtime.HasQuit());
        } else {
            EXPECT_TRUE(fresh.runtime.HasQuit());
            EXPECT_EQ(fresh.begun, 0);
        }
    }
}

TEST_F(GameLoginTest, RefusalsAndTimeOutsFallBackToOfflinePlay) {
    struct Case {
        const char* what;
        std::function<void(GameLoginTest&)> arrange;
        double seconds;
        const char* line;
    };
    // The seconds are the time by which offline play must have begun, counted from StartTask.
    // Refusals and a missing network are settled within 1 s, while the silent cases have to sit
    // out their time-outs.
    const std::vector<Case> cases = {
        {"a refused login", [](GameLoginTest& t) { t.loginResults = {LoginResult::AccountNotExists}; }, 1, "Login failed AccountNotExists"},
        {"no version reply", [](GameLoginTest& t) { t.serverVersion.reset(); }, 11, "Network Timeout"},
        {"no connection", [](GameLoginTest& t) { t.peer.SetRefusing(true); }, 6, "Connection Timeout"},
        {"no network", [](GameLoginTest&) { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); }, 1, "Internet is not reachable"},
    };
    Retire();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Fresh fresh;
        fresh.GameServer("10.0.0.5");
        // Has to come after the fixture is made, whose constructor sets the network to reachable,
        // and before StartTask, so that the login meets the changed conditions from its first
        // step.
        test.arrange(fresh);
        fresh.login.StartTask();
        // Checks that a time-out does not come early: for 11 s this runs 9.5 s, or 95 frames, and
        // the login must still be waiting. For the 1 s cases the time is negative, no frame runs,
        // and the check only says that StartTask alone does not finish the login.
        fresh.Run(test.seconds - 1.5);
        EXPECT_FALSE(fresh.login.IsDone());
        fresh.Run(1.5);
        fresh.ExpectOffline();
        EXPECT_EQ(fresh.log.Count(test.line), 1u);
        // Nothing comes after: no second beginning from a late time-out.
        fresh.Run(12);
        EXPECT_EQ(fresh.begun, 1);
    }
}

TEST_F(GameLoginTest, TheServerIndexIsKeptInThePreferences) {
    const testsupport::TempFolder folder;
    // The store is shared by the process and keeps its file in the folder, so it is taken out
    // again at the end while the folder still exists.
    engine::PreferenceStore::Install(
        std::make_unique<engine::PreferenceStore>(engine::PosixFileSystem::Shared(), folder / "Preferences.json"));
    login.SetServerIndex(3);
    // The fallback of -1 cannot be mistaken for the index, so a value that was not stored under
    // this key shows.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(GameLogin::ServerIndexKey, -1), 3);
    EXPECT_EQ(login.ServerIndex(), 3);
    engine::PreferenceStore::Install(nullptr);
}

}  // namespace
