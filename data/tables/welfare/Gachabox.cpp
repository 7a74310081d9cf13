/*
 * Computes the running weights once, at construction, so that a draw is a plain scan in entry
 * order.
 */
#include "data/tables/welfare/Gachabox.h"

#include <utility>

namespace Vantor::Quillan {

Gachabox::Gachabox(std::vector<std::shared_ptr<GachaboxEntry>> entryList, std::shared_ptr<GachaboxConfig> config)
    : entryList_(std::move(entryList)), config_(std::move(config)) {
    for (const std::shared_ptr<GachaboxEntry>& entry : entryList_) {
        // The entries are shared, so the running weight written here is visible to every other
        // holder of the entry.
        totalWeight_ += entry->Weight();
        entry->SetTotalWeight(totalWeight_);
    }
}

const GachaboxEntry* Gachabox::DrawNormalItem(int32_t frequency) const {
    for (const std::shared_ptr<GachaboxEntry>& entry : entryList_) {
        if (frequency < entry->TotalWeight()) return entry.get();
    }
    return nullptr;
}

}  // namespace Vantor::Quillan
