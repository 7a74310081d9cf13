/*
 * Draws random keys and rejects the unusable ones. The three public overloads differ only in the
 * test for a taken key that they hand to Generate, which runs the bounded loop over Draw. Draw
 * takes its numbers from one replaceable source shared by the whole process. No key is remembered
 * here: the caller must add the result to its own set before asking again, or the same key may
 * come back.
 */
#include "services/account/NetworkObjectUtility.h"

#include <utility>

#include "engine/core/Error.h"
#include "framework/utility/Utility.h"

namespace Vantor::Quillan {
namespace {

// The function-local static is constructed on the first call, so the source can be used whatever
// the initialisation order of other globals.
NetworkObjectUtility::RandomSource& Source() {
    static NetworkObjectUtility::RandomSource source;
    return source;
}

// Clears the sign bit through an unsigned value, so the result is never negative: -1 becomes
// 2147483647 and 5 stays 5. The smallest 32-bit integer becomes 0, which Generate then rejects.
std::int32_t Draw() {
    const std::int32_t value = Source() ? Source()() : Utility::GenerateRandomInt32();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & 0x7FFFFFFFu);
}

}  // namespace

// With no set to compare against, the only rejected draw is 0.
std::int32_t NetworkObjectUtility::GenerateKey() {
    return Generate([](std::int32_t) { return false; });
}

// Capturing the set by reference is enough, because Generate uses the test only during this call.
std::int32_t NetworkObjectUtility::GenerateKey(const Keys& keys) {
    return Generate([&keys](std::int32_t key) { return keys.contains(key); });
}

// A key held in either set counts as taken, so the result is new to both.
std::int32_t NetworkObjectUtility::GenerateKey(const Keys& keys, const Keys& cacheKeys) {
    return Generate([&](std::int32_t key) { return keys.contains(key) || cacheKeys.contains(key); });
}

void NetworkObjectUtility::SetRandomSource(RandomSource source) { Source() = std::move(source); }

// Rejected draws count towards the limit, so a source that keeps returning 0 or a taken key ends
// in the exception after MaxDraws attempts instead of looping forever.
std::int32_t NetworkObjectUtility::Generate(const std::function<bool(std::int32_t)>& taken) {
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const std::int32_t key = Draw();
        if (key != 0 && !taken(key)) return key;
    }
    throw engine::InvalidOperationError("Key generation failed");
}

}  // namespace Vantor::Quillan
