#include "services/server/ServerServiceWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/story/Node.h"
#include "framework/log/EngineLogger.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "services/server/LocalServer.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/RecordingServerService.h"

using Vantor::EngineLogger;
using Vantor::LogLevel;
using Vantor::Quillan::ClientService;
using Vantor::Quillan::CurrencyType;
using Vantor::Quillan::ILocalServerService;
using Vantor::Quillan::IRequestQueue;
using Vantor::Quillan::IServerService;
using Vantor::Quillan::LocalServer;
using Vantor::Quillan::NetworkCore;
using Vantor::Quillan::Node;
using Vantor::Quillan::RecordingServerService;
using Vantor::Quillan::ServerServiceWrapper;
using Vantor::Quillan::StyleListMessage;
namespace ServerServiceOps = Vantor::Quillan::ServerServiceOps;

namespace {

using Lines = std::vector<std::string>;

// The rules as far as the host sees them; the requests note what they receive, and two of them
// keep an argument's value.
class Rules final : public ILocalServerService {
public:
    // The overrides note their argument before calling the base, so the note is kept even when the
    // reaction to that request throws, as in the password test.
    struct Requests final : RecordingServerService {
        void CreateAccount(const std::string& username, const std::string& password) override {
            passwords.push_back(password);
            RecordingServerService::CreateAccount(username, password);
        }
        void BuyCloths(std::shared_ptr<StyleListMessage> stylesMessage) override {
            // The test that walks the whole operation table passes {} here, which is a null
            // pointer, so the count may be read only after this check.
            if (stylesMessage) styleCounts.push_back(stylesMessage->StyleList.Count());
            RecordingServerService::BuyCloths(std::move(stylesMessage));
        }
        void SaveCurrentNode(std::shared_ptr<Node> node) override {
            // Stores a second owner of the same node before the move below; after the move the
            // parameter would be empty and a null pointer would be noted.
            nodes.push_back(node);
            RecordingServerService::SaveCurrentNode(std::move(node));
        }
        std::vector<std::string> passwords;
        std::vector<std::size_t> styleCounts;
        std::vector<std::shared_ptr<Node>> nodes;
    };

    void SetClientService(ClientService&) override {}
    void Init() override {}
    IServerService& Requests() override { return requests; }
    void EndGame() override {}
    void Shutdown() override {}

    // The struct keyword is required: the member function Requests() hides the type of the same
    // name inside this class.
    struct Requests requests;
};

// The local host over the real request queue, installed in a hub of the test's own; the rules
// answer every request with ReplyShowText naming it, and events notes requests and answers as
// they come.
class ServerServiceWrapperTest : public testing::Test {
protected:
    ServerServiceWrapperTest() {
        LocalServer::Parts parts;
        parts.service = &rules;
        // The host calls this with the rules it was given; Install puts the wrapper over their
        // Requests() into the hub, which is why Server() works only after the host has been set
        // up.
        parts.createRequestQueue = [this](ILocalServerService& service) -> std::shared_ptr<IRequestQueue> {
            return ServerServiceWrapper::Install(service.Requests(), hub);
        };
        host = std::make_unique<LocalServer>(network, std::move(parts));
        host->Init();
        rules.requests.react = [this](std::string_view request) {
            // Noted before either throw, so a failing request leaves a "ran" entry without an
            // "answer" entry behind it.
            events.push_back("ran " + std::string(request));
            if (request == failing) throw std::runtime_error("the rules failed");
            // An int is not a std::exception, so this takes the host down a different path from
            // the line above, one with no message to log.
            if (request == failingOddly) throw 42;
            hub.RaiseReplyShowTextEvent(std::string(request));
        };
        hub.ReplyShowTextEvent().Subscribe([this](const std::string& request) { events.push_back("answer " + request); });
    }
    // The log level is static and outlives the fixture; the password test raises it to Trace, and
    // without this later tests would inherit that.
    ~ServerServiceWrapperTest() override { EngineLogger::SetLogLevel(LogLevel::Error); }

    IServerService& Server() { return *hub.ServerService(); }

