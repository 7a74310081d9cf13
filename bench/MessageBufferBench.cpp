// Writing and reading back 1,000 mixed primitives on a reused message buffer: the per-value cost
// of building and reading a change set.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/messages/MessageBuffer.h"

namespace {

using Vantor::MessageBuffer;

constexpr int kGroups = 100;  // ten values a group

void WriteMixed(MessageBuffer& buffer) {
    for (int i = 0; i < kGroups; ++i) {
        buffer.WriteBool(i % 3 == 0);
        buffer.WriteU8(static_cast<std::uint8_t>(i));
        buffer.WriteI16(static_cast<std::int16_t>(-i));
        buffer.WriteI32(i * 7919);
        buffer.WriteU32(static_cast<std::uint32_t>(i) * 2654435761u);
        buffer.WriteI64(638500000000000000ll + i);
        buffer.WriteF32(static_cast<float>(i) * 0.5f);
        buffer.WriteF64(static_cast<double>(i) * 0.25);
        buffer.WriteVarU32(static_cast<std::uint32_t>(i) * 131u);
        buffer.WriteString("Unlocked");
    }
}

std::int64_t ReadMixed(MessageBuffer& buffer, std::string& text) {
    std::int64_t sum = 0;
    for (int i = 0; i < kGroups; ++i) {
        sum += buffer.ReadBool();
        sum += buffer.ReadU8();
        sum += buffer.ReadI16();
        sum += buffer.ReadI32();
        sum += buffer.ReadU32();
        sum += buffer.ReadI64();
        sum += static_cast<std::int64_t>(buffer.ReadF32());
        sum += static_cast<std::int64_t>(buffer.ReadF64());
        sum += buffer.ReadVarU32();
        buffer.ReadString(text);
        sum += static_cast<std::int64_t>(text.size());
    }
    return sum;
}

void BM_BufferWriteRead1000Mixed(benchmark::State& state) {
    MessageBuffer buffer;
    std::string text;
    for (auto _ : state) {
        buffer.Clear();
        WriteMixed(buffer);
        benchmark::DoNotOptimize(ReadMixed(buffer, text));
    }
    state.SetItemsProcessed(state.iterations() * kGroups * 10);
    state.counters["bytes"] = static_cast<double>(buffer.LengthBytes());
}
BENCHMARK(BM_BufferWriteRead1000Mixed);

}  // namespace

BENCHMARK_MAIN();
