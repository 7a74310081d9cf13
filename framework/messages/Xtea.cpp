#include "framework/messages/Xtea.h"

#include "engine/core/Error.h"
#include "engine/crypto/Crypto.h"

namespace Vantor {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;

std::uint32_t LoadBigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

void StoreBigEndian(std::uint8_t* at, std::uint32_t word) {
    at[0] = static_cast<std::uint8_t>(word >> 24);
    at[1] = static_cast<std::uint8_t>(word >> 16);
    at[2] = static_cast<std::uint8_t>(word >> 8);
    at[3] = static_cast<std::uint8_t>(word);
}

std::uint32_t Mix(std::uint32_t v) { return ((v << 4) ^ (v >> 5)) + v; }

void CheckWholeBlocks(std::size_t size) {
    if (size % Xtea::BlockSize != 0) throw engine::ArgumentError("XTEA works on whole 8-byte blocks");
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
    std::uint32_t v0 = LoadBigEndian(block.data());
    std::uint32_t v1 = LoadBigEndian(block.data() + 4);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        v0 += Mix(v1) ^ roundKeys_[2 * cycle];
        v1 += Mix(v0) ^ roundKeys_[2 * cycle + 1];
    }
    StoreBigEndian(block.data(), v0);
    StoreBigEndian(block.data() + 4, v1);
}

void Xtea::DecryptBlock(std::span<std::uint8_t, BlockSize> block) const {
    std::uint32_t v0 = LoadBigEndian(block.data());
    std::uint32_t v1 = LoadBigEndian(block.data() + 4);
    for (int cycle = kCycles - 1; cycle >= 0; --cycle) {
        v1 -= Mix(v0) ^ roundKeys_[2 * cycle + 1];
        v0 -= Mix(v1) ^ roundKeys_[2 * cycle];
    }
    StoreBigEndian(block.data(), v0);
    StoreBigEndian(block.data() + 4, v1);
}

void Xtea::EncryptBlocks(std::span<std::uint8_t> bytes) const {
    CheckWholeBlocks(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += BlockSize) EncryptBlock(bytes.subspan(at).first<BlockSize>());
}

void Xtea::DecryptBlocks(std::span<std::uint8_t> bytes) const {
    CheckWholeBlocks(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += BlockSize) DecryptBlock(bytes.subspan(at).first<BlockSize>());
}

}  // namespace Vantor
