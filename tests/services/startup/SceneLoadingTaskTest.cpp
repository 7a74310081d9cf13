/*
 * Checks how the main scene is opened at start-up while the weather at the player's place is
 * looked up. The lookup is a chain of web requests: the echo gives the address, the address gives
 * a place, the place gives a city code and the code gives the weather, which is saved through the
 * hub. The scene waits for the tutorial state, and for either a weather or 6 s. WeatherServices
 * answers over real local HTTP on its own threads, and LoadingScene wires the task. Web answers
 * are pumped in frames of no time, so game time moves only where a test says so.
 */
#include "services/startup/SceneLoadingTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/common/DailyChatType.h"
#include "data/common/ENPCType.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/web/CurlWebClient.h"
#include "engine/widgets/Label.h"
#include "services/client/ClientService.h"
#include "services/server/ServerServiceWrapper.h"
#include "services/server/TutorialDirectorHook.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RecordingServerService.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Vantor::Quillan;
using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;
// The code the shipped city list gives for 杭州, where the default answers lead.
constexpr const char* kHangzhou = "101210101";

// A file that cannot be opened gives an empty string, not an error, and would show later as a
// weather that does not read.
std::string Fixture(const std::string& path) {
    std::ifstream in(std::string(QUILLAN_FIXTURES_DIR "/") + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The three weather services on one local HTTP server: "/" echoes the address, "/index.php" looks
// it up, "/api/weather/city/<code>" gives the weather. Each answers with the status and body the
// test sets, and notes the request ("/index.php?ip=203.0.113.7"); the weather service can be held
// until released.
class WeatherServices {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    WeatherServices() {
        // The routes are in place before the server starts, so no request can arrive ahead of its
        // handler. The handlers run on the server's threads, which is why the state below is
        // guarded by the mutex.
        Routes(server_.Routes());
        server_.Start();
    }
    // Lets go of a weather request still being held; otherwise the server, destroyed right after
    // this, could be left waiting for a handler that never returns.
    ~WeatherServices() { Release(); }

    void Set(const std::string& service, Answer answer) {
        const std::lock_guard lock(mutex_);
        answers_[service] = std::move(answer);
    }
    void HoldWeather() {
        const std::lock_guard lock(mutex_);
        hold_ = true;
    }
    // Turns true once a weather request has arrived and is waiting. Release does not turn it back;
    // only the next weather request sets it anew.
    bool WeatherHeld() const {
        const std::lock_guard lock(mutex_);
        return held_;
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        hold_ = false;
        changed_.notify_all();
    }
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(mutex_);
        // Returns a copy made under the lock, as the server's threads may go on adding to the
        // list.
        return requests_;
    }
    std::string Host() const { return server_.Url(""); }

private:
    void Routes(httplib::Server& server) {
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) { Serve("/", "/", response); });
        server.Get("/index.php", [this](const httplib::Request& request, httplib::Response& response) {
            // The noted text is rebuilt from the ip parameter alone, so other parameters would not
            // show up in it.
            Serve("/index.php", "/index.php?ip=" + request.get_param_value("ip"), response);
        });
        server.Get(R"(/api/weather/city/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // Set before the wait, so the test can see that the request has arrived. The wait
            // gives up the mutex, which is what allows Release to take it.
            held_ = hold_;
            changed_.wait(lock, [this] { return !hold_; });
            // Serve locks the same mutex, which is not recursive, so keeping it here would block
            // this thread for good.
            lock.unlock();
            Serve("/api/weather/city/", request.path, response);
        });
    }
    void Serve(const std::string& service, const std::string& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        // A held weather request is noted only after its release, so until then it is missing from
        // Requests.
        requests_.push_back(request);
        const Answer& answer = answers_[service];
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Answer> answers_{
        {"/", {200, "Your address: 203.0.113.7\n"}},
        {"/index.php", {200, R"({"country": "浙江省杭州市", "area": "电信"})"}},
        {"/api/weather/city/", {200, Fixture("Weather/WeatherReply.json")}},
    };
    std::vector<std::string> requests_;
    bool hold_ = false;
    bool held_ = false;
    // Last, so that it stops before the state its handlers use goes.
    testsupport::LocalHttpServer server_;
};

