// The rules' lifecycle, the saves and pushes, and the whole-document, account and tutorial-state
// requests.

#include "services/server/LocalServerService.h"

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"
#include "framework/time/TimeUtility.h"

namespace Vantor::Quillan {

// Brings the rules up, runs the pass at the start of a game and takes them down again, and holds
// the save and push steps the rule families finish with. Init fills the document pointers that
// BeginGame and the save and push methods dereference without a test, so it has to run first, and
// it needs the hub before that. BeginGame compares the last login with the clock, applies the
// resets that fell due and arms the timers. A save goes to the database and a push goes to the hub
// as the document's message buffer. The account requests check nothing and answer success at once.
LocalServerService& LocalServerService::Instance() {
    static LocalServerService instance;
    return instance;
}

// The fallback is seeded from the device once, on the first call that finds neither a set source
// nor a runtime, and continues its sequence on later calls.
engine::Random& LocalServerService::Random() {
    if (random_) return *random_;
    if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->GetRandom();
    static engine::Random fallback(engine::Random::SeedFromDevice());
    return fallback;
}

ClientService& LocalServerService::Hub() const {
    if (!clientService_) throw engine::InvalidOperationError("the rules answer through a hub the host gives them first");
    return *clientService_;
}

AllGameData& LocalServerService::Story() const {
    return services_.story ? *services_.story : AllGameData::Instance();
}

void LocalServerService::Init() {
    // Called only for its check: without a hub it throws here, before any member is changed.
    Hub();
    objectiveManager_ = std::make_unique<ObjectiveManager>();
    database_ = services_.database ? services_.database : &DatabaseService::Instance();
    // Loading precedes the Find calls below, which take the documents from this database.
    database_->Load();
    gameData_ = services_.gameData ? services_.gameData : &GameDataSet::Instance();
    gameData_->Init();
    timeService_ = TimeService::Instance();
    player_ = database_->FindPlayer();
    inventory_ = database_->FindInventory();
    state_ = database_->FindState();
}

void LocalServerService::BeginGame() {
    // Init sets database_ and Shutdown clears it, so a call before the one or after the other is
    // logged and changes nothing.
    if (!database_) {
        logger.Error("The game cannot begin before the rules are initialised");
        return;
    }
    // One reading serves all the comparisons here and becomes the new last login, so no boundary
    // can slip between them.
    const engine::DateTime now = TimeUtility::Now();
    if (!TimeUtility::IsSameDay(player_->LastLogin(), now)) {
        // A clock set back by more than an hour takes the currencies and the bars with it.
        if (player_->LastLogin() > now + engine::TimeSpan::FromHours(1)) {
            // A last login 30 minutes ahead of the clock, across a change of day, gets only the
            // daily reset; one 13 hours ahead loses these four values first.
            player_->SetGold(0);
            player_->SetDiamond(0);
            player_->NpcAction().SetCurFavoraty(0);
            player_->NpcAction().SetCurMemory(0);
        }
        DailyReset();
    }
    if (const NPCData* lead = NpcRow(ENPCType::Lead);
        lead && !TimeUtility::IsSameNPCTimeRange(player_->LastLogin(), now, lead->AppearTime(), lead->KeepHours())) {
        LeadActionReset();
    }
    if (const NPCData* pet = NpcRow(ENPCType::Pet);
        pet && !TimeUtility::IsSameNPCTimeRange(player_->LastLogin(), now, pet->AppearTime(), pet->KeepHours())) {
        PetActionReset();
    }
    // Stored only after the comparisons above, which need the previous login; set earlier, they
    // would compare now with itself and no reset would fall due.
    player_->SetLastLogin(now);
    BeginInitAd();

    DailyResetCountdownTask();
    LeadResetCountdownTask();
    LeadSleepCountdownTask();
    CheckNPCActionState();
    DayTimeCountdownTask();
    NightCountdownTask();
    CheckUnlockInfo();

    // The custom chat's patience starts afresh at every start, whatever the day.
    for (const auto& [id, search] : state_->SearchChatInfos()) {
        search->SetSearchCount(0);
        search->SetPetSearchCount(0);
    }

    // This one save and push carries the resets, the new login time and the advertisement slots,
    // which their own steps leave unsaved.
    SaveAndSync({DocumentKind::Player, DocumentKind::State, DocumentKind::Inventory});
}

void LocalServerService::EndGame() {
    SavePlayer();
    SaveInventory();
    SaveState();
}

void LocalServerService::Shutdown() {
    // A timer that fired now would read the tables let go below.
    for (TimeService::Task* task : {&dailyResetTask_, &leadResetTask_, &leadSleepTask_, &dayTimeTask_, &nightTask_}) {
        Disarm(*task);
    }
    timeService_ = nullptr;
    gameData_ = nullptr;
    objectiveManager_.reset();
    // Null when Init never ran or Shutdown already has, so a repeated call passes over it.
    if (database_) database_->Shutdown();
    database_ = nullptr;
}

void LocalServerService::SavePlayer() { database_->Update(*player_); }

void LocalServerService::SaveInventory() { database_->Update(*inventory_); }

void LocalServerService::SaveState() { database_->Update(*state_); }

void LocalServerService::SyncPlayer() { Hub().RaisePushPlayerDataEvent(player_->GetMessageBuffer()); }

void LocalServerService::SyncInventory() { Hub().RaisePushInventoryDataEvent(inventory_->GetMessageBuffer()); }

void LocalServerService::SyncState() { Hub().RaisePushStateDataEvent(state_->GetMessageBuffer()); }

void LocalServerService::SaveAndSync(std::initializer_list<DocumentKind> documents) {
    struct Steps {
        void (LocalServerService::*save)();
        void (LocalServerService::*sync)();
    };
    // By DocumentKind.
    static constexpr Steps steps[] = {
        {&LocalServerService::SavePlayer, &LocalServerService::SyncPlayer},
        {&LocalServerService::SaveInventory, &LocalServerService::SyncInventory},
        {&LocalServerService::SaveState, &LocalServerService::SyncState},
    };
    // The enum value is the row index, so the table must keep DocumentKind's order: State is 2 and
    // takes the third row. With Player and State the calls run SavePlayer, SaveState, SyncPlayer,
    // SyncState, so each save is handed over before the first push reaches a listener.
    for (const DocumentKind document : documents) (this->*steps[static_cast<size_t>(document)].save)();
    for (const DocumentKind document : documents) (this->*steps[static_cast<size_t>(document)].sync)();
}

// Offline play has one account, and the account requests answer for it.
void LocalServerService::CreateAccount(const std::string&, const std::string&) {
    Hub().RaiseReplyCreateAccountEvent(AccountResult::Success, "");
}

void LocalServerService::Login(const std::string&, const std::string&) {
    Hub().RaiseReplyLoginEvent(LoginResult::Success, "");
}

void LocalServerService::Logout() { Hub().RaiseReplyLogoutEvent(LoginResult::Success); }

// Accepted without effect: nothing is stored and no reply is raised, and the same holds for the
// icon below.
void LocalServerService::SetUsername(const std::string&) {}

void LocalServerService::SetUserIcon(const std::string&) {}

// The push event itself is the answer; these three requests raise no separate reply.
void LocalServerService::GetPlayerData() { SyncPlayer(); }

void LocalServerService::GetInventoryData() { SyncInventory(); }

void LocalServerService::GetStateData() { SyncState(); }

void LocalServerService::SetTriggerTutorialState(uint32_t triggerState) {
    player_->SetTriggerTutorialState(triggerState);
    SaveState();
    SavePlayer();
    SyncPlayer();
    SyncState();
    // Raised after both pushes, with the value read back from the player rather than the argument.
    Hub().RaiseReplySetTriggerTutorialStateEvent(TutorialResult::Success, player_->TriggerTutorialState());
}

void LocalServerService::GetTriggerTutorialState() {
    Hub().RaiseReplyGetTriggerTutorialStateEvent(player_->TriggerTutorialState());
}

}  // namespace Vantor::Quillan
