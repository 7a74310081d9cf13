#include "data/tables/welfare/Gachabox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantor::Quillan {
namespace {

std::shared_ptr<GachaboxEntry> Entry(int32_t weight, const char* itemId) {
    auto entry = std::make_shared<GachaboxEntry>();
    entry->SetWeight(weight);
    entry->SetItemType(ItemType::Gift);
    entry->SetItemID(itemId);
    entry->SetAmount(1);
    return entry;
}

TEST(Gachabox, DrawsByRunningWeightAndNeverAZeroWeight) {
    const Gachabox box({Entry(5, "A"), Entry(0, "B"), Entry(3, "C")}, std::make_shared<GachaboxConfig>());
    EXPECT_EQ(box.TotalWeight(), 8);
    std::vector<int32_t> totals;
    for (const auto& entry : box.EntryList()) totals.push_back(entry->TotalWeight());
    EXPECT_EQ(totals, (std::vector<int32_t>{5, 5, 8}));

    struct Case {
        int32_t frequency;
        const char* drawn;
    };
    const Case cases[] = {{0, "A"}, {4, "A"}, {5, "C"}, {7, "C"}, {8, nullptr}, {100, nullptr}};
    for (const Case& c : cases) {
        const GachaboxEntry* entry = box.DrawNormalItem(c.frequency);
        if (c.drawn) {
            ASSERT_TRUE(entry) << c.frequency;
            EXPECT_EQ(entry->ItemID(), c.drawn) << c.frequency;
        } else {
            EXPECT_EQ(entry, nullptr) << c.frequency;
        }
    }
}

}  // namespace
}  // namespace Vantor::Quillan
