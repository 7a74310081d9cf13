#include "framework/messages/Xtea.h"

#include "engine/core/Error.h"
#include "engine/crypto/Crypto.h"

namespace Vantor {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;
constexpr int kCycles = 32;

std::uint32_t LoadBigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

void StoreBigEndian(std::uint8_t* at, std::uint32_t word) {
    at[0] = static_cast<std::uint8_t>(word >> 24);
    at[1] = static_cast<std::uint8_t>(word >> 16);
    at[2] = static_cast<std::uint8_t>(word >> 8);
    at[3] = static_cast<std::uint8_t>(word);
}

std::uint32_t Mix(std::uint32_t v) {
    return ((v << 4) ^ (v >> 5)) + v;
}

// Blocks are independent, so several run side by side: one block is a chain of 64 dependent
// rounds, and interleaving lanes lets the processor overlap them.
template <int Lanes>
void LoadLanes(const std::uint8_t* at, std::uint32_t* v0, std::uint32_t* v1) {
    for (int lane = 0; lane < Lanes; ++lane) {
        v0[lane] = LoadBigEndian(at + 8 * lane);
        v1[lane] = LoadBigEndian(at + 8 * lane + 4);
    }
}

template <int Lanes>
void StoreLanes(std::uint8_t* at, const std::uint32_t* v0, const std::uint32_t* v1) {
    for (int lane = 0; lane < Lanes; ++lane) {
        StoreBigEndian(at + 8 * lane, v0[lane]);
        StoreBigEndian(at + 8 * lane + 4, v1[lane]);
    }
}

template <int Lanes>
void EncryptLanes(const std::uint32_t* roundKeys, std::uint8_t* at) {
    std::uint32_t v0[Lanes], v1[Lanes];
    LoadLanes<Lanes>(at, v0, v1);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::uint32_t k0 = roundKeys[2 * cycle];
        const std::uint32_t k1 = roundKeys[2 * cycle + 1];
#pragma GCC unroll 8
        for (int lane = 0; lane < Lanes; ++lane) v0[lane] += Mix(v1[lane]) ^ k0;
#pragma GCC unroll 8
        for (int lane = 0; lane < Lanes; ++lane) v1[lane] += Mix(v0[lane]) ^ k1;
    }
    StoreLanes<Lanes>(at, v0, v1);
}

template <int Lanes>
void DecryptLanes(const std::uint32_t* roundKeys, std::uint8_t* at) {
    std::uint32_t v0[Lanes], v1[Lanes];
    LoadLanes<Lanes>(at, v0, v1);
    for (int cycle = kCycles - 1; cycle >= 0; --cycle) {
        const std::uint32_t k0 = roundKeys[2 * cycle];
        const std::uint32_t k1 = roundKeys[2 * cycle + 1];
#pragma GCC unroll 8
        for (int lane = 0; lane < Lanes; ++lane) v1[lane] -= Mix(v0[lane]) ^ k1;
#pragma GCC unroll 8
        for (int lane = 0; lane < Lanes; ++lane) v0[lane] -= Mix(v1[lane]) ^ k0;
    }
    StoreLanes<Lanes>(at, v0, v1);
}

constexpr int kLanes = 8;

using LaneFunction = void (*)(const std::uint32_t*, std::uint8_t*);

// Eight blocks at a time while they last, then one at a time.
template <LaneFunction Wide, LaneFunction Single>
void RunBlocks(const std::uint32_t* roundKeys, std::span<std::uint8_t> bytes) {
    if (bytes.size() % Xtea::BlockSize != 0) throw engine::ArgumentError("XTEA works on whole 8-byte blocks");
    std::size_t at = 0;
    for (; at + kLanes * Xtea::BlockSize <= bytes.size(); at += kLanes * Xtea::BlockSize) {
        Wide(roundKeys, bytes.data() + at);
    }
    for (; at < bytes.size(); at += Xtea::BlockSize) Single(roundKeys, bytes.data() + at);
}

}  // namespace

Xtea::Xtea(std::span<const std::uint8_t, KeySize> key) {
    std::uint32_t words[4];
    for (int i = 0; i < 4; ++i) words[i] = LoadBigEndian(key.data() + 4 * i);
    std::uint32_t sum = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        roundKeys_[2 * cycle] = sum + words[sum & 3];
        sum += kDelta;
        roundKeys_[2 * cycle + 1] = sum + words[(sum >> 11) & 3];
    }
}

Xtea Xtea::FromPhrase(std::string_view phrase) {
    const auto digest = engine::Crypto::Md5(engine::Crypto::Bytes(phrase));
    return Xtea(std::span<const std::uint8_t, KeySize>(digest));
}

void Xtea::EncryptBlock(std::span<std::uint8_t, BlockSize> block) const {
    EncryptLanes<1>(roundKeys_.data(), block.data());
}

void Xtea::DecryptBlock(std::span<std::uint8_t, BlockSize> block) const {
    DecryptLanes<1>(roundKeys_.data(), block.data());
}

void Xtea::EncryptBlocks(std::span<std::uint8_t> bytes) const {
    RunBlocks<EncryptLanes<kLanes>, EncryptLanes<1>>(roundKeys_.data(), bytes);
}

void Xtea::DecryptBlocks(std::span<std::uint8_t> bytes) const {
    RunBlocks<DecryptLanes<kLanes>, DecryptLanes<1>>(roundKeys_.data(), bytes);
}

}  // namespace Vantor
