/*
 * Takes a connection controller through connecting, losing the server, retrying, timing out,
 * disconnecting on purpose and pausing, with a test peer in the server's role. The events the
 * controller raises go into one list, stamped with whole seconds, so a single comparison checks
 * both their order and their timing. Time passes only through Run, which also advances the frame
 * count behind the stamps. Reachability and log level are static, so the fixture sets them and
 * puts them back.
 */
#include "services/startup/ConnectionController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "engine/loop/Runtime.h"
#include "framework/log/EngineLogger.h"
#include "services/startup/SessionController.h"
#include "services/startup/TimeService.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TestPeer.h"

namespace {

using namespace Vantor::Quillan;
using State = ConnectionController::NetworkState;

constexpr double kFrame = 0.1;

// The controller over a core of its own paired with the test peer, which plays the server;
// the events it raises are noted with the frame's time.
class ConnectionControllerTest : public testing::Test {
protected:
    ConnectionControllerTest() {
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Info);
        engine::Network::SetReachability(engine::NetworkReachability::ViaLocalNetwork);
        controller.SetNetwork(core);
        // Holds pointers to the controller's own events so that one loop can subscribe to them
        // all; the table itself is gone when the constructor ends.
        const std::vector<std::pair<engine::Event<>*, std::string>> events = {
            {&controller.Connected(), "Connected"},
            {&controller.Disconnected(), "Disconnected"},
            {&controller.Reconnected(), "Reconnected"},
            {&controller.ConnectionTimeout(), "ConnectionTimeout"},
            {&controller.ReconnectionFailed(), "ReconnectionFailed"}};
        for (const auto& [event, name] : events) {
            // Copies the name into the lambda, which outlives both the table and the loop
            // variable.
            event->Subscribe([this, name = name] { raised.push_back(name + "@" + std::to_string(Seconds())); });
        }
        core.Init("10.0.0.5", 9050);
    }
    ~ConnectionControllerTest() override {
        engine::Network::SetReachability(std::nullopt);
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
    }

    // Half a frame is added before truncating, so a product that falls just short of a whole
    // second still counts as that second: 9 frames give 0.95 and so 0, 10 frames give 1.05 and so
    // 1.
    int Seconds() const { return static_cast<int>(frames * kFrame + 0.05); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so Run(4.5) is 45 frames even if the
        // division comes out slightly low.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            runtime.RunFrame(kFrame);
            // Counted after the frame, so an event raised during the tenth frame is still stamped
            // 0. Paused frames count as well.
            ++frames;
        }
    }

    NetworkCore core;
    testsupport::TestPeer peer{core};
    engine::Runtime runtime{8};
    TimeService& time = runtime.CreateObject("Time").Attach<TimeService>();
    engine::SceneObject& object = runtime.CreateObject("Network");
    ConnectionController& controller = object.Attach<ConnectionController>();
    // Shares the object with the controller. No test hands the session over, yet the controller
    // must report this very one.
    SessionController& session = object.Attach<SessionController>();
    std::vector<std::string> raised;
    int frames = 0;
    testsupport::CapturingLogSink log;
};

TEST_F(ConnectionControllerTest, AConnectionMadeRaisesConnectedAndPutsTheSessionInLogout) {
    EXPECT_EQ(ConnectionController::Instance(), &controller);
    EXPECT_EQ(controller.GetSessionController(), &session);
    EXPECT_EQ(session.CurrentState(), SessionController::SessionState::Invalid);
    ASSERT_TRUE(controller.Connect());
    EXPECT_EQ(controller.CurrentState(), State::Connecting);
    // Runs well past the 5 s timeout, so a timeout still pending after the connection was made
    // would show up in the list or the log.
    Run(10);
    EXPECT_EQ(raised, (std::vector<std::string>{"Connected@0"}));
    EXPECT_EQ(controller.CurrentState(), State::Connected);
    EXPECT_EQ(session.CurrentState(), SessionController::SessionState::Logout);
    EXPECT_EQ(log.Count("OnConnectionTimeout"), 0u);
}

TEST_F(ConnectionControllerTest, ALostConnectionIsTriedThreeTimesFiveSecondsApartThenFails) {
    controller.Connect();
    Run(1);
    peer.Server()->Shutdown("gone");
    Run(20);
    // The loss comes at 1 s and three tries of 5 s each follow, so the failure is due at 1 + 3 * 5
    // = 16.
    EXPECT_EQ(raised, (std::vector<std::string>{"Connected@0", "Disconnected@1", "ReconnectionFailed@16"}));
    EXPECT_EQ(log.Count("DoReconnection: counter="), 3u);
    EXPECT_EQ(log.Count("Retry connection ended."), 1u);
    EXPECT_EQ(controller.Counter(), 3);
    EXPECT_FALSE(controller.RetryConnection());

    // No new series after that, but a manual Reconnect still connects.
    peer.Server()->Start();
    controller.Reconnect();
    Run(1);
    EXPECT_EQ(raised.back(), "Reconnected@21");
    EXPECT_EQ(controller.CurrentState(), State::Connected);
    peer.Server()->Shutdown("gone again");
    Run(10);
    EXPECT_EQ(raised.back(), "Disconnected@22");
    EXPECT_EQ(log.Count("DoReconnection: counter="), 3u);
}

TEST_F(ConnectionControllerTest, AServerThatNeverAnswersTimesOutAndNoNetworkIsRefused) {
    peer.Server()->Shutdown("not there");
    // Connect still returns true: a silent server shows only later as a timeout, whereas the
    // missing network further down is refused on the spot.
    ASSERT_TRUE(controller.Connect());
    // Stopping at 4.5 s and again at 5.5 s brackets the timeout, which must fall between the two.
    Run(4.5);
    EXPECT_TRUE(raised.empty());
    Run(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"ConnectionTimeout@5"}));
    EXPECT_EQ(controller.CurrentState(), State::Disconnected);

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(controller.Connect());
    EXPECT_EQ(log.Count("Internet is not reachable"), 1u);
}

TEST_F(ConnectionControllerTest, ADeliberateDisconnectNeitherReconnectsNorTimesOut) {
    controller.Connect();
    Run(1);
    controller.Disconnect();
    // Twenty seconds is longer than the 15 s a full series of tries would take, so a reconnection
    // started by mistake would be seen.
    Run(20);
    EXPECT_EQ(raised, (std::vector<std::string>{"Connected@0", "Disconnected@1"}));
    EXPECT_EQ(log.Count("DoReconnection"), 0u);
}

TEST_F(ConnectionControllerTest, PausingDisconnectsAndResumingConnectsOnceAConnectionWasMade) {
    // A pause before any connection exists must raise nothing. It still uses up one second, which
    // is why the first stamp below is 1.
    runtime.SetPaused(true);
    Run(1);
    EXPECT_TRUE(raised.empty());
    runtime.SetPaused(false);
    controller.Connect();
    Run(1);
    runtime.SetPaused(true);
    Run(1);
    runtime.SetPaused(false);
    Run(1);
    // Guards the indexing below and leaves room for other events between the disconnect and the
    // reconnect; only the first two and the last are fixed.
    ASSERT_GE(raised.size(), 3u);
    EXPECT_EQ(raised.front(), "Connected@1");
    EXPECT_EQ(raised[1], "Disconnected@2");
    EXPECT_EQ(raised.back(), "Reconnected@3");
    EXPECT_EQ(controller.CurrentState(), State::Connected);
}

}  // namespace
