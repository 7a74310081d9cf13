// The wire form of change-tracked records: a record with 20 fields written and read whole, and
// the delta of a dictionary of records in which k of n entries changed. "bytes" is the size of
// one change set; "allocs" is heap allocations per iteration (operator new is counted here); the
// write paths must stay at 0 once warm. The delta's time should grow as n + k log k.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bench/BenchAllocations.h"
#include "engine/core/Dictionary.h"
#include "engine/core/TypeBuilder.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageRecord.h"

namespace wirebench {

enum class Phase { None = 0, Learning = 1, Playing = 2 };
ENGINE_ENUM(Phase, None, Learning, Playing)

#define WIREBENCH_WIDE(X)                                                     \
    X(Field, UserID, 0, Json, std::optional<std::string>)                     \
    X(Field, Username, 1, Json, std::optional<std::string>)                   \
    X(Field, UserIcon, 2, Json, std::optional<std::string>)                   \
    X(Field, Gold, 3, Json, int64_t)                                          \
    X(Field, Diamond, 4, Json, int64_t)                                       \
    X(Field, TriggerTutorialState, 5, Json, uint32_t)                         \
    X(Field, LastSignTime, 6, Json, engine::DateTime)                         \
    X(Field, SignDays, 7, Json, int32_t)                                      \
    X(Field, IsBusying, 8, Json, ::wirebench::Phase)                          \
    X(Field, Favority, 9, Json, int32_t)                                      \
    X(Field, Memory, 10, Json, int32_t)                                       \
    X(Field, Lingshi, 11, Json, int32_t)                                      \
    X(Field, Name, 12, Json, std::optional<std::string>)                      \
    X(Field, Birthday, 13, Json, std::optional<std::string>)                  \
    X(Field, CurrentNode, 14, Json, int32_t)                                  \
    X(Field, NextNode, 15, Json, int32_t)                                     \
    X(Field, Proficiency, 16, Json, float)                                    \
    X(Field, IsNew, 17, Json, bool)                                           \
    X(Field, Weather, 18, Json, std::optional<std::string>)                   \
    X(Field, FirstRegisterTime, 19, Json, engine::DateTime)

class WideMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(WideMessage, WIREBENCH_WIDE)
};
VANTOR_RECORD_REGISTER(WideMessage)

#define WIREBENCH_ITEM(X)                                    \
    X(Field, ItemId, 0, Json, std::optional<std::string>)    \
    X(Field, Count, 1, Json, int32_t)                        \
    X(Field, IsNew, 2, Json, bool)

class ItemMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(ItemMessage, WIREBENCH_ITEM)
};
VANTOR_RECORD_REGISTER(ItemMessage)

#define WIREBENCH_BAG(X, Map) X(Dictionary, Items, 0, Json, Map<std::string, std::shared_ptr<::wirebench::ItemMessage>>)
#define WIREBENCH_BAG_SERVER(X) WIREBENCH_BAG(X, engine::Dictionary)
#define WIREBENCH_BAG_CLIENT(X) WIREBENCH_BAG(X, Vantor::ObservableDictionary)

class BagMessageEx final : public Vantor::MessageRecord {
    VANTOR_RECORD(BagMessageEx, WIREBENCH_BAG_SERVER)
};
VANTOR_RECORD_REGISTER(BagMessageEx)

class BagMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(BagMessage, WIREBENCH_BAG_CLIENT)
};
VANTOR_RECORD_REGISTER(BagMessage)

}  // namespace wirebench

