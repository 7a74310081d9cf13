// The wire form of change-tracked records: the player record written and read whole (every
// field of it and of its nested records marked), and the delta of a dictionary of records in
// which k of n entries changed. "bytes" is the size of one change set; "allocs" is heap
// allocations per iteration (operator new is counted here); the write paths must stay at 0 once
// warm. The delta's time should grow as n + k log k.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bench/BenchAllocations.h"
#include "data/documents/PlayerMessage.h"
#include "engine/core/Dictionary.h"
#include "engine/core/TypeBuilder.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageRecord.h"

namespace wirebench {

// One row per field: its kind, name, number, Json and type. The numbers run from 0 without a gap,
// and the setters used below, such as SetItemId and SetCount, come from these rows.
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
    // Both bags expand the same WIREBENCH_BAG row and differ only in the map type passed in, so
    // the field's name, number and entry type cannot drift apart. The apply benchmark depends on
    // that: it writes a BagMessageEx and reads the bytes into a BagMessage.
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
using Vantor::Quillan::PlayerMessage;

// Every field on the record's wire, however many it has.
template <class Record>
void MarkEveryField(Record& record) {
    constexpr std::size_t count = Vantor::RecordCodec<Record>::kFields.count;
    // One bit per field, from bit 0 up: a record of 3 fields such as ItemMessage gets (1 << 3) - 1
    // = 7. A shift by 32 or more is undefined for a 32-bit value, so from 32 fields on all bits
    // are set directly.
    record.SetDirtyFlags(static_cast<int32_t>(count >= 32 ? ~0u : (1u << count) - 1));
}

// Each nested record has flags of its own, so marking the player alone would not mark the fields
// inside them. A nested record added to PlayerMessage needs its own line here to be measured
// whole.
void MarkWhole(PlayerMessage& player) {
    MarkEveryField(player);
    MarkEveryField(player.NpcAction());
    MarkEveryField(player.PetAction());
    MarkEveryField(player.WelfareInfo());
    MarkEveryField(player.UnlockGameModel());
    MarkEveryField(player.TouchPetChatInfo());
}

void Fill(PlayerMessage& player) {
    using Vantor::Quillan::ActiveState;
    using Vantor::Quillan::NPCActionState;
    player.SetUserID("u-5e1f2d3c");
    player.SetUsername("player");
    player.SetUserIcon("icon_3");
    // Larger than 32 bits can hold (the unsigned maximum is 4,294,967,295), so the 64-bit range of
    // the field is exercised.
    player.SetGold(5'000'000'000);
    player.SetDiamond(30);
    player.SetTriggerTutorialState(0x1F);
    player.SetLastSignTime(engine::DateTime(2024, 3, 5, 8, 0, 0));
    player.SetSignDays(12);
    player.SetIsBusying(ActiveState::Learning);
    player.SetFavority(140);
    player.SetMemory(75);
    player.SetLingshi(3);
    player.SetName("小明");
    player.SetBirthday("0305");
    player.SetCurrentNode(2014);
    player.SetNextNode(2015);
    player.SetFirstName("明");
    player.SetLastName("小");
    player.SetIdentity("student");
    player.SetWeather("晴");
    player.SetCurrentSection("Section_2_1");
    player.SetLastLeaveTime(engine::DateTime(2024, 3, 5, 22, 15, 0));
    player.SetLastUnlockSection("Section_2_0");
    player.SetBgInfoIndex(2);
    player.SetFirstRegisterTime(engine::DateTime(2024, 1, 1, 9, 30, 0));
    player.NpcAction().SetActionState(NPCActionState::Chatting);
    player.NpcAction().SetStartActiveTime(engine::DateTime(2024, 3, 5, 20, 0, 0));
    player.NpcAction().SetCurFavoraty(140);
    player.NpcAction().SetFavoratyCap(200);
    player.PetAction().SetActionState(NPCActionState::Sleeping);
    player.WelfareInfo().SetDrawTimes(2);
    player.WelfareInfo().SetLastDrawTime(engine::DateTime(2024, 3, 5, 12, 0, 0));
    player.UnlockGameModel().SetUnlockedPlay(true);
    player.TouchPetChatInfo().SetSectionID("PetChat_1");
    player.TouchPetChatInfo().SetIndex(4);
}

void BM_SerializePlayer(benchmark::State& state) {
    PlayerMessage player;
    Fill(player);
    MessageBuffer buffer(512);
    // A first write before the count starts, so that the buffer's growth to the size of the record
    // is not charged to the iterations.
    player.Serialize(buffer);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        // The marking runs inside the timed loop, so its cost is part of the figure.
        MarkWhole(player);
        buffer.Clear();
        player.Serialize(buffer);
        benchmark::DoNotOptimize(buffer.Bytes().data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_SerializePlayer);

void BM_DeserializePlayer(benchmark::State& state) {
    PlayerMessage server;
    Fill(server);
    MarkWhole(server);
    MessageBuffer buffer(512);
    server.Serialize(buffer);
    PlayerMessage client;
    // The first read fills the client's fields ahead of the count; the iterations then read the
    // same values over existing ones.
    client.Deserialize(buffer);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        // Back to the first bit, since the previous read left the position at the end of the
        // record.
        buffer.SetReadPositionBits(0);
        client.Deserialize(buffer);
        benchmark::DoNotOptimize(client.Gold());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_DeserializePlayer);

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
    // Spreads the changes evenly over the entries: n = 8000 and k = 100 give a stride of 80, so
    // items 0, 80 and so on up to 7920 change. k must lie between 1 and n: 0 would divide by zero,
    // and a k above n gives a stride of 0, which makes every change hit item_0.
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
    // Plain pointers are enough because the bag keeps owning the items and no entry is removed or
    // replaced during the loop. The lookups stay out of the timing too.
    for (int64_t i = 0; i < k; ++i) changed.push_back(bag.Items().Get("item_" + std::to_string(i * stride)).get());
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        // The round keeps climbing from where the warm-up left it, so each write finds a count
        // that differs from the last one.
        ++round;
        for (ItemMessage* item : changed) item->SetCount(round);
        buffer.Clear();
        bag.Serialize(buffer);
        benchmark::DoNotOptimize(buffer.Bytes().data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
// The first three pairs hold k at 10 while n grows eightfold each time; the second and the last
// two hold n at 8000 while k grows tenfold.
BENCHMARK(BM_DictionaryDelta)->Args({1000, 10})->Args({8000, 10})->Args({64000, 10})->Args({8000, 100})->Args({8000, 1000});

// The client applies a delta of 10 updated records to its observable 1,000-entry dictionary.
void BM_DictionaryDeltaApply(benchmark::State& state) {
    BagMessageEx server;
    for (int64_t i = 0; i < 1000; ++i) server.Items().Add("item_" + std::to_string(i), Item(i));
    BagMessage client;
    MessageBuffer full;
    // The full write has to come before the changes below: it gives the client all 1,000 entries
    // and leaves only the later changes for the delta.
    server.Serialize(full);
    client.Deserialize(full);
    // Touches items 0, 100 and so on up to 900.
    for (int64_t i = 0; i < 10; ++i) server.Items().Get("item_" + std::to_string(i * 100))->SetCount(7);
    MessageBuffer delta;
    server.Serialize(delta);
    for (auto _ : state) {
        // The same delta is applied again each time, so from the second iteration on the client's
        // counts are already 7.
        delta.SetReadPositionBits(0);
        client.Deserialize(delta);
    }
    state.counters["bytes"] = static_cast<double>(delta.LengthBytes());
}
BENCHMARK(BM_DictionaryDeltaApply);

}  // namespace

BENCHMARK_MAIN();
