#pragma once
// WeightedPick: the one weighted choice of the rules, by chance among the table rows that fit the
// moment. The rows are offered in table order; each that takes part adds its weight to a running
// sum, and a roll from 0 to the total, both ends possible, chooses the first row whose sum
// reaches it. A weight of 0 or less (or not a number) takes no part, so the sums only rise and the
// last one is the total: a roll of exactly the total finds the last row. Sums and roll are floats,
// the type of the tables' weights and of the random source.
//
//     const CDTimeChatData* row = WeightedPick::Choose(
//         gameData.CDTimeChatDataList(), [&](const CDTimeChatData& r) { return r.ChapterTitle() == chapter; }, random);
//
// Weights 1, 0 and 3 run 1 and 4: rolls from 0 to 1 choose the first row, rolls above 1 up to 4
// the third, and the second is never chosen.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

namespace Vantor::Quillan {

class WeightedPick {
public:
    // Offers the candidate at that position with its weight.
    void Add(size_t position, float weight);
    bool Empty() const { return sums_.empty(); }
    float Total() const { return Empty() ? 0.0f : sums_.back().sum; }
    // The position of the first candidate whose running sum is at least roll; none above the total.
    std::optional<size_t> At(float roll) const;
    // At a roll drawn from [0, Total()]; none, and nothing drawn, when there is no candidate.
    std::optional<size_t> Draw(engine::Random& random) const;

    // The row of rows that fits and wins a draw by the rows' Weight(); null when none fits.
    template <class Row, class Fits>
    static const Row* Choose(const std::vector<const Row*>& rows, const Fits& fits, engine::Random& random) {
        WeightedPick pick;
        for (size_t position = 0; position < rows.size(); ++position) {
            if (rows[position] && fits(*rows[position])) pick.Add(position, rows[position]->Weight());
        }
        const std::optional<size_t> chosen = pick.Draw(random);
        return chosen ? rows[*chosen] : nullptr;
    }

private:
    struct Sum {
        float sum;
        size_t position;
    };
    std::vector<Sum> sums_;
};

}  // namespace Vantor::Quillan