class TutorialDirector final : public TutorialDirectorHook {
public:
    void SetTutorialFlag(uint32_t flag) override { flags.push_back(flag); }
    std::vector<uint32_t> flags;
};

// A runtime whose scene list holds the main scene "Main", a scene loading task on an object of
// the active scene, wired to a hub of its own whose server service notes each request, to the
// real web client and to the shipped city codes. The runtime's clock moves only by the frames
// the test runs; the web answers come in frames of no time.
class LoadingScene {
public:
    explicit LoadingScene(const std::string& host, engine::Runtime& runtime) : runtime_(runtime) {
        assets_.WriteFile("Scenes/scenes.json", R"({"scenes": ["Main"]})");
        assets_.WriteFile("Scenes/Main.json", R"({"objects": [{"name": "Home"}]})");
        std::filesystem::create_directories(assets_ / "CityWeather");
        std::filesystem::copy_file(QUILLAN_SOURCE_DIR "/assets/CityWeather/CityCode.json",
                                   assets_ / "CityWeather/CityCode.json");
        runtime_.GetSceneLoader().SetResources(&resources_);
        hub_.SetServerService(server_);
        engine::SceneObject& object = runtime_.CreateObject("Loading");
        // The component is attached while its object is inactive, so the scene name, hosts and
        // label are set before it comes into effect.
        object.SetActiveSelf(false);
        task = &object.Attach<SceneLoadingTask>();
        task->sceneName = "Main";
        task->enableDebug = true;
        // One server plays all three services, told apart by path. An empty host leaves all three
        // unset, which switches the lookup off.
        task->ipEchoHost = task->addressLookupHost = task->weatherHost = host;
        task->pregressText = &runtime_.CreateObject("Percent").Attach<engine::Label>();
        object.SetActiveSelf(true);
        task->SetParts({&hub_, &web_, &resources_});
    }

    void Start() {
        // One frame first, so that the scene has started before the task does; it also puts the
        // clock at 1/60 s rather than 0.
        runtime_.RunFrame(kFrame);
        task->StartTask();
    }
    void AnswerTutorial(uint32_t state = 0x40) { hub_.RaiseReplyGetTriggerTutorialStateEvent(state); }
    bool Activated() const { return runtime_.FindScene("Main") != nullptr; }
    double Seconds() const { return runtime_.GetTime().RealSeconds(); }
    // Picks the weather saves out of all the requests noted, as the tutorial request stands in the
    // same list.
    std::vector<std::string> Saved() const {
        std::vector<std::string> saved;
        for (const std::string& line : server_->lines) {
            if (line.starts_with("SaveWeather")) saved.push_back(line);
        }
        return saved;
    }
    const std::vector<std::string>& Asked() const { return server_->lines; }

