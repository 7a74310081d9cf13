#include "tests/support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <exception>
#include <utility>

#include "engine/io/PosixFileSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/GameHooks.h"
#include "gameplay/companion/NPCController.h"
#include "services/server/ServerServiceWrapper.h"
#include "services/startup/GlobalManager.h"

namespace testsupport {

using Vantor::Quillan::ClientService;

GameScreenFixture::GameScreenFixture(Options options)
    : ScreenFixture(options.metrics),
      options_(std::move(options)),
      sceneResources_(engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets"),
      rules_(engine::DateTime(2024, 3, 5, 10, 0, 0), {&Runtime(), &ClientService::Instance(), true}) {
    Runtime().GetSceneLoader().SetResources(&sceneResources_);
    preferencesFolder_.WriteFile(engine::PreferenceStore::kFileName, "{}");
    engine::PreferenceStore::Install(std::make_unique<engine::PreferenceStore>(
        engine::PosixFileSystem::Shared(), preferencesFolder_ / engine::PreferenceStore::kFileName));
    frameStart_ = Runtime().InputStage().Subscribe([this] { OnFrameStart(); });
}

GameScreenFixture::~GameScreenFixture() {
    Runtime().InputStage().Unsubscribe(frameStart_);
    if (started_) {
        if (Vantor::Quillan::GlobalManager* holder = Vantor::Quillan::GlobalManager::Instance()) holder->Cleaner();
        Hub().SetServerService(previousService_);
    }
    Vantor::Quillan::GameHooks::Uninstall();
    engine::PreferenceStore::Install(nullptr);
}

void GameScreenFixture::Start() {
    // The start-up: the holder makes the copies before the rules run, the login asks for the
    // three documents.
    Vantor::Quillan::GameHooks::Install();
    Vantor::Quillan::GlobalManager::Instance();
    rules_.Start();
    queue_ = std::make_shared<Vantor::Quillan::ServerServiceWrapper>(rules_.Rules());
    recorder_ = std::make_shared<Vantor::Quillan::RequestRecorder>(*queue_);
    previousService_ = Hub().ServerService();
    Hub().SetServerService(recorder_);
    started_ = true;

    rules_->GetPlayerData();
    rules_->GetInventoryData();
    rules_->GetStateData();
    rules_.Recorder().Clear();

    LoadScene(options_.scene);
    Step();
    if (!options_.holdLoading) EndLoading();
}

void GameScreenFixture::EndLoading() {
    if (Vantor::Quillan::NPCController* controller = Vantor::Quillan::NPCController::Instance()) {
        controller->SetIsLoading(false);
    }
}

std::vector<std::string> GameScreenFixture::RequestsNamed(std::string_view request) const {
    std::vector<std::string> named;
    for (const std::string& line : Requests()) {
        if (line.starts_with(request) && line.size() > request.size() && line[request.size()] == '(') named.push_back(line);
    }
    return named;
}

void GameScreenFixture::ScriptReply(std::function<void(ClientService&)> raise) { scripted_.push_back(std::move(raise)); }

void GameScreenFixture::OnFrameStart() {
    if (queue_) {
        Vantor::Quillan::IRequestQueue::Queue& batch = queue_->GetQueue();
        while (!batch.empty()) {
            const std::unique_ptr<Vantor::Quillan::IRequestQueue::Request> request = std::move(batch.front());
            batch.pop_front();
            try {
                request->Run();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the request " << request->Describe() << " failed: " << error.what();
            }
        }
    }
    auto scripted = std::exchange(scripted_, {});
    for (const auto& raise : scripted) raise(Hub());
}

}  // namespace testsupport
