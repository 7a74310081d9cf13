#include "services/startup/SceneLoadingTask.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"
#include "engine/text/TextTrim.h"
#include "framework/json/JsonExtension.h"
#include "framework/log/EngineLogger.h"
#include "services/server/TutorialDirectorHook.h"
#include "services/startup/WaitForRealSeconds.h"
#include "services/startup/WeatherReplies.h"
#include "services/startup/weather/CityCode.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.SceneLoadingTask"};

// The host without a trailing '/', then the path; empty for an unset host.
std::string Url(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return host.empty() ? std::string() : std::string(host) + std::string(path);
}

}  // namespace

ENGINE_REGISTER(SceneLoadingTask)
ENGINE_REGISTER(SceneLoadingTask::CityInfo)

void SceneLoadingTask::CityInfo::Describe(engine::TypeBuilder<CityInfo>& t) {
    t.Field("country", &CityInfo::country);
}

void SceneLoadingTask::Describe(engine::TypeBuilder<SceneLoadingTask>& t) {
    t.Field("enableDebug", &SceneLoadingTask::enableDebug);
    t.Field("sceneName", &SceneLoadingTask::sceneName);
    t.Field("pregressText", &SceneLoadingTask::pregressText);
    t.Field("ipEchoHost", &SceneLoadingTask::ipEchoHost);
    t.Field("addressLookupHost", &SceneLoadingTask::addressLookupHost);
    t.Field("weatherHost", &SceneLoadingTask::weatherHost);
}

float SceneLoadingTask::Progress() const {
    if (done_) return 1;
    return async_ ? std::clamp(async_->Progress() + 0.1f, 0.0f, 1.0f) : 0.0f;
}

void SceneLoadingTask::StartTask() {
    RunRoutine(LoadScene());
    if (const auto& service = Hub().ServerService()) {
        service->GetTriggerTutorialState();
        // Subscribing after the request is enough: the answer comes at the next host update.
        tutorialReply_ = Hub().ReplyGetTriggerTutorialStateEvent().SubscribeScoped(
            [this](uint32_t state) { Instance_ReplyGetTriggerTutorialStateEvent(state); });
    } else {
        logger.Error("No server service to ask for the tutorial state: the main scene opens without it");
        getTutorial_ = true;
    }
    if (!AnyWeatherService()) {
        logger.Info("No weather service is set: the weather is not looked up");
        saveWeather_ = true;
        return;
    }
    m_url = Url(weatherHost, WeatherPath);
    RunRoutine(GetExternalIp());
    if (saveWeatherTask_.IsValid()) StopRoutine(saveWeatherTask_);
    saveWeatherTask_ = RunRoutine(DelayEndSaveWeather());
}

bool SceneLoadingTask::AnyWeatherService() const {
    return !ipEchoHost.empty() || !addressLookupHost.empty() || !weatherHost.empty();
}

void SceneLoadingTask::Instance_ReplyGetTriggerTutorialStateEvent(uint32_t state) {
    tutorialReply_.Reset();
    TutorialDirectorHook::Current().SetTutorialFlag(state);
    getTutorial_ = true;
}

engine::Routine SceneLoadingTask::LoadScene() {
    async_ = GetRuntime().GetSceneLoader().LoadInBackground(sceneName);
    async_->SetAllowActivation(false);
    co_await engine::Completion(async_);
    // A scene that loads ends this one, and this routine with it.
    logger.Error("The scene {0} could not be loaded: {1}", sceneName, async_->Error());
}

engine::Routine SceneLoadingTask::DelayEndSaveWeather() {
    co_await WaitForRealSeconds(kWeatherWaitSeconds);
    saveWeather_ = true;
}

std::shared_ptr<engine::WebRequestOperation> SceneLoadingTask::Get(const std::string& url) const {
    return engine::WebRequestOperation::Start(engine::WebRequest(url), parts_.web ? *parts_.web : engine::IWebClient::Instance());
}

bool SceneLoadingTask::Failed(const engine::WebRequestOperation& request) {
    const engine::WebResponse& response = request.Response();
    if (response.Succeeded()) return false;
    logger.Info("{0}", response.error);
    return true;
}

