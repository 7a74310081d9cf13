/*
 * Lets a test drive a server host without real rules, threads or network, and then compare the
 * order of calls. The service and the host append to a Journal that the test owns, so calls to
 * different objects line up in one sequence. The queue writes no journal; it hands over what the
 * test has sent.
 */
#pragma once
// Stand-ins for the parts a host drives, each noting what happened to it in one shared journal.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/server/ILocalServerService.h"
#include "services/server/IRequestQueue.h"
#include "services/server/IServer.h"
#include "tests/support/RecordingServerService.h"

namespace testsupport {

using Journal = std::vector<std::string>;

class FakeRulesService final : public Vantor::Quillan::ILocalServerService {
public:
    // Keeps a reference, so the journal must outlive the service.
    explicit FakeRulesService(Journal& journal) : journal_(journal) {}
    void SetClientService(Vantor::Quillan::ClientService& given) override {
        hub = &given;
        journal_.push_back("service given the hub");
    }
    void Init() override { journal_.push_back("service Init"); }
    Vantor::Quillan::IServerService& Requests() override { return requests; }
    void EndGame() override {
        // Runs before the entry is written, so whatever the callback adds to the journal stands
        // ahead of "service EndGame". An empty callback is skipped.
        if (onEndGame) onEndGame();
        journal_.push_back("service EndGame");
    }
    void Shutdown() override { journal_.push_back("service Shutdown"); }

    std::function<void()> onEndGame;
    // Null until SetClientService is called; not owned.
    Vantor::Quillan::ClientService* hub = nullptr;
    Vantor::Quillan::RecordingServerService requests;

private:
    Journal& journal_;
};

// Two queues swapped by GetQueue, as the real request queue does.
class FakeRequestQueue final : public Vantor::Quillan::IRequestQueue {
public:
    void Send(std::unique_ptr<Request> request) { write_->push_back(std::move(request)); }
    void Send(std::function<void()> action, std::string description = "test action") {
        Send(MakeRequest(std::move(description), std::move(action)));
    }
    // Returns what was sent since the last call, and new requests go to the other queue. Nothing
    // is cleared here: the caller must empty the returned queue, or its old requests come back two
    // calls later.
    Queue& GetQueue() override {
        std::swap(write_, read_);
        return *read_;
    }
    // Counts the queue being filled, not the one that GetQueue handed out last.
    std::size_t Waiting() const { return write_->size(); }

private:
    Queue a_, b_;
    Queue* write_ = &a_;
    Queue* read_ = &b_;
};

class FakeHost final : public Vantor::Quillan::IServer {
public:
    // The name starts every entry, which tells several hosts in one journal apart.
    FakeHost(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Init() override { journal_.push_back(name_ + " Init"); }
    void Update() override { journal_.push_back(name_ + " Update"); }
    void Shutdown() override { journal_.push_back(name_ + " Shutdown"); }
    void RebindNetwork() override { journal_.push_back(name_ + " RebindNetwork"); }

private:
    Journal& journal_;
    std::string name_;
};

}  // namespace testsupport
