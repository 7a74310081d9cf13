#pragma once
// The nine parts of the inventory record, declared once for its two forms: InventoryMessageEx in
// the server document (plain dictionaries) and InventoryMessage on the client (observable
// dictionaries); Map names the dictionary template. The list order is the JSON order of
// "Inventory.json"; on the wire the seven dictionaries come first, in their places, and the two
// target records last. Keys are texts; every dictionary keeps insertion order.

#include <memory>
#include <string>

#include "data/documents/AlbumMessage.h"
#include "data/documents/BgCharacterMessage.h"
#include "data/documents/CharacterItem.h"
#include "data/documents/SectionMessage.h"
#include "data/documents/StyleMessage.h"
#include "data/documents/TargetRewardItem.h"

#define QUILLAN_INVENTORY_PARTS(X, Map)                                                                         \
    X(Dictionary, CharacterItems, 0, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::CharacterItem>>)     \
    X(Dictionary, TailItems, 1, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::CharacterItem>>)          \
    X(Dictionary, RoadItems, 2, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::CharacterItem>>)          \
    X(Dictionary, SectionItems, 3, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::SectionMessage>>)      \
    X(Record, GachaboxTargetRewardItem, 0, Json, ::Vantor::Quillan::TargetRewardItem)                               \
    X(Record, DailyRewardTargetItem, 1, Json, ::Vantor::Quillan::TargetRewardItem)                                  \
    X(Dictionary, ClothItems, 4, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::StyleMessage>>)          \
    X(Dictionary, AlbumItems, 5, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::AlbumMessage>>)          \
    X(Dictionary, BgCharacterItems, 6, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::BgCharacterMessage>>)