engine::Routine SceneLoadingTask::GetExternalIp() {
    if (ipEchoHost.empty()) {
        logger.Info("The address echo service is not set: the weather is not looked up");
        co_return;
    }
    const auto request = Get(Url(ipEchoHost, ""));
    co_await engine::Completion(request);
    if (Failed(*request) || request->Response().body.empty()) co_return;
    const std::optional<std::string> found = WeatherReplies::FindIpv4(request->Response().body);
    if (!found) {
        logger.Info("No IPv4 address in the echo's reply: the weather is not looked up");
        co_return;
    }
    ip = MacIp = *found;
    co_await GetAdrByIp();
}

engine::Routine SceneLoadingTask::GetAdrByIp() {
    const std::string lookup = Url(addressLookupHost, AddressPath);
    if (lookup.empty()) {
        logger.Info("The address lookup service is not set: the weather is not looked up");
        co_return;
    }
    const auto request = Get(lookup + "?ip=" + std::string(engine::TrimWhiteSpace(MacIp)));
    co_await engine::Completion(request);
    if (Failed(*request) || request->Response().body.empty()) co_return;
    const std::string& reply = request->Response().body;
    logger.Debug("CityInfo: {0}", reply);
    const std::optional<std::string> country = WeatherReplies::ReadCountry(reply);
    if (!country) {
        logger.Info("The address lookup's reply names no place: the weather is not looked up");
        co_return;
    }
    const std::optional<WeatherReplies::Place> place = WeatherReplies::SplitPlace(*country);
    if (!place) {
        logger.Info("The place {0} names no province: the weather is not looked up", *country);
        co_return;
    }
    Province = place->province;
    City = place->city;
    CityCodeId = GetCityId(Xmlfilepath, Province, City);
    lbCity = City;
    co_await GetWeather(CityCodeId);
}

engine::Routine SceneLoadingTask::GetWeather(std::string CityId) {
    if (m_url.empty()) {
        logger.Info("The weather service is not set: the weather is not looked up");
        co_return;
    }
    const auto request = Get(m_url + CityId);
    co_await engine::Completion(request);
    if (Failed(*request)) co_return;
    const std::optional<WeatherReplies::Weather> weather = WeatherReplies::ReadWeather(request->Response().body);
    if (!weather) {
        logger.Info("The weather service's reply holds no forecast: the weather is not stored");
        co_return;
    }
    lbWeahter = weather->type;
    if (const auto& service = Hub().ServerService()) service->SaveWeather(lbWeahter);
    logger.Debug("WeatherInfo: {0}", lbWeahter);
    logger.Info("***** 城市：{0}   天气：{1}   小贴士：{2} *****", lbCity, lbWeahter, weather->notice);
    saveWeather_ = true;
    StopRoutine(saveWeatherTask_);
}

std::string SceneLoadingTask::GetCityId(const std::string& filePath, const std::string& province,
                                        const std::string& cityName) const {
    engine::Resources& resources = parts_.resources ? *parts_.resources : engine::Resources::Instance();
    const auto asset = resources.LoadText(filePath);
    if (!asset) return {};
    std::unique_ptr<CityCode> table;
    try {
        table = JsonExtension::FromJson<CityCode>(asset->Text());
    } catch (const engine::DecodeError& error) {
        logger.Error("The city codes {0} do not read: {1}", filePath, error.what());
        return {};
    }
    const CityInformation* found = nullptr;
    for (const auto& entry : table->cityinformation) {
        if (entry && entry->province == province) found = entry.get();
    }
    std::string id;
    if (!found) return id;
    for (const auto& city : found->city) {
        if (city && city->cityname == cityName) id = city->id;
    }
    return id;
}

void SceneLoadingTask::OnFrame() {
    if (!async_) return;
    ShowProgress();
    if (async_->Progress() >= engine::SceneLoadOperation::kReadyProgress && !done_ && getTutorial_ && saveWeather_) {
        if (enableDebug) logger.Info("Activate scene {0}", sceneName);
        async_->SetAllowActivation(true);
        done_ = true;
    }
}

// Written only when the whole percentage changes, so a waiting frame formats nothing.
void SceneLoadingTask::ShowProgress() {
    const int percent = static_cast<int>(Progress() * 100);
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    if (pregressText) pregressText->SetText(engine::Format("{0}%", percent));
}

void SceneLoadingTask::OnDestroyed() { tutorialReply_.Reset(); }

}  // namespace Vantor::Quillan
