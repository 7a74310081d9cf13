// The three documents' change sets as their client copies apply them (Deserialize). Input layout:
//   byte 0     the document: Player, Inventory or State (modulo three)
//   the rest   the change set
// A client copy first takes the change set of a saved document, as a client does after the save
// was loaded, so that the input's updates and removals meet entries that exist. A copy that took
// the input must still be walkable: its JSON form is written, which visits every entry.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/documents/Inventory.h"
#include "data/documents/InventoryMessage.h"
#include "data/documents/Player.h"
#include "data/documents/PlayerMessage.h"
#include "data/documents/State.h"
#include "data/documents/StateMessage.h"
#include "engine/core/Error.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/json/JsonExtension.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/SavedDocuments.h"

using Vantor::JsonExtension;
using fuzz::kInventorySave;
using fuzz::kPlayerSave;
using fuzz::kStateSave;
using Vantor::MessageBuffer;
using namespace Vantor::Quillan;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One document and its client copy: the change set that brings a new copy to the saved state,
// and the change sets a server sends after it changed the loaded document.
template <class Server, class Client>
class DocumentCase {
public:
    explicit DocumentCase(std::string_view save) : save_(save), base_(Changes(*Loaded())) {}

    Bytes ChangesAfter(const std::function<void(Server&)>& change) const {
        const std::unique_ptr<Server> server = Loaded();
        Changes(*server);
        change(*server);
        return Changes(*server);
    }

    void Apply(std::span<const std::uint8_t> changes) const {
        Client client;
        MessageBuffer buffer;
        buffer.Assign(base_);
        client.Deserialize(buffer);
        buffer.Assign(changes);
        client.Deserialize(buffer);
        fuzz::Reached();
        try {
            JsonExtension::ToJson(client);
        } catch (const engine::ArgumentError&) {
            // A value with no JSON form (a float that is not a number) is refused, not a fault.
        }
    }

private:
    std::unique_ptr<Server> Loaded() const { return JsonExtension::FromJson<Server>(save_); }
    static Bytes Changes(Server& server) {
        const auto buffer = server.GetMessageBuffer();
        return {buffer->Bytes().begin(), buffer->Bytes().end()};
    }

    std::string_view save_;
    Bytes base_;
};

const DocumentCase<Player, PlayerMessage>& PlayerCase() {
    static const DocumentCase<Player, PlayerMessage> documents(kPlayerSave);
    return documents;
}
const DocumentCase<Inventory, InventoryMessage>& InventoryCase() {
    static const DocumentCase<Inventory, InventoryMessage> documents(kInventorySave);
    return documents;
}
const DocumentCase<State, StateMessage>& StateCase() {
    static const DocumentCase<State, StateMessage> documents(kStateSave);
    return documents;
}

enum Selector : std::uint8_t { kPlayer, kInventory, kState, kDocumentCount };

void AddSeed(fuzz::SeedWriter& seeds, const std::string& name, Selector document, const Bytes& changes) {
    Bytes input{document};
    input.insert(input.end(), changes.begin(), changes.end());
    seeds.Add(name, input);
}

template <class T>
std::shared_ptr<T> Entry(const std::function<void(T&)>& fill) {
    auto entry = std::make_shared<T>();
    fill(*entry);
    return entry;
}

void PlayerSeeds(fuzz::SeedWriter& seeds) {
    const auto& documents = PlayerCase();
    AddSeed(seeds, "player-nothing", kPlayer, documents.ChangesAfter([](Player&) {}));
    AddSeed(seeds, "player-fields", kPlayer, documents.ChangesAfter([](Player& p) {
        p.SetGold(1500);
        p.SetUsername("Mira Lin");
        p.SetLastSignTime(engine::DateTime(2026, 3, 2, 8, 0, 0));
        p.SetIsBusying(ActiveState::None);
        p.SetLastUnlockSection("第一章_初见成谜");
        p.SetFirstRegisterTime(engine::DateTime(2026, 2, 1, 7, 15, 0));
    }));
    AddSeed(seeds, "player-nested", kPlayer, documents.ChangesAfter([](Player& p) {
        p.NpcAction().SetCurFavoraty(31);
        p.NpcAction().PartCloths().Set("Cloth", "Style_Cloth_02");
        p.NpcAction().PartCloths().Remove("HairStyle");
        p.NpcAction().StoryIndexDic().Set("Work", 0);
        p.PetAction().PartCloths().Remove("Headwear");
        p.WelfareInfo().SetDrawTimes(3);
        p.UnlockGameModel().SetUnlockedTravel(true);
        p.TouchPetChatInfo().SetLoopCount(2);
    }));
}