namespace {

using namespace wirebench;
using Vantor::MessageBuffer;

void Fill(WideMessage& record) {
    record.SetUserID("u-5e1f2d3c");
    record.SetUsername("player");
    record.SetUserIcon("icon_3");
    record.SetGold(5'000'000'000);
    record.SetDiamond(30);
    record.SetTriggerTutorialState(0x1F);
    record.SetLastSignTime(engine::DateTime(2024, 3, 5, 8, 0, 0));
    record.SetSignDays(12);
    record.SetIsBusying(Phase::Learning);
    record.SetFavority(140);
    record.SetMemory(75);
    record.SetLingshi(3);
    record.SetName("小明");
    record.SetBirthday("0305");
    record.SetCurrentNode(2014);
    record.SetNextNode(2015);
    record.SetProficiency(0.75f);
    record.SetIsNew(true);
    record.SetWeather("晴");
    record.SetFirstRegisterTime(engine::DateTime(2024, 1, 1, 9, 30, 0));
}

constexpr int32_t kAllTwenty = (1 << 20) - 1;

void BM_SerializeRecord20(benchmark::State& state) {
    WideMessage record;
    Fill(record);
    MessageBuffer buffer(256);
    record.Serialize(buffer);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        record.SetDirtyFlags(kAllTwenty);
        buffer.Clear();
        record.Serialize(buffer);
        benchmark::DoNotOptimize(buffer.Bytes().data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_SerializeRecord20);

void BM_DeserializeRecord20(benchmark::State& state) {
    WideMessage server;
    Fill(server);
    MessageBuffer buffer(256);
    server.Serialize(buffer);
    WideMessage client;
    client.Deserialize(buffer);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        buffer.SetReadPositionBits(0);
        client.Deserialize(buffer);
        benchmark::DoNotOptimize(client.Gold());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_DeserializeRecord20);

std::shared_ptr<ItemMessage> Item(int64_t i) {
    auto item = std::make_shared<ItemMessage>();
    item->SetItemId("item_" + std::to_string(i));
    item->SetCount(1);
    return item;
}

// n entries, k of them changed in place before each write (their counts alternate).
void BM_DictionaryDelta(benchmark::State& state) {
    const int64_t n = state.range(0);
    const int64_t k = state.range(1);
    BagMessageEx bag;
    for (int64_t i = 0; i < n; ++i) bag.Items().Add("item_" + std::to_string(i), Item(i));
    MessageBuffer buffer(static_cast<size_t>(n) * 32);
    bag.Serialize(buffer);
    const int64_t stride = n / k;
    int32_t round = 0;
    const auto change = [&] {
        ++round;
        for (int64_t i = 0; i < k; ++i) bag.Items().Get("item_" + std::to_string(i * stride))->SetCount(round);
    };
    change();
    buffer.Clear();
    bag.Serialize(buffer);
    // The keys for the changes are made outside the timed part.
    std::vector<ItemMessage*> changed;
    for (int64_t i = 0; i < k; ++i) changed.push_back(bag.Items().Get("item_" + std::to_string(i * stride)).get());
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        ++round;
        for (ItemMessage* item : changed) item->SetCount(round);
        buffer.Clear();
        bag.Serialize(buffer);
        benchmark::DoNotOptimize(buffer.Bytes().data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_DictionaryDelta)->Args({1000, 10})->Args({8000, 10})->Args({64000, 10})->Args({8000, 100})->Args({8000, 1000});

// The client applies a delta of 10 updated records to its observable 1,000-entry dictionary.
void BM_DictionaryDeltaApply(benchmark::State& state) {
    BagMessageEx server;
    for (int64_t i = 0; i < 1000; ++i) server.Items().Add("item_" + std::to_string(i), Item(i));
    BagMessage client;
    MessageBuffer full;
    server.Serialize(full);
    client.Deserialize(full);
    for (int64_t i = 0; i < 10; ++i) server.Items().Get("item_" + std::to_string(i * 100))->SetCount(7);
    MessageBuffer delta;
    server.Serialize(delta);
    for (auto _ : state) {
        delta.SetReadPositionBits(0);
        client.Deserialize(delta);
    }
    state.counters["bytes"] = static_cast<double>(delta.LengthBytes());
}
BENCHMARK(BM_DictionaryDeltaApply);

}  // namespace

BENCHMARK_MAIN();
