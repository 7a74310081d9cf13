// One round of the remote protocol as the client pays for it: a request written by
// ServerServiceProxy into a message, encoded and handed to the connection, then one answer
// decoded by the network core and raised as the hub's event. The server end of an in-memory
// connection only drains the request and sends a prepared answer. Reports ns and allocations per
// request.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchAllocations.h"
#include "framework/messages/MessageCodec.h"
#include "services/client/ClientService.h"
#include "services/client/ServerServiceProxy.h"
#include "services/network/MemoryTransport.h"
#include "services/network/NetBufferPool.h"
#include "services/network/NetClient.h"
#include "services/network/NetworkCore.h"

namespace {

using namespace Vantor::Quillan;
using Vantor::MessageBuffer;
using Vantor::MessageCodec;

void BM_ProxyRequest(benchmark::State& state) {
    NetworkCore core;
    std::unique_ptr<NetClient> server;
    core.SetTransportFactory([&server](const NetPeerConfiguration& configuration) {
        auto [ours, theirs] = MemoryTransport::CreatePair();
        server = std::make_unique<NetClient>(configuration, std::move(theirs), std::make_shared<NetBufferPool>());
        server->Start();
        return std::move(ours);
    });
    core.Init("10.0.0.5", 9050);
    core.Start();
    core.Connect();
    core.GetMessage();

    ClientService hub;
    hub.RegisterHandlers();
    core.Handlers().AddHandlers(hub.Handlers());
    int raised = 0;
    hub.ReplyStartChatEvent().Subscribe([&raised](ENPCType, bool) { ++raised; });

    MessageBuffer answer;
    ClientServiceOps::ReplyStartChat::WriteMessage(answer, ENPCType::Lead, true);
    MessageCodec serverCodec;
    serverCodec.EncodeMessage(answer);
    const std::vector<std::uint8_t> answerBytes(answer.Bytes().begin(), answer.Bytes().end());

    ServerServiceProxy proxy(core.Client());
    const std::string itemID = "Style_Cloth_01";
    const auto before = benchsupport::allocations.load();
    for (auto _ : state) {
        proxy.BuyItem(ItemType::Clothing, itemID, true);
        while (auto incoming = server->ReadMessage()) server->Recycle(std::move(incoming));
        auto reply = server->CreateMessage();
        reply->Assign(answerBytes);
        server->SendMessage(std::move(reply), NetDeliveryMethod::ReliableOrdered);
        core.GetMessage();
    }
    benchsupport::ReportAllocations(state, before);
    if (raised != static_cast<int>(state.iterations())) state.SkipWithError("an answer did not reach its event");
}
BENCHMARK(BM_ProxyRequest)->Name("ProxyRequest");

}  // namespace

BENCHMARK_MAIN();
