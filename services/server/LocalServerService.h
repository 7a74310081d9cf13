#pragma once
// LocalServerService: the game's rules, and the only writer of the three documents Player,
// Inventory and State. Every request reaches it through the request queue and runs to its end on
// the main thread; its outcome comes back only through the client hub. Inside a rule the order is
// fixed: change the documents through their properties, hand each changed one to the save
// service (Save...), push its change set (Sync...), raise the reply last; a rule that ends in
// another rule lets that one save, push and answer.
//
//     LocalServerService& rules = LocalServerService::Instance();
//     rules.SetClientService(ClientService::Instance());   // the host, before Init
//     rules.Init();        // the save loaded or made, the tables loaded, the documents taken
//     ...                  // requests, through the queue
//     rules.BeginGame();   // the login task, once: the day's change, the five timers
//     rules.EndGame();     // the host at quit: the documents flagged once more
//     rules.Shutdown();    // the timers stopped, the save writer finished
//
// The definitions are split by rule family into sources named after the class: the lifecycle,
// saves, pushes and whole-document requests (LocalServerService.cpp), the story cursor and
// section unlocks (Story), the day cycle and companion schedule (Day), currencies and items
// (Items), chats by chance and in turn (Chats), daily chats (DailyChats), advertisement slots
// (Ads), sign-in and lottery (SignIn), shop and wardrobe (Shop), activities (Activities), diary
// notes and settings (Notes), custom chat search (Search).
//
// Init takes its collaborators from Services, each left empty being the game's own; every rule
// that picks draws through WeightedPick from Random(). A table row a rule needs and does not find is a warning and the
// rule's failure answer. Main thread only.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/common/AdCategory.h"
#include "data/common/AdsResult.h"
#include "data/common/CurrencyType.h"
#include "data/common/ENPCType.h"
#include "data/common/InventoryResult.h"
#include "data/common/ItemType.h"
#include "data/common/ViewAdResult.h"
#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "data/story/AllGameData.h"
#include "data/tables/GameDataSet.h"
#include "data/tables/IItemData.h"
#include "data/tables/ItemReferenceData.h"
#include "data/tables/Reward.h"
#include "data/tables/missions/ObjectiveManager.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "framework/log/EngineLogger.h"
#include "services/client/ClientService.h"
#include "services/client/IServerService.h"
#include "services/client/ViewAdReplyMessage.h"
#include "services/save/DatabaseService.h"
#include "services/server/ILocalServerService.h"
#include "services/startup/TimeService.h"

namespace Vantor::Quillan {

class IServerNetworkService;

class LocalServerService final : public IServerService, public ILocalServerService {
public:
    // Where Init takes its collaborators from; one left null is the game's own.
    struct Services {
        DatabaseService* database = nullptr;  // DatabaseService::Instance()
        GameDataSet* gameData = nullptr;      // GameDataSet::Instance(), loaded by Init
        AllGameData* story = nullptr;         // AllGameData::Instance()
    };

    // The first section beyond the released story: unlocking it only shows the text.
    static constexpr const char* ComingSoonSection = "第三章_修成角龙";
    static constexpr const char* ComingSoonText = "敬请期待！";

    // The game's rules, made on first use.
    static LocalServerService& Instance();

    // A service of its own, for tests.
    LocalServerService() = default;
    LocalServerService(const LocalServerService&) = delete;
    LocalServerService& operator=(const LocalServerService&) = delete;

    void SetServices(Services services) { services_ = services; }
    // The random source of every rule that picks: this one (not owned) when set, else the
    // current runtime's.
    void SetRandom(engine::Random* random) { random_ = random; }
    engine::Random& Random();

    // Lifecycle.
    void SetClientService(ClientService& hub) override { clientService_ = &hub; }
    // The account protocol's proxy, given by the host; kept, though no rule calls it.
    void SetRemoteAccountService(std::shared_ptr<IServerNetworkService> service) { remoteAccountService_ = std::move(service); }
    const std::shared_ptr<IServerNetworkService>& RemoteAccountService() const { return remoteAccountService_; }
    void Init() override;
    IServerService& Requests() override { return *this; }
    // The start of the game: the day's change, the companions' reset, the five timers.
    void BeginGame();
    // Flags all three documents for writing.
    void EndGame() override;
    // Stops the timers, lets the tables go, then stops the save writer.
    void Shutdown() override;

    // The documents (null before Init).
    const std::shared_ptr<Player>& GetPlayer() const { return player_; }
    const std::shared_ptr<Inventory>& GetInventory() const { return inventory_; }
    const std::shared_ptr<State>& GetState() const { return state_; }

