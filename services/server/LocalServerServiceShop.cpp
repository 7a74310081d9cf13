// The shop and the wardrobe: buying products and clothes, and changing what is worn. Only a
// product's price is tested against the balance here; the wardrobe screen tests it before it asks
// for clothes, so buying clothes may take a balance below zero.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/BuyCloth.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

const std::vector<std::string>& IdsOf(const std::shared_ptr<StyleListMessage>& message) {
    static const std::vector<std::string> none;
    return message ? std::as_const(message->StyleList).Items() : none;
}

std::shared_ptr<StyleMessage> NewStyle(const StyleData& style, const std::string& id) {
    auto owned = std::make_shared<StyleMessage>();
    owned->SetPartType(style.Type());
    owned->SetItemId(id);
    owned->SetIsNew(true);
    return owned;
}

// Puts the style on its slot, in place of what was worn there.
void Wear(NPCActionMessage& lead, const StyleData& style, const std::string& id) {
    lead.PartCloths().Set(engine::Format("{0}", engine::Value(style.Type())), id);
}

// A style bought with the request's id for it.
struct Bought {
    std::string id;
    const StyleData* style;
};

// What a purchase costs in one currency; summed in 64 bits, so no total wraps.
struct Total {
    CurrencyType currency;
    int64_t amount;
};

void AddTo(std::vector<Total>& totals, CurrencyType currency, int32_t price) {
    const auto same = [currency](const Total& total) { return total.currency == currency; };
    if (const auto found = std::find_if(totals.begin(), totals.end(), same); found != totals.end()) {
        found->amount += price;
    } else {
        totals.push_back({currency, price});
    }
}

}  // namespace

void LocalServerService::BuyShopItem(const std::string& id) {
    const ShopItemData* row = gameData_->GetShopItemData(id);
    if (!row) {
        Hub().RaiseReplyBuyShopItemEvent(InventoryResult::InvalidItemID, id, "");
        return;
    }
    // Clothes are held once: a second purchase would be charged for nothing.
    if (const ItemReferenceData* item = row->ItemRef();
        item && item->ItemType() == ItemType::Clothing && state_->Clothings().ContainsKey(item->ItemID().value_or(""))) {
        Hub().RaiseReplyBuyShopItemEvent(InventoryResult::AlreadyBought, id, "");
        return;
    }
    const int32_t price = row->IntPrice();
    if (!CanAfford(row->Currency(), price)) {
        Hub().RaiseReplyBuyShopItemEvent(GetInventoryOutOfMoneyError(row->Currency(), price), id, "");
        return;
    }
    // Real money is paid in the platform's store, which answers for itself.
    if (row->Currency() == CurrencyType::CNY) return;
    Spend(row->Currency(), price);
    LocalAddShopItem(id);
    Hub().RaiseReplyBuyShopItemEvent(InventoryResult::Success, id, "");
}

void LocalServerService::LocalAddShopItem(const std::string& id) {
    if (const ShopItemData* row = gameData_->GetShopItemData(id)) AddItem(static_cast<const IItemData*>(row->ItemRef()));
    SaveAndSyncAll();
}

// Items are bought by rules of their own screens.
void LocalServerService::BuyItem(ItemType, const std::string&, bool) {}

void LocalServerService::Charge(CurrencyType currency, int64_t total) {
    void (LocalServerService::*spend)(int32_t) = nullptr;
    switch (currency) {
        case CurrencyType::Gold: spend = &LocalServerService::SpendCoin; break;
        case CurrencyType::Diamond: spend = &LocalServerService::SpendDiamond; break;
        default: return;
    }
    // The spends take 32 bits: a larger total goes in parts, none of it lost.
    do {
        const auto part = static_cast<int32_t>(
            std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        (this->*spend)(part);
        total -= part;
    } while (total > 0);
}

void LocalServerService::BuyCloths(std::shared_ptr<StyleListMessage> stylesMessage) {
    std::vector<Bought> bought;
    std::vector<Total> totals;
    for (const std::string& id : IdsOf(stylesMessage)) {
        const auto named = [&id](const Bought& b) { return b.id == id; };
        if (id.empty() || inventory_->ClothItems().ContainsKey(id) || std::any_of(bought.begin(), bought.end(), named)) {
            continue;
        }
        const StyleData* style = gameData_->GetStyleData(id);
        if (!style) continue;
        bought.push_back({id, style});
        // A style without a product is free.
        const std::optional<std::string>& product = style->ShopItemId();
        if (const ShopItemData* row = product ? gameData_->GetShopItemData(*product) : nullptr) {
            AddTo(totals, row->Currency(), row->IntPrice());
        }
    }
    for (const Total& total : totals) Charge(total.currency, total.amount);

    auto answer = std::make_shared<StyleListMessage>();
    for (const auto& [id, style] : bought) {
        inventory_->ClothItems().Add(id, NewStyle(*style, id));
        Wear(player_->NpcAction(), *style, id);
        AnalyticsHook::Current().SendEvent(BuyCloth(id));
        answer->StyleList.Add(id);
    }
    SaveAndSync({DocumentKind::Player, DocumentKind::Inventory});
    Hub().RaiseReplyBuyClothsEvent(answer);
}

void LocalServerService::ChangeCloths(std::shared_ptr<StyleListMessage> stylesMessage) {
    for (const std::string& id : IdsOf(stylesMessage)) {
        if (id.empty() || !inventory_->ClothItems().ContainsKey(id)) continue;
        if (const StyleData* style = gameData_->GetStyleData(id)) Wear(player_->NpcAction(), *style, id);
    }
    SaveAndSync({DocumentKind::Player, DocumentKind::Inventory});
}

}  // namespace Vantor::Quillan
