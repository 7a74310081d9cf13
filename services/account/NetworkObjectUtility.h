#pragma once
// Keys for objects of the network side: positive, non-zero 31-bit values drawn from the
// cryptographic random source (Utility::GenerateRandomInt32, top bit cleared). A draw that gives
// 0, or a key already held, is drawn again; after 10 draws without a free key the call throws
// engine::InvalidOperationError "Key generation failed".
//
//     const std::int32_t key = NetworkObjectUtility::GenerateKey(usedKeys);

#include <cstdint>
#include <functional>
#include <unordered_set>

namespace Vantor::Quillan {

class NetworkObjectUtility {
public:
    using Keys = std::unordered_set<std::int32_t>;
    using RandomSource = std::function<std::int32_t()>;

    static constexpr int MaxDraws = 10;

    static std::int32_t GenerateKey();
    static std::int32_t GenerateKey(const Keys& keys);
    static std::int32_t GenerateKey(const Keys& keys, const Keys& cacheKeys);

    // For tests: where the draws come from; an empty source restores the system's.
    static void SetRandomSource(RandomSource source);

private:
    static std::int32_t Generate(const std::function<bool(std::int32_t)>& taken);
};

}  // namespace Vantor::Quillan
