#include <gtest/gtest.h>

#include "data/common/ActiveState.h"
#include "data/common/CurrencyType.h"
#include "data/common/EChatSubject.h"
#include "data/common/ENPCType.h"
#include "data/common/GoOutType.h"
#include "data/common/ItemType.h"
#include "data/common/LevelStarNumber.h"
#include "data/common/PartType.h"
#include "engine/core/Value.h"

namespace Vantor::Quillan {
namespace {

// Saves and tables name these members as text: the names and numbers must never drift.
TEST(CommonEnums, NamesAndNumbersAreTheStoredOnes) {
    struct Case {
        engine::Value value;
        const char* name;
        int64_t number;
    };
    const Case cases[] = {
        {engine::Value(ItemType::album), "album", 8},
        {engine::Value(ItemType::Character), "Character", 10},
        {engine::Value(CurrencyType::CNY), "CNY", 4},
        {engine::Value(GoOutType::Work), "Work", 2},
        {engine::Value(ActiveState::GoOutting), "GoOutting", 3},
        {engine::Value(PartType::Mouth), "Mouth", 12},
        {engine::Value(LevelStarNumber::Three), "Three", 3},
        {engine::Value(EChatSubject::Gossip), "Gossip", 7},
        {engine::Value(ENPCType::Both), "Both", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.As<int64_t>(), c.number) << c.name;
    }
    EXPECT_EQ(engine::Value("Gossip").As<EChatSubject>(), EChatSubject::Gossip);
    EXPECT_EQ(engine::Value("Mouth").As<PartType>(), PartType::Mouth);
}

}  // namespace
}  // namespace Vantor::Quillan
