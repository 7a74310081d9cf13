#include "services/server/LocalServer.h"

#include <exception>
#include <utility>

#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.LocalServer"};

}  // namespace

LocalServer::LocalServer(NetworkCore& network, Parts parts) : network_(network), parts_(std::move(parts)) {}

void LocalServer::Init() {
    BindNetwork();
    if (!parts_.service) return;
    if (parts_.hub) parts_.service->SetClientService(*parts_.hub);
    parts_.service->Init();
    if (parts_.createRequestQueue) requestQueue_ = parts_.createRequestQueue(*parts_.service);
}

void LocalServer::RebindNetwork() { BindNetwork(); }

void LocalServer::BindNetwork() {
    network_.Handlers().ClearHandler();
    if (parts_.bindAccountNetwork) parts_.bindAccountNetwork(network_);
}

void LocalServer::Update() {
    network_.GetMessage();
    RunBatch();
}

void LocalServer::RunBatch() {
    if (!requestQueue_) return;
    IRequestQueue::Queue& batch = requestQueue_->GetQueue();
    while (!batch.empty()) {
        const std::unique_ptr<IRequestQueue::Request> request = std::move(batch.front());
        batch.pop_front();
        try {
            request->Run();
        } catch (const std::exception& error) {
            logger.Error("A request failed: {0}: {1}", request->Describe(), error.what());
        } catch (...) {
            logger.Error("A request failed: {0}: an error of unknown type", request->Describe());
        }
    }
}

void LocalServer::Shutdown() {
    network_.Shutdown();
    if (!parts_.service) return;
    parts_.service->EndGame();
    parts_.service->Shutdown();
}

}  // namespace Vantor::Quillan