    // Hands the document to the save service.
    void SavePlayer();
    void SaveInventory();
    void SaveState();
    // Pushes the document's changes since its last push.
    void SyncPlayer();
    void SyncInventory();
    void SyncState();
    // The documents a rule ends with, in the order it hands them on.
    enum class DocumentKind { Player, Inventory, State };
    // Saves each document named, then pushes each, in that order.
    void SaveAndSync(std::initializer_list<DocumentKind> documents);

#define QUILLAN_LOCAL_REQUEST(Name, Id, ...) void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override;
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_LOCAL_REQUEST)
#undef QUILLAN_LOCAL_REQUEST

    // The day cycle. Each countdown arms its timer unless it is armed; each callback stops and
    // clears its own, saves and pushes all three documents and arms it for the next time.
    // Saves and pushes nothing.
    void DailyReset();
    void LeadActionReset();
    void PetActionReset();
    void DailyResetCountdownTask();
    void LeadResetCountdownTask();
    void LeadSleepCountdownTask();
    void DayTimeCountdownTask();
    void NightCountdownTask();
    void OnDailyReset();
    void OnLeadReset();
    void OnLeadSleep();
    void OnDayTime();
    void OnNight();
    // Both companions' action states from the clock and the running activities; saves and
    // pushes the player.
    void CheckNPCActionState();
    // The activity unlocks the story has reached; saves and pushes nothing.
    void CheckUnlockInfo();

    // The timed activities.
    // Whether the activity would end inside the lead's window of today, its table row's
    // AppearTime and KeepHours (not the waking time the player chose), with a second to spare;
    // always true while the learning tutorial runs.
    bool CheckActiveTime(ActiveState activeState, const std::string& activeName) const;

    // The diary. A day's key is "{0}年{1}月{2}日", without leading zeros ("2024年3月10日").
    static std::string NoteDayKey(engine::DateTime day);
    // A day's UpdateFlag counts up to UpdateFlagWrap - 1, then starts again at 0.
    static constexpr int32_t UpdateFlagWrap = 2147483646;
    static int32_t NextUpdateFlag(int32_t flag);

    // The story.
    // The section after curSection in story order (the first when curSection is empty, the
    // section itself after the last); none when there is no such row.
    const SectionData* GetNextSection(const std::optional<std::string>& curSection) const;
    // The failure of a chat: the cursor to 0 and 0, saved and pushed, and ReplyLoadChatError.
    void LoggerChatError(const std::string& content);
    // Whether the current section is the given one or a later one.
    bool UnlockedBySection(const std::string& sectionTile) const;

    // The currencies and items. None of these saves or pushes a document, apart from the favour
    // and memory changes, which go through UpdateCurrencyNum: the calling rule saves and pushes.
    // Amounts never wrap: gold and diamonds stop at the limits of 64 bits, the bars at those of 32.

    // The bar caps of the current section: 10000 before the first section, and for a cap stored
    // as 0.
    int32_t FavoCap() const;
    int32_t MemoryCap() const;
    // A negative amount warns and counts as 0.
    static int32_t CheckCurrencyAmount(int32_t amount);
    void AddGold(int32_t amount);
    void AddDiamond(int32_t amount);
    // The spends test no balance: the screens do, before they ask.
    void SpendCoin(int32_t amount);
    void SpendDiamond(int32_t amount);
    // Gold and diamonds; the money of a real purchase (CNY) is not counted here.
    void Spend(CurrencyType currency, int32_t amount);
    bool CanAfford(CurrencyType currency, int32_t price) const;
    static InventoryResult GetInventoryOutOfMoneyError(CurrencyType currency, int32_t price);
    // Whether the row is there and of that item type; warns when not.
    static bool CheckItemData(const IItemData* data, ItemType itemType);
    // count + 1, held at the 32-bit limit: a counter read from a save never wraps.
    static int32_t Incremented(int32_t count);
    // The rewards of a list a row may leave out; none when it does.
    static std::span<const std::shared_ptr<Reward>> RewardsOf(const engine::List<std::shared_ptr<Reward>>* rewards);
    // Each reward in list order, its amount times the factor (clamped to 32 bits).
    void AddItems(std::span<const std::shared_ptr<Reward>> rewards);
    void AddItems(std::span<const std::shared_ptr<Reward>> rewards, int32_t amountFactor);
    void AddItem(const ItemReferenceData& itemRef, int32_t amount);
    // By the item type: currencies, gold, diamonds, favour, memory and gifts; the other types
    // are granted by their own rules.
    void AddItem(ItemType itemType, const std::string& itemID, int32_t amount);
    void AddCurrency(CurrencyType currency, int32_t amount);
    // A currency row grants one gold or one diamond, whatever it costs.
    void AddCurrency(const CurrencyItemData* row);
    // A gift the gift table has and the player has not; the amount is not used.
    void AddGiftItem(const std::string& itemID, int32_t amount);
    // Clothing and currency rows; a clothing id already held stays single.
    void AddItem(const IItemData* itemData);

