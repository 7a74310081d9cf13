#pragma once
// SceneLoadingTask: the last start-up task. It loads the main scene in the background and lets it
// take over (which ends the scene "Start" and its chain) once three things are in: the load has
// gone as far as it goes without activation, the player's tutorial state has come from the local
// server (handed to the tutorial director, TutorialDirectorHook), and the day's weather has been
// looked up and stored with SaveWeather, or 6 seconds of real time have passed without it.
//
//     {"type": "SceneLoadingTask", "fields": {"sceneName": "Main", "pregressText": "UI/Loading/Percent",
//         "enableDebug": true, "ipEchoHost": "", "addressLookupHost": "", "weatherHost": ""}}
//
// The weather lookup asks three web services in a row, each given as a scheme and host
// ("https://weather.example"): the echo of the device's public IPv4 address (GET of the host), the
// address lookup ("/index.php?ip=<address>", a JSON object whose country names the province and
// the city), and the weather of the city's code, found in the table "CityWeather/CityCode"
// ("/api/weather/city/<code>", WeatherInfo). When none of the three is set, nothing is asked and
// nothing waited for (one Info line says so). Otherwise a request that fails, an unset service or
// a reply that does not read ends the lookup, logged at Info, and the 6-second wait applies.
//
// While it waits pregressText shows Progress as a whole percentage ("100%" once the load is held).
// enableDebug logs "Activate scene {0}" (Info). Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/web/IWebClient.h"
#include "engine/web/WebRequestOperation.h"
#include "engine/widgets/Label.h"
#include "services/client/ClientService.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class SceneLoadingTask : public engine::Component, public ITask {
    ENGINE_OBJECT(SceneLoadingTask, engine::Component)
public:
    static constexpr double kWeatherWaitSeconds = 6;
    static constexpr const char* Xmlfilepath = "CityWeather/CityCode";
    static constexpr const char* AddressPath = "/index.php";
    static constexpr const char* WeatherPath = "/api/weather/city/";

    // The address lookup's reply.
    class CityInfo final : public engine::Object {
        ENGINE_NESTED_OBJECT(SceneLoadingTask, CityInfo, engine::Object)
    public:
        // Such as a province ending in 省 followed by a city ending in 市.
        std::optional<std::string> country;

    private:
        static void Describe(engine::TypeBuilder<CityInfo>& t);
    };

    // Scene settings.
    bool enableDebug = false;
    std::string sceneName;
    engine::Ref<engine::Label> pregressText;
    std::string ipEchoHost;
    std::string addressLookupHost;
    std::string weatherHost;

    // What the task works with: the game's own unless a test gives others, which must outlive it.
    struct Parts {
        ClientService* hub = nullptr;           // ClientService::Instance()
        engine::IWebClient* web = nullptr;      // engine::IWebClient::Instance()
        engine::Resources* resources = nullptr;  // engine::Resources::Instance()
    };
    void SetParts(Parts parts) { parts_ = parts; }

    float Progress() const override;
    bool IsDone() const override { return done_; }
    void StartTask() override;

    // The code of the city in the province in the table at filePath: the last province of that
    // name, and in it the last city of that name; empty for none.
    std::string GetCityId(const std::string& filePath, const std::string& province, const std::string& cityName) const;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<SceneLoadingTask>& t);

    engine::Routine LoadScene();
    engine::Routine GetExternalIp();
    engine::Routine GetAdrByIp();
    engine::Routine GetWeather(std::string CityId);
    engine::Routine DelayEndSaveWeather();
    void Instance_ReplyGetTriggerTutorialStateEvent(uint32_t state);

    // A GET of the url, under way.
    std::shared_ptr<engine::WebRequestOperation> Get(const std::string& url) const;
    // Whether the finished request failed; the reason is logged at Info.
    static bool Failed(const engine::WebRequestOperation& request);
    ClientService& Hub() const { return parts_.hub ? *parts_.hub : ClientService::Instance(); }
    bool AnyWeatherService() const;
    void ShowProgress();

    Parts parts_;
    std::shared_ptr<engine::SceneLoadOperation> async_;
    engine::ScopedSubscription tutorialReply_;
    engine::RoutineHandle saveWeatherTask_;
    int shownPercent_ = -1;
    bool done_ = false;
    bool getTutorial_ = false;
    bool saveWeather_ = false;

    std::string m_url;
    std::string ip;
    std::string MacIp;
    std::string Province;
    std::string City;
    std::string CityCodeId;
    std::string lbCity;
    std::string lbWeahter;
};

}  // namespace Vantor::Quillan
