/*
 * Checks key generation with the random source replaced by a fixed list of draws, so the expected
 * key and the number of draws are known beforehand. ScriptedDraws installs the list for as long as
 * it lives, and Call picks one of the three GenerateKey overloads, so one table can drive them
 * all. The source is shared static state: the script has to be alive while the key is generated.
 */
#include "services/account/NetworkObjectUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Error.h"

using Vantor::Quillan::NetworkObjectUtility;
using Keys = NetworkObjectUtility::Keys;

namespace {

// Replays the draws in order, counting them; the system's source comes back afterwards.
class ScriptedDraws {
public:
    // The source captures this, so the object has to outlive every draw. at() throws once the list
    // is used up, so a draw too many cannot read past its end.
    explicit ScriptedDraws(std::vector<std::int32_t> draws) : draws_(std::move(draws)) {
        NetworkObjectUtility::SetRandomSource([this] { return draws_.at(taken_++); });
    }
    ~ScriptedDraws() { NetworkObjectUtility::SetRandomSource({}); }
    std::size_t Taken() const { return taken_; }

private:
    std::vector<std::int32_t> draws_;
    std::size_t taken_ = 0;
};

std::function<std::int32_t()> Call(int overload, const Keys& keys, const Keys& cache) {
    return [=] {
        switch (overload) {
            case 0: return NetworkObjectUtility::GenerateKey();
            case 1: return NetworkObjectUtility::GenerateKey(keys);
            default: return NetworkObjectUtility::GenerateKey(keys, cache);
        }
    };
}

}  // namespace

TEST(NetworkObjectUtilityTest, RedrawsZeroAndHeldKeysAndClearsTheTopBit) {
    const std::int32_t minus1 = -1;  // all bits set: the key is 0x7FFFFFFF
    // In "held without its top bit", INT32_MIN | 5 becomes 5 once the top bit is cleared; 5 is
    // held, so the second draw, 6, is the key and taken is 2.
    const struct {
        const char* name;
        int overload;
        Keys keys, cache;
        std::vector<std::int32_t> draws;
        std::int32_t key;
        std::size_t taken;
    } cases[] = {
        {"any value", 0, {}, {}, {77}, 77, 1},
        {"top bit cleared", 0, {}, {}, {minus1}, 0x7FFFFFFF, 1},
        {"zero, and the top bit alone, redrawn", 0, {}, {}, {0, INT32_MIN, 5}, 5, 3},
        {"held key redrawn", 1, {5, 9}, {}, {5, 9, 0, 11}, 11, 4},
        {"held without its top bit", 1, {5}, {}, {INT32_MIN | 5, 6}, 6, 2},
        {"cache keys redrawn too", 2, {5}, {6}, {6, 5, 7}, 7, 3},
        {"the tenth draw still counts", 1, {1}, {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 2, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptedDraws draws(c.draws);
        EXPECT_EQ(Call(c.overload, c.keys, c.cache)(), c.key);
        EXPECT_EQ(draws.Taken(), c.taken);
    }
}

TEST(NetworkObjectUtilityTest, TenDrawsWithoutAFreeKeyFail) {
    for (int overload = 0; overload < 3; ++overload) {
        SCOPED_TRACE(overload);
        // Eleven values for a limit of ten: an eleventh draw would show in the count, not as
        // out_of_range. Overload 0 takes no held keys, so only zeros can be refused there; the
        // others hold 3.
        const ScriptedDraws draws(std::vector<std::int32_t>(11, overload == 0 ? 0 : 3));
        try {
            Call(overload, {3}, {3})();
            ADD_FAILURE() << "no error";
        } catch (const engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Key generation failed");
        }
        EXPECT_EQ(draws.Taken(), 10u);
    }
}

TEST(NetworkObjectUtilityTest, TheSystemSourceGivesPositiveKeys) {
    for (int i = 0; i < 200; ++i) EXPECT_GT(NetworkObjectUtility::GenerateKey(), 0);
}