    // Frames of no time until the condition holds; false after 10 s of the wall clock.
    bool PumpUntil(const std::function<bool()>& condition) {
        // Has to be the wall clock: the frames below add no time, so the runtime's clock would
        // never reach a limit.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            runtime_.RunFrame(0);
            // Gives the server's and the client's threads time to work between frames.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Until every web request made has been answered.
    void Settle() { EXPECT_TRUE(PumpUntil([this] { return web_.InFlight() == 0; })); }
    // Frames until the runtime's clock reads at least seconds, or the scene is activated.
    void RunUntil(double seconds) {
        while (Seconds() < seconds && !Activated()) runtime_.RunFrame(kFrame);
    }

    SceneLoadingTask* task = nullptr;

private:
    engine::Runtime& runtime_;
    testsupport::TempFolder assets_;
    // Takes its path from assets_, so it has to be declared after it.
    engine::Resources resources_{engine::PosixFileSystem::Shared(), assets_.Path()};
    ClientService hub_;
    std::shared_ptr<RecordingServerService> server_ = std::make_shared<RecordingServerService>();
    engine::CurlWebClient web_{engine::MainThreadQueue::Instance()};
};

class SceneLoadingTaskTest : public testing::Test {
protected:
    const testsupport::ScopedLogLevel info{Vantor::LogLevel::Info};
    WeatherServices services;
    TutorialDirector director;
    const TutorialDirectorHook::Scoped directorInstalled{director};
    engine::Runtime runtime{61};
};

TEST_F(SceneLoadingTaskTest, WithNoWeatherServiceSetNothingIsAskedAndNothingAwaited) {
    LoadingScene scene("", runtime);
    const testsupport::CapturingLogSink log;
    scene.Start();
    EXPECT_EQ(scene.Asked(), std::vector<std::string>{"GetTriggerTutorialState()"});
    runtime.RunFrame(kFrame);
    // Not the default state, so the flag checked at the end must come from this answer.
    scene.AnswerTutorial(0x41);
    scene.RunUntil(1);
    EXPECT_TRUE(scene.Activated());
    // Nothing is waited for: the 6 s apply only where a lookup was begun.
    EXPECT_LT(scene.Seconds(), 0.1);
    EXPECT_TRUE(services.Requests().empty());
    EXPECT_TRUE(scene.Saved().empty());
    EXPECT_EQ(log.Count("No weather service is set: the weather is not looked up"), 1u);
    EXPECT_EQ(log.Count("Activate scene Main"), 1u);
    EXPECT_EQ(director.flags, std::vector<uint32_t>{0x41});
}

// The start waits for the tutorial state however long it takes, the bar at 100% meanwhile.
TEST_F(SceneLoadingTaskTest, TheTutorialStateHoldsTheSceneUntilItComes) {
    LoadingScene scene("", runtime);
    scene.Start();
    const engine::Label& percent = *scene.task->pregressText;
    // Well beyond the 6 s after which a missing weather no longer holds the scene, so only the
    // tutorial state can be holding it here.
    scene.RunUntil(10);
    EXPECT_FALSE(scene.Activated());
    EXPECT_EQ(percent.Text(), "100%");
    // Full progress does not mean done; anything that moves on must ask IsDone.
    EXPECT_EQ(scene.task->Progress(), 1.0f);
    EXPECT_FALSE(scene.task->IsDone());
    scene.AnswerTutorial();
    // The answer makes the task done in the next frame, and the scene is active one frame after
    // that.
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(scene.task->IsDone());
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(scene.Activated());
}

// Whatever ends the lookup, the scene opens once 6 s have passed with the tutorial state in.
TEST_F(SceneLoadingTaskTest, ALookupThatEndsWithoutAWeatherOpensTheSceneAfterSixSeconds) {
    struct Case {
        const char* what;
        const char* service;
        WeatherServices::Answer answer;
        // Names the host to be cleared before the start; empty leaves all three set.
        std::string_view unset = "";
    };
    const Case cases[] = {
        {"the echo fails", "/", {500, "busy"}},
        {"no address in the echo", "/", {200, "no address here"}},
        {"no address lookup", "/", {200, "203.0.113.7"}, "address"},
        {"the lookup fails", "/index.php", {404, "gone"}},
        {"a malformed lookup", "/index.php", {200, R"({"country": )"}},
        {"a lookup without country", "/index.php", {200, R"({"city": "杭州"})"}},
        {"a place without 省", "/index.php", {200, R"({"country": "浙江杭州市西湖区"})"}},
        {"no weather service", "/", {200, "203.0.113.7"}, "weather"},
        {"the weather service fails", "/api/weather/city/", {503, "later"}},
        {"a malformed weather", "/api/weather/city/", {200, "[1, 2"}},
        {"a weather without forecast", "/api/weather/city/", {200, R"({"status": 200, "data": {"forecast": []}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeatherServices own;
        own.Set(c.service, c.answer);
        engine::Runtime frames{67};
        LoadingScene scene(own.Host(), frames);
        if (c.unset == "address") scene.task->addressLookupHost.clear();
        if (c.unset == "weather") scene.task->weatherHost.clear();
        scene.Start();
        // The lookup fails while the clock stands still near 1/60 s. What follows therefore
        // measures the wait alone, not how long the web took.
        scene.Settle();
        frames.RunFrame(kFrame);
        // With the tutorial state in early, the 6 s are the only thing left to hold the scene.
        scene.AnswerTutorial();
        // 5.9 and 6.1 lie a few frames on either side of the limit, since a run can pass its time
        // by up to one frame. The check on Seconds below then sets the lower bound exactly.
        scene.RunUntil(5.9);
        EXPECT_FALSE(scene.Activated());
        scene.RunUntil(6.1);
        EXPECT_TRUE(scene.Activated());
        EXPECT_GE(scene.Seconds(), 6.0);
        EXPECT_TRUE(scene.Saved().empty());
    }
}

TEST_F(SceneLoadingTaskTest, AWeatherFoundAtTwoSecondsIsSavedOnceAndTheSceneOpensWithoutTheWait) {
    LoadingScene scene(services.Host(), runtime);
    const testsupport::CapturingLogSink log;
    // Keeps the last request of the chain open, so that the clock can be moved to 2 s while the
    // weather is still unknown.
    services.HoldWeather();
    scene.Start();
    // Without a request on hold the rest of the test would prove nothing, so it stops here if none
    // arrives within 10 s.
    ASSERT_TRUE(scene.PumpUntil([this] { return services.WeatherHeld(); }));
    runtime.RunFrame(kFrame);
    scene.AnswerTutorial();
    scene.RunUntil(2);
    // The tutorial state is in, but the lookup is still running and 6 s have not passed.
    EXPECT_FALSE(scene.Activated());

    services.Release();
    // The answer comes in frames of no time, so the weather is found at 2 s on the game clock and
    // the scene has to open within the next 0.1 s.
    scene.Settle();
    EXPECT_EQ(scene.Saved(), std::vector<std::string>{"SaveWeather(weather=\"晴\")"});
    scene.RunUntil(2.1);
    EXPECT_TRUE(scene.Activated());
    EXPECT_LT(scene.Seconds(), 2.1);
    EXPECT_EQ(services.Requests(), (std::vector<std::string>{"/", "/index.php?ip=203.0.113.7",
                                                             std::string("/api/weather/city/") + kHangzhou}));
    // Reads "City: Hangzhou, Weather: sunny, Tip: may you have a bright mood", so city, weather
    // and tip all have to come through the lookup.
    EXPECT_EQ(log.Count("***** 城市：杭州   天气：晴   小贴士：愿你拥有明媚的心情 *****"), 1u);
    // Counted again after the opening, as the scene change must not save the weather a second
    // time.
    EXPECT_EQ(scene.Saved().size(), 1u);
}

// The city's code comes from the place text: split at 省 when longer than five characters,
// whole otherwise, when it finds no code and asks with an empty one.
TEST_F(SceneLoadingTaskTest, ThePlaceOfTheAddressPicksTheCityCode) {
    struct Case {
        const char* country;
        std::vector<std::string> weatherAsked;
    };
    // 浙江省杭州市 has six characters and splits into province and city. 浙江省杭州 has exactly five, so it
    // stays whole and finds no code; the length is counted in characters, since its 15 bytes of
    // UTF-8 would pass the limit. 浙江省不存在市 splits but names no known city. 浙江杭州市区 is long enough
    // but has no 省 to split at, so the lookup ends before the weather is asked for.
    const Case cases[] = {
        {"浙江省杭州市", {std::string("/api/weather/city/") + kHangzhou}},
        {"江苏省南京市", {"/api/weather/city/101190101"}},
        {"浙江省杭州", {"/api/weather/city/"}},
        {"杭州", {"/api/weather/city/"}},
        {"浙江省不存在市", {"/api/weather/city/"}},
        {"浙江杭州市区", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        WeatherServices own;
        own.Set("/index.php", {200, std::string(R"({"country": ")") + c.country + "\"}"});
        engine::Runtime frames{71};
        LoadingScene scene(own.Host(), frames);
        scene.Start();
        scene.Settle();
        // Only the weather requests are kept. An empty list means that none was made, which
        // differs from one made with an empty code, noted as "/api/weather/city/".
        std::vector<std::string> weather;
        for (const std::string& request : own.Requests()) {
            if (request.starts_with("/api/")) weather.push_back(request);
        }
        EXPECT_EQ(weather, c.weatherAsked);
    }
}

TEST_F(SceneLoadingTaskTest, TheLastProvinceAndCityOfANameWin) {
    testsupport::TempFolder assets;
    // The last 浙江 entry replaces the first as a whole, and the last 杭州 within it wins, which gives
    // "3". 宁波 stands only in the replaced entry and so is not found, while 江苏 keeps its own 杭州
    // with "5".
    assets.WriteFile("CityWeather/CityCode.json", R"({"cityinformation": [
        {"province": "浙江", "city": [{"cityname": "杭州", "id": "1"}, {"cityname": "宁波", "id": "9"}]},
        {"province": "江苏", "city": [{"cityname": "杭州", "id": "5"}]},
        {"province": "浙江", "city": [{"cityname": "杭州", "id": "2"}, {"cityname": "杭州", "id": "3"}]}]})");
    // An object stands where the list of provinces belongs, so the file is valid JSON of the wrong
    // shape.
    assets.WriteFile("Broken/CityCode.json", R"({"cityinformation": {"province": "浙江"}})");
    engine::Resources resources(engine::PosixFileSystem::Shared(), assets.Path());
    SceneLoadingTask& task = runtime.CreateObject("Loading").Attach<SceneLoadingTask>();
    // Looking up a code needs only the resources, so the hub and the web client may be left out.
    task.SetParts({nullptr, nullptr, &resources});
    EXPECT_EQ(task.GetCityId("CityWeather/CityCode", "浙江", "杭州"), "3");
    EXPECT_EQ(task.GetCityId("CityWeather/CityCode", "浙江", "宁波"), "");
    EXPECT_EQ(task.GetCityId("CityWeather/CityCode", "江苏", "杭州"), "5");
    EXPECT_EQ(task.GetCityId("CityWeather/CityCode", "", "杭州"), "");
    const testsupport::CapturingLogSink log;
    EXPECT_EQ(task.GetCityId("Broken/CityCode", "浙江", "杭州"), "");
    EXPECT_EQ(log.Count("The city codes Broken/CityCode do not read"), 1u);
}

// The weather the start-up stores is the one the lead's weather chat then talks about.
TEST(SceneLoadingTaskWeatherChatTest, TheWeatherChatOfTheFoundWeatherStarts) {
    WeatherServices services;
    rulestest::RulesHarness rules;
    rules.AddChats({"Weather_Lead_Sunny"});
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(std::string("序章_序章"));
    // The hub's requests now go to the real rules through a queue and take effect only when the
    // queue is run, which the lambda below does.
    const auto queue = ServerServiceWrapper::Install(rules.Rules(), rules.Hub());
    const auto runRequests = [&queue] {
        auto& batch = queue->GetQueue();
        while (!batch.empty()) {
            const auto request = std::move(batch.front());
            // The request is moved out and taken off the queue before it runs, so nothing that Run
            // adds to the queue can disturb the request being run.
            batch.pop_front();
            request->Run();
        }
    };

    testsupport::TempFolder assets;
    assets.WriteFile("Scenes/scenes.json", R"({"scenes": ["Main"]})");
    assets.WriteFile("Scenes/Main.json", R"({"objects": []})");
    std::filesystem::create_directories(assets / "CityWeather");
    std::filesystem::copy_file(QUILLAN_SOURCE_DIR "/assets/CityWeather/CityCode.json", assets / "CityWeather/CityCode.json");
    engine::Resources resources(engine::PosixFileSystem::Shared(), assets.Path());
    engine::Runtime& runtime = rules.Runtime();
    runtime.GetSceneLoader().SetResources(&resources);
    engine::CurlWebClient web(engine::MainThreadQueue::Instance());
    SceneLoadingTask& task = runtime.CreateObject("Loading").Attach<SceneLoadingTask>();
    task.sceneName = "Main";
    task.ipEchoHost = task.addressLookupHost = task.weatherHost = services.Host();
    task.SetParts({&rules.Hub(), &web, &resources});

    task.StartTask();
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // The runtime's clock stands still here, so the 6 s wait can never end and the scene opens
    // only if the weather is found. Running the requests on every turn is also what brings the
    // tutorial state, which this test does not answer by hand.
    while (runtime.FindScene("Main") == nullptr && std::chrono::steady_clock::now() < giveUp) {
        runtime.RunFrame(0);
        runRequests();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_NE(runtime.FindScene("Main"), nullptr);
    // Read from the player's document, so the weather has gone all the way through the hub, the
    // queue and the rules.
    EXPECT_EQ(rules.PlayerDocument().Weather(), "晴");

    // Drops what the start-up recorded, so that the node read below comes from the chat.
    rules.Recorder().Clear();
    rules->LoadDailyChat(ENPCType::Lead, DailyChatType::Weather);
    EXPECT_EQ(rules.SectionOf(rules.Recorder().player.CurrentNode()), "Weather_Lead_Sunny");
}

}  // namespace
