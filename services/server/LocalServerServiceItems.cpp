// The currencies and items: gold and diamonds, the favour and memory bars with their cool-down,
// gifts, clothes and currency rows, and the reward lists the other rules grant.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "data/common/Config.h"
#include "data/documents/ClothingMessage.h"
#include "data/documents/GiftMessage.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

// Changes the player's balances, bars and held items, and routes a granted reward to the right
// one. Reward lists run through AddItems into the AddItem overload that switches on the item type,
// which ends in a plain balance change, in UpdateCurrencyNum or in a new gift entry.
// UpdateCurrencyNum is the fuller route: it applies caps and the cool-down, saves and syncs the
// player and raises events. AddGold, AddDiamond and the spend methods only set the balance, so
// saving is left to their caller. Sums and products stop at the limits of their type.
constexpr int32_t kUncappedBar = 10000;

// value + change, held at the limits of T instead of wrapping.
template <class T>
T Saturated(T value, int64_t change) {
    T sum;
    // The builtin adds at full precision and reports whether the result fits T, so an int32_t at
    // 2147483647 plus 1 takes the branch below and stays at 2147483647. The sign of change then
    // tells which limit was crossed.
    if (!__builtin_add_overflow(value, change, &sum)) return sum;
    return change > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

int32_t ClampedProduct(int32_t factor, int32_t amount) {
    // Widened before multiplying, since two int32_t factors always fit in 64 bits: 3 times
    // 1000000000 is 3000000000 here and is then held at 2147483647.
    const int64_t product = static_cast<int64_t>(factor) * amount;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A bar's cap as stored for the section, read as uncapped before the first section or when 0.
int32_t BarCap(const std::optional<std::string>& section, int32_t stored) {
    return !section || section->empty() || stored == 0 ? kUncappedBar : stored;
}

std::shared_ptr<GiftMessage> NewGift(const std::optional<std::string>& id) {
    auto gift = std::make_shared<GiftMessage>();
    gift->SetId(id);
    gift->SetIsNew(true);
    return gift;
}

}  // namespace

// Worked out on each call from the current section and the stored cap, so a new section or cap
// counts from the next change of favour on.
int32_t LocalServerService::FavoCap() const { return BarCap(player_->CurrentSection(), player_->NpcAction().FavoratyCap()); }

int32_t LocalServerService::MemoryCap() const { return BarCap(player_->CurrentSection(), player_->NpcAction().MemoryCap()); }

// Turns a negative amount into 0, so that an add can never take away and a spend can never give.
int32_t LocalServerService::CheckCurrencyAmount(int32_t amount) {
    if (amount >= 0) return amount;
    logger.Warn("Value is negative");
    return 0;
}

void LocalServerService::AddGold(int32_t amount) {
    player_->SetGold(Saturated(player_->Gold(), CheckCurrencyAmount(amount)));
}

void LocalServerService::AddDiamond(int32_t amount) {
    player_->SetDiamond(Saturated(player_->Diamond(), CheckCurrencyAmount(amount)));
}

// Takes the amount off without looking at the balance: 30 from 20 sets -10. CanAfford is the
// separate check to make before it.
void LocalServerService::SpendCoin(int32_t amount) {
    player_->SetGold(Saturated(player_->Gold(), -int64_t{CheckCurrencyAmount(amount)}));
}

void LocalServerService::SpendDiamond(int32_t amount) {
    player_->SetDiamond(Saturated(player_->Diamond(), -int64_t{CheckCurrencyAmount(amount)}));
}

void LocalServerService::Spend(CurrencyType currency, int32_t amount) {
    switch (currency) {
        case CurrencyType::Gold: SpendCoin(amount); return;
        case CurrencyType::Diamond: SpendDiamond(amount); return;
        // No balance is kept here for this currency, so there is nothing to take off; CanAfford
        // likewise accepts any price in it.
        case CurrencyType::CNY: return;
        default: logger.Error("Invalid currency type {0}", engine::Value(currency)); return;
    }
}

bool LocalServerService::CanAfford(CurrencyType currency, int32_t price) const {
    switch (currency) {
        // A price equal to the balance is affordable and leaves 0.
        case CurrencyType::Gold: return player_->Gold() >= price;
        case CurrencyType::Diamond: return player_->Diamond() >= price;
        case CurrencyType::CNY: return true;
        default: logger.Error("Invalid currency type {0}", engine::Value(currency)); return false;
    }
}

InventoryResult LocalServerService::GetInventoryOutOfMoneyError(CurrencyType currency, int32_t) {
    switch (currency) {
        case CurrencyType::Diamond: return InventoryResult::NotEnoughRuble;
        case CurrencyType::Gold: return InventoryResult::NotEnoughGold;
        default:
            logger.Error("Unsupported currency type {0}", engine::Value(currency));
            return InventoryResult::NotEnoughGold;
    }
}

bool LocalServerService::CheckItemData(const IItemData* data, ItemType itemType) {
    // The null test comes first because both the comparison and the warning below read the type
    // from data.
    if (!data) {
        logger.Warn("ItemData is null");
        return false;
    }
    if (data->ItemType() == itemType) return true;
    logger.Warn("Invalid ItemType {0}, required {1}", engine::Value(data->ItemType()), engine::Value(itemType));
    return false;
}

int32_t LocalServerService::Incremented(int32_t count) { return Saturated(count, 1); }

std::span<const std::shared_ptr<Reward>> LocalServerService::RewardsOf(
    const engine::List<std::shared_ptr<Reward>>* rewards) {
    // A null list becomes an empty span, so callers can loop without a test. The span owns
    // nothing: the list must outlive it and stay unchanged while it is read.
    if (!rewards) return {};
    return rewards->Items();
}

void LocalServerService::AddItems(std::span<const std::shared_ptr<Reward>> rewards) { AddItems(rewards, 1); }

void LocalServerService::AddItems(std::span<const std::shared_ptr<Reward>> rewards, int32_t amountFactor) {
    for (const std::shared_ptr<Reward>& reward : rewards) {
        // Null entries are skipped. The factor scales each amount, so factor 2 turns a reward of
        // 50 into 100.
        if (reward) AddItem(reward->GetItemRef(), ClampedProduct(amountFactor, reward->Amount()));
    }
}

void LocalServerService::AddItem(const ItemReferenceData& itemRef, int32_t amount) {
    // A missing id becomes the empty string. That matters only for currency rows and gifts, the
    // two types whose id is looked up.
    AddItem(itemRef.ItemType(), itemRef.ItemID().value_or(""), amount);
}

void LocalServerService::AddItem(ItemType itemType, const std::string& itemID, int32_t amount) {
    switch (itemType) {
        case ItemType::Currency:
            // A currency row names its real currency in the table, so the id is resolved first and
            // the amount then follows that currency. An unknown id grants nothing.
            if (const CurrencyItemData* row = gameData_->GetCurrencyItemData(itemID)) {
                AddCurrency(row->CurrencyType(), amount);
            } else {
                logger.Error("Invalid currency item {0}", itemID);
            }
            return;
        case ItemType::Gold: AddGold(amount); return;
        case ItemType::Diamond: AddDiamond(amount); return;
        // Favour and memory go through UpdateCurrencyNum because they need the caps and fill
        // events; unlike the gold and diamond cases above, they are also saved and synced at once.
        case ItemType::Favor: UpdateCurrencyNum(CurrencyType::Favor, amount); return;
        case ItemType::Memory: UpdateCurrencyNum(CurrencyType::Memory, amount); return;
        case ItemType::Gift: AddGiftItem(itemID, amount); return;
        default: return;
    }
}

void LocalServerService::AddCurrency(CurrencyType currency, int32_t amount) {
    switch (currency) {
        case CurrencyType::Favor:
        case CurrencyType::Memory: UpdateCurrencyNum(currency, amount); return;
        case CurrencyType::Diamond: AddDiamond(amount); return;
        case CurrencyType::Gold: AddGold(amount); return;
        default: return;
    }
}

// Grants a single unit of the row's currency. A null row is accepted, as CheckItemData logs it and
// stops the call, so the result of a failed lookup can be passed straight in.
void LocalServerService::AddCurrency(const CurrencyItemData* row) {
    if (!CheckItemData(row, ItemType::Currency)) return;
    switch (row->CurrencyType()) {
        case CurrencyType::Diamond: AddDiamond(1); return;
        case CurrencyType::Gold: AddGold(1); return;
        default: return;
    }
}

void LocalServerService::AddGiftItem(const std::string& itemID, int32_t) {
    const GiftData* const* row = gameData_->GiftDictionart().Find(itemID);
    // A gift is held at most once: an id the table does not know, or one already held, changes
    // nothing, so an existing entry keeps its state.
    if (!row || state_->Gifts().ContainsKey(itemID)) return;
    state_->Gifts().Add(itemID, NewGift((*row)->ItemID()));
}

void LocalServerService::AddItem(const IItemData* itemData) {
    if (!itemData) {
        logger.Warn("ItemData is null");
        return;
    }
    const std::string id = itemData->ItemID().value_or("");
    switch (itemData->ItemType()) {
        case ItemType::None: return;
        case ItemType::Clothing: {
            // A second grant of the same clothes is ignored: the entry stays the first one.
            if (state_->Clothings().ContainsKey(id)) return;
            auto clothing = std::make_shared<ClothingMessage>();
            clothing->SetClothingId(id);
            state_->Clothings().Add(id, std::move(clothing));
            return;
        }
        case ItemType::Currency: AddCurrency(gameData_->GetCurrencyItemData(id)); return;
        default: logger.Error("Unhandled item type {0}", engine::Value(itemData->ItemType())); return;
    }
}

// Applies a signed change to one currency or bar. Except for a refused spend, which returns early,
// each path ends in the save, sync and update event at the bottom.
void LocalServerService::UpdateCurrencyNum(CurrencyType currencyType, int32_t num) {
    switch (currencyType) {
        case CurrencyType::Gold:
        case CurrencyType::Diamond: {
            const bool gold = currencyType == CurrencyType::Gold;
            const int64_t after = Saturated(gold ? player_->Gold() : player_->Diamond(), num);
            // A spend that would go below zero is refused before anything is written: 50 with a
            // change of -80 gives -30, so the balance stays 50 and only the refusal is raised. The
            // test on num lets a gain through even if the balance remains negative.
            if (num < 0 && after < 0) {
                Hub().RaiseReplyClaimBuyItemEvent(BuyResult::No);
                return;
            }
            if (gold) {
                player_->SetGold(after);
            } else {
                player_->SetDiamond(after);
            }
            if (num < 0) Hub().RaiseReplyClaimBuyItemEvent(BuyResult::Yes);
            break;
        }
        case CurrencyType::Favor: {
            NPCActionMessage& lead = player_->NpcAction();
            // A full bar empties at the next change of favour.
            if (player_->Favority() >= FavoCap()) player_->SetFavority(0);
            const engine::DateTime now = TimeUtility::Now();
            // Inside the cool-down the change is dropped. The emptying above has already run, so a
            // full bar still falls to 0 at such a call. With a cap of 100, 95 plus 10 is held at
            // 100 and starts the cool-down; the next change finds 100, empties the bar and adds
            // nothing until the time has passed.
            if (now > lead.NextTimeCanChat()) {
                player_->SetFavority(Saturated(player_->Favority(), num));
                if (player_->Favority() >= FavoCap()) {
                    player_->SetFavority(FavoCap());
                    lead.SetNextTimeCanChat(now + Config::FavoCDTime);
                    // Filling the favour bar pays into memory by the amount in the current
                    // section's row; without a row, memory gains nothing.
                    if (const SectionData* section = gameData_->GetSectionData(player_->CurrentSection().value_or(""))) {
                        player_->SetMemory(Saturated(player_->Memory(), section->PerFoveFullMemory()));
                    }
                    if (player_->Memory() >= MemoryCap()) player_->SetMemory(MemoryCap());
                    Hub().RaiseReplyClaimFillAmountEvent(CurrencyType::Favor);
                }
            }
            // Copied after all the branches, so the lead's value also follows an emptying during
            // the cool-down.
            lead.SetCurFavoraty(player_->Favority());
            break;
        }
        case CurrencyType::Memory:
            player_->SetMemory(Saturated(player_->Memory(), num));
            // Only a gain of memory empties the favour bar; a loss or a zero change leaves it.
            if (num > 0) player_->SetFavority(0);
            // Tests the level, not the crossing, so a further gain on a full bar raises the fill
            // event again.
            if (player_->Memory() >= MemoryCap()) {
                player_->SetMemory(MemoryCap());
                Hub().RaiseReplyClaimFillAmountEvent(CurrencyType::Memory);
            }
            player_->NpcAction().SetCurMemory(player_->Memory());
            break;
        default: break;
    }
    SavePlayer();
    SyncPlayer();
    Hub().RaiseReplyUpdateCurrencyNumEvent(currencyType);
}

void LocalServerService::AddItem(ItemType itemType, const std::string& id) {
    // The id is not checked against the gift table here, unlike in AddGiftItem. The state is saved
    // and synced even when nothing was added.
    if (itemType == ItemType::Gift && !state_->Gifts().ContainsKey(id)) state_->Gifts().Add(id, NewGift(id));
    SaveState();
    SyncState();
}

}  // namespace Vantor::Quillan