void InventorySeeds(fuzz::SeedWriter& seeds) {
    const auto& documents = InventoryCase();
    AddSeed(seeds, "inventory-nothing", kInventory, documents.ChangesAfter([](Inventory&) {}));
    AddSeed(seeds, "inventory-added", kInventory, documents.ChangesAfter([](Inventory& inventory) {
        inventory.ClothItems().Add("Style_Earrings_02", Entry<StyleMessage>([](StyleMessage& style) {
                                       style.SetPartType(PartType::Earrings);
                                       style.SetItemId("Style_Earrings_02");
                                       style.SetIsNew(true);
                                   }));
        inventory.RoadItems().Add("Road_01", Entry<CharacterItem>([](CharacterItem& item) { item.SetItemID("Road_01"); }));
        inventory.SectionItems().Add("S3", Entry<SectionMessage>([](SectionMessage& section) {
                                         section.SetTitle("S3");
                                         section.SetIndex(3);
                                     }));
    }));
    AddSeed(seeds, "inventory-changed", kInventory, documents.ChangesAfter([](Inventory& inventory) {
        inventory.ClothItems().Find("Style_Hair_01")->get()->SetIsNew(false);
        inventory.SectionItems().Remove("S1");
        inventory.SectionItems().Set("S2", Entry<SectionMessage>([](SectionMessage& section) { section.SetTitle("S2"); }));
        inventory.AlbumItems().Remove("春日");
        inventory.DailyRewardTargetItem().SetItemAmount(6);
        inventory.GachaboxTargetRewardItem().SetItemID("Style_Cloth_03");
    }));
}

void StateSeeds(fuzz::SeedWriter& seeds) {
    const auto& documents = StateCase();
    AddSeed(seeds, "state-nothing", kState, documents.ChangesAfter([](State&) {}));
    AddSeed(seeds, "state-added", kState, documents.ChangesAfter([](State& state) {
        state.LevelStates().Add(103, Entry<LevelState>([](LevelState& level) { level.SetLevelID(103); }));
        state.PlayerLevelMissions().Add(3, Entry<MissionMessage>([](MissionMessage& m) { m.SetMissionID(3); }));
        state.Travels().Add("Work", Entry<TravelMessage>([](TravelMessage& travel) {
                                travel.SetName("Work");
                                travel.SetOutType(GoOutType::Work);
                                travel.SetGetGift(true);
                            }));
        state.Message().OptionChatInfos().Add("Q1", std::make_shared<OptionChatMessage>());
    }));
    AddSeed(seeds, "state-changed", kState, documents.ChangesAfter([](State& state) {
        state.LevelStates().Find(101)->get()->SetBestScore(5200);
        state.DailyMissions().Find(1)->get()->SetState(MissionState::Completed);
        state.Books().Find("Book_01")->get()->SetProficiency(0.5f);
        state.Books().Remove("Book_01");
        state.Notes().Find("2026-03-01")->get()->NoteDic().Add(
            1, Entry<NoteItem>([](NoteItem& line) { line.SetContent("多云"); }));
        state.Notes().Find("2026-03-01")->get()->NoteNPCDic().Remove(1);
        state.Gifts().Find("Gift_01")->get()->SetIsNew(false);
        state.AdItemStates().Remove("Ad_Gold");
    }));
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    PlayerSeeds(seeds);
    InventorySeeds(seeds);
    StateSeeds(seeds);
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const auto changes = input.subspan(1);
    switch (input[0] % kDocumentCount) {
        case kPlayer: PlayerCase().Apply(changes); break;
        case kInventory: InventoryCase().Apply(changes); break;
        default: StateCase().Apply(changes); break;
    }
}

}  // namespace fuzz