    // The chats that other chat rules start.
    // The outing story that waits (TypeStory), the next one of its kind.
    void LoadGoOutStory();
    // The pet's next chat of its cycle over the chats the story has unlocked.
    void LoadPetTouchPetChat();
    // The title of the pet's next chat, its cycle advanced; empty when the next position lies
    // outside the whole pet chat list.
    std::string GetPetChat(const std::vector<const PetTouchPetChatData*>& chatList);
    // A learning-chat request while the favour cool-down runs.
    void LoadCDTimeLearnChat();

    // The advertisement slots, one per row of the advertisement table under the row's ItemID.
    // The start of the game adds the missing slots and ends the cool-downs that have run out; it
    // saves nothing (the start saves everything after).
    void BeginInitAd();
    // The end of a showing that ViewAd asked for: a finished one counts the watch, moves the slot
    // on and grants the row's rewards; any result answers ReplyViewAd.
    void HandleRewarded(AdsResult result, AdCategory category);

    // The shop row's item granted (clothes or a currency row), all three documents saved and
    // pushed.
    void LocalAddShopItem(const std::string& id);

    // The objectives the rules post to (null before Init).
    ObjectiveManager* Objectives() const { return objectiveManager_.get(); }

    // Rules of later families, called from here.
    void RefreshNPCNote();
    void CheckAlbumUnlock();
    void CheckBgCharacterUnlock();

private:
    static constexpr EngineLogger logger{"Vantor.Quillan.LocalServerService"};

    // The sign-in cycle, in days.
    static constexpr int32_t loopDays = 7;

    using Callback = void (LocalServerService::*)();
    // What the children of the current node make follow it.
    enum class ChildKind { Plain, Choice, Identity, SetPlayInfo };

    ClientService& Hub() const;
    AllGameData& Story() const;

    // A row the rules need, with a warning naming it when it is missing.
    const SectionData* SectionRow(const std::optional<std::string>& title) const;
    const NPCData* NpcRow(ENPCType type) const;
    // The first book of the state that is being learnt; null when none is.
    BookMessage* LearningBook() const;

    // The title of the current section's chapter; none before the first section.
    std::optional<std::string> CurrentChapter() const;
    // The companion's action record: the lead's or the pet's; null for any other.
    NPCActionMessage* ActionOf(ENPCType npc);

    // SaveCurrentNode of a node of the story graph.
    void SaveNode(const Node* node);
    static ChildKind KindOf(const std::vector<const Node*>& children);
    // The cursor goes to 0 and 0 and the chat box is told to stop.
    void EndOfNodes();
    // The node a section starts at, or none (its caller's missing-file path).
    static const Node* FirstNodeOf(const SectionDatas* sections);
    // The node a chat's section starts at; none when its title names no node file.
    const Node* ChatStartOf(const std::optional<std::string>& title);
    // The section start, in two halves around the caller's own changes: the cursor placed before
    // the section's first node, then the node it points at saved as the current one.
    void PlaceCursorAt(const Node& first);
    void SaveNextNode();
    void StartSection(const Node& first);
    // A chat's start once the cursor is placed: the player saved and pushed, the chat box opened
    // for npc, then the first node saved.
    void OpenChat(ENPCType npc, bool autoSkip);
    void StartChat(const Node& first, ENPCType npc, bool autoSkip);
    // StartChat of the titled section, or LoggerChatError with missingFile filled with the title.
    void StartTitledChat(const std::optional<std::string>& title, std::string_view missingFile, ENPCType npc,
                         bool autoSkip);

    // The timed activities.
    // While the tutorial's director is there and has not passed its learning stage, activities
    // need no time and learning costs nothing.
    bool LearningTutorialRuns() const;
    // Whether the tutorial's director is there and has passed its learning stage.
    bool LearningTutorialPassed() const;
    // The outing called off when it runs, else started; no row of its kind starts it without an end.
    void ToggleOuting(const std::string& name);
    // The book started or started again, its materials paid; false (nothing done) without its row.
    bool StartLearning(const std::string& bookId);
    void PayMaterials(const BookData& book);
    // The lead says it has no time for the activity.
    void StartNoTimeChat(ActiveState activeState, const std::string& activeName);
    // The running outing's or book's end moved earlier after an advertisement.
    void SpeedUpOuting(const std::string& name);
    void SpeedUpLearning(const std::string& bookId);

