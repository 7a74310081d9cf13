#pragma once
// Gachabox: a weighted lottery box. Each entry's TotalWeight is the running sum of the weights up
// to and including it; a draw takes a frequency from 0 to TotalWeight() - 1 and gives the first
// entry whose running weight is above it. Weights 5, 0 and 3 run 5, 5, 8: frequencies 0-4 draw
// the first entry, 5-7 the third, and the zero-weight entry is never drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/welfare/GachaboxConfig.h"
#include "data/tables/welfare/GachaboxEntry.h"

namespace Vantor::Quillan {

class Gachabox {
public:
    // Keeps both and sets each entry's TotalWeight.
    Gachabox(std::vector<std::shared_ptr<GachaboxEntry>> entryList, std::shared_ptr<GachaboxConfig> config);

    // The entry the frequency falls into; nullptr when it is at or beyond TotalWeight().
    const GachaboxEntry* DrawNormalItem(int32_t frequency) const;

    const std::vector<std::shared_ptr<GachaboxEntry>>& EntryList() const { return entryList_; }
    const GachaboxConfig* Config() const { return config_.get(); }
    int32_t TotalWeight() const { return totalWeight_; }

private:
    std::vector<std::shared_ptr<GachaboxEntry>> entryList_;
    std::shared_ptr<GachaboxConfig> config_;
    int32_t totalWeight_ = 0;
};

}  // namespace Vantor::Quillan