    testsupport::CapturingLogSink log;
    NetworkCore network;
    Rules rules;
    ClientService hub;
    // Declared after the network, rules and hub it is built over, so it is destroyed before them.
    std::unique_ptr<LocalServer> host;
    Lines events;
    // A view, not a copy: it is compared while Update runs, so tests assign string literals, which
    // outlive the call.
    std::string_view failing;
    std::string_view failingOddly;
};

}  // namespace

TEST_F(ServerServiceWrapperTest, RequestsRunInOrderAtTheNextUpdateEachAnsweredBeforeTheNext) {
    host->Update();  // nothing recorded: nothing runs
    Server().BuyShopItem("shop-1");
    Server().LoadLearnChat();
    Server().UpdateCurrencyNum(CurrencyType::Diamond, -5);
    EXPECT_TRUE(events.empty());  // never inside the call
    Lines late;
    hub.ReplyShowTextEvent().Subscribe([&](const std::string& request) { late.push_back(request); });

    host->Update();
    EXPECT_EQ(events, (Lines{"ran BuyShopItem", "answer BuyShopItem", "ran LoadLearnChat", "answer LoadLearnChat",
                             "ran UpdateCurrencyNum", "answer UpdateCurrencyNum"}));
    EXPECT_EQ(rules.requests.lines,
              (Lines{"BuyShopItem(id=\"shop-1\")", "LoadLearnChat()", "UpdateCurrencyNum(currencyType=Diamond, num=-5)"}));
    EXPECT_EQ(late, (Lines{"BuyShopItem", "LoadLearnChat", "UpdateCurrencyNum"}));  // subscribed after asking

    // Clearing the list lets its emptiness prove that the second Update does not repeat the batch
    // already run.
    events.clear();
    host->Update();
    EXPECT_TRUE(events.empty());
}

TEST_F(ServerServiceWrapperTest, ARequestMadeByAReplyHandlerRunsAtTheNextUpdateBehindNothingEarlier) {
    hub.ReplyShowTextEvent().Subscribe([this](const std::string& request) {
        // This handler runs in the middle of the drain, while DrawReward is still waiting. GetGift
        // is therefore recorded during an Update and must not join the batch in progress: the
        // first Update shows only DailySign and DrawReward, the second only GetGift.
        if (request == "DailySign") Server().GetGift();
    });
    Server().DailySign();
    Server().DrawReward();
    host->Update();
    EXPECT_EQ(events, (Lines{"ran DailySign", "answer DailySign", "ran DrawReward", "answer DrawReward"}));
    events.clear();
    host->Update();
    EXPECT_EQ(events, (Lines{"ran GetGift", "answer GetGift"}));
}

