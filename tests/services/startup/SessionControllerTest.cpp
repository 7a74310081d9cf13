/*
 * Checks how a session moves between logged out, logging in and logged in, by handing it replies
 * directly and by letting simulated time run out. The session and the connection controller sit on
 * one scene object, and the test peer plays the remote end. Requests and session events both land
 * in sent, in the order they happen, so one comparison covers what went out and what was
 * announced. Each test calls Connected before the login it expects to succeed.
 */
#include "services/startup/SessionController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "engine/loop/Runtime.h"
#include "framework/log/EngineLogger.h"
#include "services/startup/ConnectionController.h"
#include "services/startup/TimeService.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TestPeer.h"

namespace {

using namespace Vantor::Quillan;
using Session = SessionController::SessionState;

constexpr double kFrame = 0.1;
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

// The session over a connection controller whose core is paired with the test peer; the requests
// it sends are noted.
class SessionControllerTest : public testing::Test {
public:
    // The log level and the reachability are static settings shared by the whole process, so the
    // destructor sets them again for the tests that follow. The parts and subscriptions are in
    // place before core.Init, so sent records from the start.
    SessionControllerTest() {
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Info);
        engine::Network::SetReachability(engine::NetworkReachability::ViaLocalNetwork);
        connection.SetNetwork(core);
        SessionController::Parts parts;
        parts.login = [this](std::shared_ptr<AccountArgs> args) {
            // A login by device is noted with the word DeviceID before the id and other login
            // types without it, so the expected strings check the login type too.
            sent.push_back("Login " + std::string(args->loginType == LoginType::DeviceID ? "DeviceID " : "") + args->deviceID);
        };
        parts.logout = [this] { sent.push_back("Logout"); };
        parts.reconnect = [this](std::shared_ptr<ReconnectArgs> args) {
            sent.push_back("Reconnect " + args->loginToken + " " + args->deviceID);
        };
        parts.deviceId = [] { return std::string(kDevice); };
        session.SetParts(std::move(parts));
        session.LoggedIn().Subscribe([this] { sent.push_back("LoggedIn event"); });
        session.LoggedOut().Subscribe([this] { sent.push_back("LoggedOut event"); });
        core.Init("10.0.0.5", 9050);
    }
    ~SessionControllerTest() override {
        engine::Network::SetReachability(std::nullopt);
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
    }

    // Adding 0.5 rounds to the nearest whole frame, because the cast truncates and the quotient
    // may fall just below an integer. Run(0.5) gives 5 frames and Run(10.5) gives 105.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) runtime.RunFrame(kFrame);
    }
    // Takes the session from Invalid to Logout, the state a login starts from. A failed ASSERT_EQ
    // returns from this helper only, not from the test that called it.
    void Connected() {
        connection.Connect();
        Run(0.5);
        ASSERT_EQ(session.CurrentState(), Session::Logout);
    }
    static std::shared_ptr<LoginReplyMessage> Token(std::string token) {
        auto reply = std::make_shared<LoginReplyMessage>();
        reply->loginToken = std::move(token);
        return reply;
    }

    // Members are destroyed in reverse order, so core outlives both the peer bound to it and the
    // runtime whose connection controller was given it.
    NetworkCore core;
    testsupport::TestPeer peer{core};
    engine::Runtime runtime{8};
    TimeService& time = runtime.CreateObject("Time").Attach<TimeService>();
    engine::SceneObject& object = runtime.CreateObject("Network");
    ConnectionController& connection = object.Attach<ConnectionController>();
    SessionController& session = object.Attach<SessionController>();
    std::vector<std::string> sent;
    testsupport::CapturingLogSink log;
};

