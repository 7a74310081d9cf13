#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "services/server/WeightedPick.h"

namespace {

using Vantor::Quillan::WeightedPick;

WeightedPick Weights(const std::vector<float>& weights) {
    WeightedPick pick;
    for (size_t position = 0; position < weights.size(); ++position) pick.Add(position, weights[position]);
    return pick;
}

// Weights 1, 0 and 3 run 1 and 4; the roll chooses the first row whose sum reaches it.
TEST(WeightedPickTest, TheRollChoosesTheFirstRowWhoseRunningSumReachesIt) {
    const WeightedPick pick = Weights({1, 0, 3});
    EXPECT_EQ(pick.Total(), 4.0f);
    struct Case {
        float roll;
        std::optional<size_t> chosen;
    };
    const Case cases[] = {
        {0.0f, 0}, {1.0f, 0}, {1.0001f, 2}, {4.0f, 2}, {std::nextafter(4.0f, 5.0f), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(pick.At(c.roll), c.chosen);
    }
}

// The last sum is the total itself, so a roll of exactly the total finds the last row even where
// the float sums round.
TEST(WeightedPickTest, ARollOfTheTotalFindsTheLastRowWhateverTheRounding) {
    const WeightedPick pick = Weights({0.1f, 0.2f, 0.3f, 0.7f});
    EXPECT_EQ(pick.At(pick.Total()), 3u);
    engine::Random random(1);
    for (int draw = 0; draw < 100; ++draw) EXPECT_TRUE(pick.Draw(random).has_value());
}

TEST(WeightedPickTest, WeightsOfZeroOrLessOrNotANumberTakeNoPart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const WeightedPick pick = Weights({-2, 2, 0, nan, -1, 1});
    EXPECT_EQ(pick.Total(), 3.0f);
    EXPECT_EQ(pick.At(0.0f), 1u);
    EXPECT_EQ(pick.At(2.5f), 5u);

    engine::Random random(7);
    EXPECT_EQ(Weights({0, -1}).Draw(random), std::nullopt);
    EXPECT_EQ(Weights({}).Draw(random), std::nullopt);
}

struct Row {
    float weight;
    bool fits;
    float Weight() const { return weight; }
};

// Only the rows that fit take part; a single one is always chosen, whatever its weight, and
// draws follow the weights.
TEST(WeightedPickTest, ChooseDrawsAmongTheRowsThatFitByTheirWeights) {
    const Row tiny{0.001f, true}, heavy{3, true}, left{5, false};
    engine::Random random(20240305);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(WeightedPick::Choose(std::vector<const Row*>{&left, &tiny}, [](const Row& r) { return r.fits; }, random),
                  &tiny);
    }
    EXPECT_EQ(WeightedPick::Choose(std::vector<const Row*>{&left}, [](const Row& r) { return r.fits; }, random), nullptr);

    const Row light{1, true};
    std::map<const Row*, int> counts;
    const std::vector<const Row*> rows = {&light, &left, nullptr, &heavy};
    for (int draw = 0; draw < 4000; ++draw) ++counts[WeightedPick::Choose(rows, [](const Row& r) { return r.fits; }, random)];
    EXPECT_EQ(counts.count(&left), 0u);
    EXPECT_NEAR(counts[&heavy] / 4000.0, 0.75, 0.03);
}

}  // namespace