TEST_F(ServerServiceWrapperTest, AFailingRequestIsLoggedAndTheRestOfTheBatchRunsInOrder) {
    // The two middle requests of four fail in different ways, one with a runtime_error and one
    // with an int, so the list must show SaveWeather still running after both.
    failing = "DrawReward";
    failingOddly = "ReduceWelfareCD";
    Server().DailySign();
    Server().DrawReward();
    Server().ReduceWelfareCD();
    Server().SaveWeather("rain");
    host->Update();
    EXPECT_EQ(events, (Lines{"ran DailySign", "answer DailySign", "ran DrawReward", "ran ReduceWelfareCD",
                             "ran SaveWeather", "answer SaveWeather"}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    EXPECT_EQ(log.Count("Error|Vantor.Quillan.LocalServer|A request failed: DrawReward(): the rules failed"), 1u);
    EXPECT_EQ(log.Count("Error|Vantor.Quillan.LocalServer|A request failed: ReduceWelfareCD(): an error of unknown type"), 1u);

    events.clear();
    Server().GetGift();
    host->Update();  // nothing of the failed batch was left behind
    EXPECT_EQ(events, (Lines{"ran GetGift", "answer GetGift"}));
}

// The password reaches the rules as given, and no log line at any level shows it.
TEST_F(ServerServiceWrapperTest, PasswordsReachTheRulesButNeverTheLog) {
    EngineLogger::SetLogLevel(LogLevel::Trace);
    // Failing the request makes the host write its text, arguments included, to the log, which is
    // where the password would show if it were not masked.
    failing = "CreateAccount";
    Server().CreateAccount("bob", "hunter2");
    host->Update();
    EXPECT_EQ(rules.requests.passwords, Lines{"hunter2"});
    EXPECT_EQ(log.Count("A request failed: CreateAccount(username=\"bob\", password=***): the rules failed"), 1u);
    EXPECT_EQ(log.Count("hunter2"), 0u);
}

TEST_F(ServerServiceWrapperTest, ARecordChangedBeforeTheUpdateReachesTheRulesWithTheChange) {
    auto styles = std::make_shared<StyleListMessage>();
    styles->StyleList.Add("Cloth_01");
    Server().BuyCloths(styles);
    auto node = std::make_shared<Node>();
    node->SetGUID(1001);
    Server().SaveCurrentNode(node);
    // Both records are changed after the calls but before the Update. The wrapper holds the shared
    // pointers, so the rules see two styles and GUID 1002, not the one style and 1001 present when
    // the requests were made.
    styles->StyleList.Add("HairStyle_02");
    node->SetGUID(1002);
    host->Update();
    // The braces make a vector with one element of value 2, meaning one BuyCloths call that saw
    // two styles.
    EXPECT_EQ(rules.requests.styleCounts, std::vector<std::size_t>{2});
    ASSERT_EQ(rules.requests.nodes.size(), 1u);
    EXPECT_EQ(rules.requests.nodes[0], node);  // the caller's node itself, not a copy
    EXPECT_EQ(rules.requests.nodes[0]->GUID(), 1002);
}

// Every request of the table, made with empty arguments, reaches the operation of its own name.
TEST_F(ServerServiceWrapperTest, EveryRequestReachesTheOperationOfItsName) {
    rules.requests.react = nullptr;
    Lines expected;
// Turns each parameter of an operation into {}, so numbers arrive as zero and shared pointers as
// null.
#define QUILLAN_EMPTY_ARGUMENT(pair) {}
// For one row of the operation table this expands to a call with empty arguments and to the name
// expected for it, so both lists grow in table order and can be compared by index.
#define QUILLAN_MAKE_REQUEST(Name, Id, ...)                                           \
    Server().Name(QUILLAN_PP_MAP(QUILLAN_EMPTY_ARGUMENT, __VA_ARGS__));               \
    expected.emplace_back(ServerServiceOps::Name::OperationName);
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_MAKE_REQUEST)
#undef QUILLAN_MAKE_REQUEST
#undef QUILLAN_EMPTY_ARGUMENT
    host->Update();
    // Stops the test before the loop indexes into a list of the wrong length. The count is fixed,
    // so adding or removing an operation in the table means changing it here too.
    ASSERT_EQ(rules.requests.lines.size(), 43u);
    // A recorded line looks like BuyShopItem(id="shop-1"); cutting it at the first parenthesis
    // leaves the bare name to compare.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rules.requests.lines[i].substr(0, rules.requests.lines[i].find('(')), expected[i]);
}

// Uses the wrapper without a host so that the test can stop a drain halfway. DailySign is run and
// popped, DrawReward stays, and GetGift is recorded afterwards; the next GetQueue must hold
// DrawReward and then GetGift, so leftovers go ahead of newer requests.
TEST(ServerServiceWrapper, AnUnfinishedDrainKeepsItsSurvivorsFirst) {
    RecordingServerService rules;
    ServerServiceWrapper wrapper(rules);
    EXPECT_TRUE(wrapper.GetQueue().empty());
    wrapper.DailySign();
    wrapper.DrawReward();
    IRequestQueue::Queue& batch = wrapper.GetQueue();
    batch.front()->Run();
    batch.pop_front();  // the drain stops here
    wrapper.GetGift();
    IRequestQueue::Queue& next = wrapper.GetQueue();
    ASSERT_EQ(next.size(), 2u);
    while (!next.empty()) {
        next.front()->Run();
        next.pop_front();
    }
    EXPECT_EQ(rules.lines, (Lines{"DailySign()", "DrawReward()", "GetGift()"}));
}