TEST_F(SessionControllerTest, ALoginByDeviceKeepsItsTokenAndASecondLoginIsRefused) {
    // Before the connection the state is still Invalid, so this call only logs its refusal.
    session.Login();
    EXPECT_EQ(log.Count("Login failed. invalid state Invalid"), 1u);
    Connected();

    session.Login();
    session.Login();
    EXPECT_EQ(session.CurrentState(), Session::LoggingIn);
    EXPECT_EQ(log.Count("Already login"), 1u);
    // The reply is handed to the session directly; the peer takes no part in it.
    session.OnReplyLoginEvent(LoginResult::Success, Token("secret-token"));
    EXPECT_EQ(session.CurrentState(), Session::Login);
    EXPECT_EQ(session.LoginToken(), "secret-token");
    EXPECT_EQ(session.CurrentLoginType(), LoginType::DeviceID);
    // Three calls to Login have left a single request: neither the one before the connection nor
    // the one made while LoggingIn sent anything.
    EXPECT_EQ(sent, (std::vector<std::string>{std::string("Login DeviceID ") + kDevice, "LoggedIn event"}));
    // The answered login's time-out is gone.
    Run(15);
    EXPECT_EQ(session.CurrentState(), Session::Login);
    // Neither the token nor the device id may appear in the captured messages, although both went
    // through the login.
    EXPECT_EQ(log.Count("secret-token"), 0u);
    EXPECT_EQ(log.Count(kDevice), 0u);
}

TEST_F(SessionControllerTest, RepliesAndTimeOutsMoveTheSession) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and reach the fixture through this reference. That is why
        // its members are public: a derived test class can't use protected ones through a
        // reference to the base.
        std::function<void(SessionControllerTest&)> act;
        Session after;
    };
    // Each case starts from Logout. A login that fails or times out falls back to Logout, while a
    // logout that fails or times out falls back to Login. The unanswered ones run 10.5 s, which is
    // past the time-out.
    const std::vector<Case> cases = {
        {"a refused login", [](SessionControllerTest& t) { t.session.Login(); t.session.OnReplyLoginEvent(LoginResult::InvalidLoginToken, nullptr); }, Session::Logout},
        {"an unanswered login", [](SessionControllerTest& t) { t.session.Login(); t.Run(10.5); }, Session::Logout},
        {"a logout", [](SessionControllerTest& t) { t.session.Login(); t.session.OnReplyLoginEvent(LoginResult::Success, Token("t")); t.session.Logout(); t.session.OnReplyLogoutEvent(LoginResult::Success); }, Session::Logout},
        {"a refused logout", [](SessionControllerTest& t) { t.session.Login(); t.session.OnReplyLoginEvent(LoginResult::Success, Token("t")); t.session.Logout(); t.session.OnReplyLogoutEvent(LoginResult::InvalidArgument); }, Session::Login},
        {"an unanswered logout", [](SessionControllerTest& t) { t.session.Login(); t.session.OnReplyLoginEvent(LoginResult::Success, Token("t")); t.session.Logout(); t.Run(10.5); }, Session::Login},
    };
    Connected();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.act(*this);
        EXPECT_EQ(session.CurrentState(), test.after);
        // Cases ending in Login are logged out here, so that the next one starts from Logout
        // again.
        if (session.CurrentState() == Session::Login) {
            session.Logout();
            session.OnReplyLogoutEvent(LoginResult::Success);
        }
    }
    session.Logout();
    EXPECT_EQ(log.Count("Already logout"), 1u);
    // One time-out of each kind over all the cases shows that answered requests leave no timer
    // behind to fire during a later case.
    EXPECT_EQ(log.Count("OnLoginTimeout"), 1u);
    EXPECT_EQ(log.Count("OnLogoutTimeout"), 1u);
}

TEST_F(SessionControllerTest, AReconnectionAfterALoginSendsTheTokenOnlyWhenTheGameStartedLoggedIn) {
    Connected();
    session.Login();
    session.OnReplyLoginEvent(LoginResult::Success, Token("tok"));
    // The log is never cleared, so its count grows from 1 to 2 over the passes, whereas sent is
    // emptied and shows each pass alone. The first pass reconnects without sending anything; the
    // second sends the kept token with the device id.
    for (const bool loggedInStart : {false, true}) {
        session.startGameLoggedIn = loggedInStart;
        sent.clear();
        peer.Server()->Disconnect("blip");
        Run(0.5);  // the controller reconnects at once
        EXPECT_EQ(log.Count("Re-Reconnect"), loggedInStart ? 2u : 1u);
        EXPECT_EQ(sent, loggedInStart ? std::vector<std::string>{std::string("Reconnect tok ") + kDevice}
                                      : std::vector<std::string>{});
    }
    // Answers the request of the second pass. A successful reconnection raises the same event as a
    // login.
    session.OnReplyReconnectEvent(LoginResult::Success);
    EXPECT_EQ(session.CurrentState(), Session::Login);
    EXPECT_EQ(sent.back(), "LoggedIn event");
}

}  // namespace