    // The custom chat.
    enum class AnswerKind { Common, First, Boring };
    // The keyword row the word finds, exactly or by the search; null when none, or when the row's
    // section lies ahead of the story.
    const SearchWordsData* FindSearchWord(const std::string& word) const;
    // The character's patience with the keyword counted, and what kind of answer it gives.
    AnswerKind CountPatience(const SearchWordsData& keyword, ENPCType npc);
    // The title of the answer drawn for the keyword (searchId empty: none), or none at all.
    std::optional<std::string> DrawCustomAnswer(const std::string& searchId, ENPCType npc, AnswerKind kind);

    // The daily chats of one kind, for the companion's record.
    using DailyFlag = void (NPCActionMessage::*)(const bool&);
    void LoadGreetChat(NPCActionMessage& record, ENPCType npc, engine::DateTime now);
    void LoadWeatherChat(NPCActionMessage& record, ENPCType npc, engine::DateTime now);
    void LoadCongratulateChat(NPCActionMessage& record, engine::DateTime now);
    void LoadEnterGameChat(ENPCType npc, engine::DateTime now);
    void LoadBackGameChat(ENPCType npc);
    // A day with nothing of that kind to say: the flag set, the player saved and pushed.
    void MarkDay(NPCActionMessage& record, DailyFlag flag);
    // The chosen row's chat started, the kind's flag set on record when there is one; without its
    // section, missingFile logged with the title and nothing answered.
    void StartDailyChat(const std::optional<std::string>& title, ENPCType speaker, NPCActionMessage* record,
                        DailyFlag flag, std::string_view missingFile);

    // The row's slot, added (watchable, never watched) when it has none.
    AdvertisementItemState& AdSlot(const AdvertisementItem& row);
    // The slot of the category's own name, which the rules that count views of their own keep
    // (the lottery's cool-down, the speed-ups, the profile's reset); null when there is none.
    AdvertisementItemState* FindAdSlot(AdCategory category) const;
    // One more view on that slot, when there is one.
    void CountView(AdCategory category);
    // The hours an advertisement speed-up takes off a duration: half of it, then a quarter, and so
    // on for the first halvings since the slot's combo count was last started again, in single
    // precision; the whole duration after them.
    static float HoursTakenOff(AdvertisementItemState& slot, int32_t halvings, float duration);
    // at moved by that many hours, held inside the calendar (a zero time moved earlier stays it).
    static engine::DateTime Shifted(engine::DateTime at, double hours);
    // The daily reset of the slots: no watch counted today, and a slot that reached its row's
    // daily limit may be watched again.
    void ResetAdSlots();
    // A finished showing counted and rewarded into reply; Failed when the row or slot is gone.
    ViewAdResult CountWatched(AdCategory category, ViewAdReplyMessage& reply);
    // The lottery's draw among the welfare rows by weight; null when none has a weight.
    const WelfareData* DrawWelfareRow();
    // Gold or diamonds charged a 64-bit total, through the 32-bit spends.
    void Charge(CurrencyType currency, int64_t total);

    // Where a countdown counts from: now, or inside a timer's callback the moment it fired for
    // when the clock has not reached it.
    engine::DateTime ArmedFrom() const;
    // Arms a timer for the target, by the device's clock.
    void Arm(TimeService::Task& task, engine::DateTime target, Callback callback);
    void Disarm(TimeService::Task& task);
    // The three saves, then the three pushes, inventory first: the timers' ending, and a shop
    // item's grant.
    void SaveAndSyncAll();

    Services services_;
    engine::Random* random_ = nullptr;
    ClientService* clientService_ = nullptr;
    std::shared_ptr<IServerNetworkService> remoteAccountService_;

    std::shared_ptr<Player> player_;
    std::shared_ptr<Inventory> inventory_;
    std::shared_ptr<State> state_;
    engine::Ref<TimeService> timeService_;
    DatabaseService* database_ = nullptr;
    GameDataSet* gameData_ = nullptr;
    std::unique_ptr<ObjectiveManager> objectiveManager_;

    TimeService::Task dailyResetTask_;
    TimeService::Task leadResetTask_;
    TimeService::Task leadSleepTask_;
    TimeService::Task dayTimeTask_;
    TimeService::Task nightTask_;
    // Inside a timer's callback: the moment that timer was armed for.
    std::optional<engine::DateTime> firedFor_;
};

}  // namespace Vantor::Quillan
