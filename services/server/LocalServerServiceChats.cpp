// The chats drawn by weighted chance (touch, swipe, the pet, the favour and learning cool-downs,
// leaving and coming back) and the chats told in turn (background information, outing stories,
// the pet's own chats, learning). Each is a story section started at its first node, with the
// chat box opened for the companion who speaks; a chat that cannot start fails through
// LoggerChatError, apart from the few that end without a word.
//
// A position kept in the documents is taken modulo its list's length into [0, length), whatever
// a save holds: a stored position below -1 never indexes before the list.

#include <cstdint>
#include <string>
#include <vector>

#include "data/common/Config.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"
#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {
namespace {

// position mod length, in [0, length); length is above 0.
int64_t Wrapped(int64_t position, int64_t length) { return (position % length + length) % length; }

// The position after position in a list of count entries.
int32_t NextPosition(int32_t position, size_t count) {
    return static_cast<int32_t>(Wrapped(int64_t{position} + 1, static_cast<int64_t>(count)));
}

std::string EnumName(const engine::Value& value) { return engine::Format("{0}", value); }

}  // namespace

std::optional<std::string> LocalServerService::CurrentChapter() const {
    const SectionData* section = gameData_->GetSectionData(player_->CurrentSection().value_or(""));
    return section ? section->ChapterTitle() : std::nullopt;
}

void LocalServerService::OpenChat(ENPCType npc, bool autoSkip) {
    SavePlayer();
    SyncPlayer();
    Hub().RaiseReplyStartChatEvent(npc, autoSkip);
    SaveNextNode();
}

void LocalServerService::StartChat(const Node& first, ENPCType npc, bool autoSkip) {
    PlaceCursorAt(first);
    OpenChat(npc, autoSkip);
}

void LocalServerService::LoadTouchActionChat(const std::string& touchPartName, ETouchType touchType) {
    if (player_->NpcAction().TypeStory() != GoOutType::None) {
        LoadGoOutStory();
        return;
    }
    const auto* chats = gameData_->Part2TouchChatsDic().Find(touchPartName);
    if (!chats) {
        LoggerChatError(engine::Format("PartName [{0}] not found!", touchPartName));
        return;
    }
    const std::optional<std::string> chapter = CurrentChapter();
    const TouchChatData* row = WeightedPick::Choose(
        *chats, [&](const TouchChatData& r) { return r.ChapterTitle() == chapter && r.TouchType() == touchType; },
        Random());
    if (!row) return;
    // A row without a title names its section by its position in the story.
    const Node* first = row->Title() ? ChatStartOf(row->Title()) : FirstNodeOf(Story().GetSectionData(row->Index()));
    if (!first) {
        LoggerChatError(engine::Format("[{0}] ChatFile [{1}] Not Found!", chapter.value_or(""), row->Title().value_or("")));
        return;
    }
    PlaceCursorAt(*first);
    if (const TouchData* touch = gameData_->GetTouchData(touchPartName)) {
        UpdateCurrencyNum(CurrencyType::Favor, touch->Disposition());
    }
    OpenChat(ENPCType::Lead, false);
}

void LocalServerService::LoadSwipeActionChat(ESwipeType swipeType) {
    const auto* chats = gameData_->SwipeChatsDic().Find(swipeType);
    if (!chats) {
        LoggerChatError(engine::Format("SwipeType [{0}] No ChatData!", engine::Value(swipeType)));
        return;
    }
    const std::optional<std::string> chapter = CurrentChapter();
    const SwipeChatData* row = WeightedPick::Choose(
        *chats, [&](const SwipeChatData& r) { return !r.useChapterTitle() || r.ChapterTitle() == chapter; }, Random());
    if (!row) {
        LoggerChatError(engine::Format("[{0}] Random SwipeChat Fail!", chapter.value_or("")));
        return;
    }
    StartTitledChat(row->Title(), "ChatFile [{0}] Not Found!", ENPCType::Lead, false);
}

void LocalServerService::LoadClickPetChat(ENPCType chatNpcType) {
    if (chatNpcType == ENPCType::Pet) {
        LoadPetTouchPetChat();
        return;
    }
    const std::optional<std::string> chapter = CurrentChapter();
    const std::optional<std::string>& section = player_->CurrentSection();
    const auto fits = [&](const PetTouchLeadChatData& r) {
        if (r.NPC() != chatNpcType) return false;
        switch (r.SectionType()) {
            case ESuitSectionType::None: return true;
            case ESuitSectionType::Chapter: return r.ChapterTitle() == chapter;
            case ESuitSectionType::Section: return r.SectionTitle() == section;
        }
        return false;
    };
    const PetTouchLeadChatData* row = WeightedPick::Choose(gameData_->PetTouchLeadChatDataList(), fits, Random());
    if (!row) {
        LoggerChatError(engine::Format("Section [{0}] No ClickPetChatData!", section.value_or("")));
        return;
    }
    StartTitledChat(row->Title(), "ChatFile [{0}] Not Found!", chatNpcType, false);
}

void LocalServerService::LoadCDTimeChat() {
    const std::optional<std::string> chapter = CurrentChapter();
    const CDTimeChatData* row = WeightedPick::Choose(
        gameData_->CDTimeChatDataList(), [&](const CDTimeChatData& r) { return r.ChapterTitle() == chapter; }, Random());
    if (!row) {
        LoggerChatError(engine::Format("Section [{0}] No FavoCDTimeChat!", chapter.value_or("")));
        return;
    }
    StartTitledChat(row->Title(), "ChatFile [{0}] Not Found!", ENPCType::Lead, false);
}

void LocalServerService::LoadCDTimeLearnChat() {
    const CDTimeLearnChatData* row =
        WeightedPick::Choose(gameData_->CDTimeLearnChatList(), [](const CDTimeLearnChatData&) { return true; }, Random());
    if (!row) {
        LoggerChatError("No CDTimeLearnChat Random!");
        return;
    }
    StartTitledChat(row->Title(), "ChatFile [{0}] Not Found!", ENPCType::Lead, false);
}

void LocalServerService::LoadNPCTrackChat(NPCTrackAction trackAction, ENPCType npcType) {
    const std::optional<std::string> chapter = CurrentChapter();
    const NPCAppearLeaveChatData* row = WeightedPick::Choose(
        gameData_->NPCTrackChatDataList(),
        [&](const NPCAppearLeaveChatData& r) {
            return r.Action() == trackAction && r.NPC() == npcType && r.ChapterTitle() == chapter;
        },
        Random());
    if (!row) {
        LoggerChatError(engine::Format("[{0}] Random [{1}] [{2}] ChatData Fail!", chapter.value_or(""),
                                       engine::Value(npcType), engine::Value(trackAction)));
        return;
    }
    // Coming back from an outing or work is a chat to read; the others run through by themselves.
    const bool autoSkip = trackAction != NPCTrackAction::TravelAppear && trackAction != NPCTrackAction::WorkAppear;
    StartTitledChat(row->Title(), "ChatFile [{0}] Not Found", npcType, autoSkip);
}

void LocalServerService::LoadBgInfoChat() {
    if (player_->NpcAction().TypeStory() != GoOutType::None) {
        LoadGoOutStory();
        return;
    }
    const auto* chats = gameData_->Title2BgInfoChatDic().Find(player_->CurrentSection().value_or(""));
    if (!chats || chats->empty()) {
        LoggerChatError(engine::Format("Section [{0}] No BgInfoChat!", player_->CurrentSection().value_or("")));
        return;
    }
    player_->SetBgInfoIndex(NextPosition(player_->BgInfoIndex(), chats->size()));
    const BgInfoChatData& row = *(*chats)[static_cast<size_t>(player_->BgInfoIndex())];
    const Node* first = ChatStartOf(row.Title());
    if (!first) {
        // The advanced position goes out with the failure's save and push.
        LoggerChatError(engine::Format("ChatFile [{0}] Not Found!", row.Title().value_or("")));
        return;
    }
    PlaceCursorAt(*first);
    if (TimeUtility::Now() > player_->NpcAction().NextTimeCanChat()) UpdateCurrencyNum(CurrencyType::Favor, row.FavorNum());
    OpenChat(ENPCType::Lead, false);
}

void LocalServerService::LoadGoOutStory() {
    NPCActionMessage& lead = player_->NpcAction();
    const GoOutType kind = lead.TypeStory();
    if (kind == GoOutType::None) return;
    const std::string key = EnumName(engine::Value(kind));
    if (!lead.StoryIndexDic().ContainsKey(key)) lead.StoryIndexDic().Add(key, -1);
    const auto* stories = gameData_->GoOutStoryDic().Find(kind);
    if (!stories || stories->empty()) {
        LoggerChatError(engine::Format("No About [{0}] StoryChat", key));
        return;
    }
    const int32_t position = NextPosition(lead.StoryIndexDic().Get(key), stories->size());
    lead.StoryIndexDic().Set(key, position);
    const std::optional<std::string>& title = (*stories)[static_cast<size_t>(position)]->Title();
    const Node* first = ChatStartOf(title);
    if (!first) {
        // The story still waits: the next touch tries the following one.
        LoggerChatError(engine::Format("StoryChat [{0}] Not Found!", title.value_or("")));
        return;
    }
    lead.SetTypeStory(GoOutType::None);
    StartChat(*first, ENPCType::Lead, false);
}

void LocalServerService::LoadPetTouchPetChat() {
    TouchPetChatMessage& info = player_->TouchPetChatInfo();
    const auto& chatsBySection = gameData_->PetTouchPetChatDic();
    const auto startAt = [&](const SectionData& section, const PetTouchPetChatData& chat, int32_t index) {
        info.SetSectionID(section.SectionID());
        info.SetIndex(index);
        info.SetLoopCount(0);
        return chat.Title().value_or("");
    };

    std::string title;
    // A section id no section has any longer starts the cycle afresh, as the first pet chat did.
    const SectionData* recorded =
        info.SectionID() && !info.SectionID()->empty() ? gameData_->GetSectionByID(*info.SectionID()) : nullptr;
    if (!recorded) {
        const auto& all = gameData_->PetTouchPetChatDataList();
        const SectionData* unlocked = all.empty() ? nullptr : gameData_->GetSectionData(all.front()->UnlockSection().value_or(""));
        if (unlocked) title = startAt(*unlocked, *all.front(), 0);
    } else {
        const std::string recordedTitle = recorded->SectionTitle().value_or("");
        const auto* recordedChats = chatsBySection.Find(recordedTitle);
        if (recordedTitle == player_->CurrentSection() || info.LoopCount() < 1) {
            if (recordedChats) title = GetPetChat(*recordedChats);
        } else {
            // Told through once, and the story has moved on: the current section's first chat.
            const std::string current = player_->CurrentSection().value_or("");
            const auto* currentChats = chatsBySection.Find(current);
            const SectionData* currentSection = gameData_->GetSectionData(current);
            if (currentChats && !currentChats->empty() && currentSection) {
                title = startAt(*currentSection, *currentChats->front(), currentChats->front()->Index());
            } else if (recordedChats) {
                title = GetPetChat(*recordedChats);
            }
        }
    }
    // Nothing to tell: the cycle's changes stay in memory, nothing answers.
    if (title.empty()) return;
    StartTitledChat(title, "TouchPetChatData [{0}] Not Found!", ENPCType::Pet, false);
}

std::string LocalServerService::GetPetChat(const std::vector<const PetTouchPetChatData*>& chatList) {
    if (chatList.empty()) return "";
    // The cycle runs over every pet chat up to the list's last one, by position in the whole list.
    const int64_t length = int64_t{chatList.back()->Index()} + 1;
    if (length <= 0) return "";
    TouchPetChatMessage& info = player_->TouchPetChatInfo();
    const int32_t old = info.Index();
    info.SetIndex(static_cast<int32_t>(Wrapped(int64_t{old} + 1, length)));
    if (old >= 0 && info.Index() == 0) info.SetLoopCount(info.LoopCount() + 1);
    // A position the whole list lacks tells nothing; the cycle moves on from it next time.
    const auto& all = gameData_->PetTouchPetChatDataList();
    const auto position = static_cast<size_t>(info.Index());
    return position < all.size() ? all[position]->Title().value_or("") : "";
}

void LocalServerService::LoadLearnChat() {
    const engine::DateTime now = TimeUtility::Now();
    const engine::DateTime cooledDown = player_->NpcAction().NextTimeCanChat();
    if (now < cooledDown) {
        LoadCDTimeLearnChat();
        return;
    }
    BookMessage* book = LearningBook();
    if (!book) {
        LoggerChatError("Not Learning Any Book!");
        return;
    }
    const auto* levels = gameData_->BookLearnChatDic().Find(book->Name().value_or(""));
    if (!levels) {
        LoggerChatError(engine::Format("LearnChat [{0}] Not Found", book->Name().value_or("")));
        return;
    }
    const LearningChatData* level = nullptr;
    for (const LearningChatData* candidate : *levels) {
        if (candidate->NeedProficiency() >= book->Proficiency()) {
            level = candidate;
            break;
        }
    }
    // A proficiency past every level, or a level without chats, has nothing to tell.
    if (!level || !level->LevelChats() || level->LevelChats()->Count() == 0) return;
    const auto& chats = level->LevelChats()->Items();
    book->SetChatIndex(static_cast<int32_t>(Wrapped(book->ChatIndex(), static_cast<int64_t>(chats.size()))));
    const LearnLevelChat& chat = *chats[static_cast<size_t>(book->ChatIndex())];
    book->SetChatIndex(book->ChatIndex() + 1);
    const std::string title = chat.Title().value_or("");
    if (title.empty()) return;
    const Node* first = ChatStartOf(title);
    if (!first) {
        LoggerChatError(engine::Format("ChatFile [{0}] Not Found", title));
        return;
    }
    PlaceCursorAt(*first);
    // Each learning chat grants its favour once per book.
    auto& granted = book->FavorChatTitle();
    if (now > cooledDown && !granted.Contains(title)) {
        UpdateCurrencyNum(CurrencyType::Favor, chat.FavorNum());
        granted.Add(title);
    }
    OpenChat(ENPCType::Lead, false);
}

void LocalServerService::StartTitledChat(const std::optional<std::string>& title, std::string_view missingFile,
                                         ENPCType npc, bool autoSkip) {
    const Node* first = ChatStartOf(title);
    if (!first) {
        LoggerChatError(engine::Format(missingFile, title.value_or("")));
        return;
    }
    StartChat(*first, npc, autoSkip);
}

}  // namespace Vantor::Quillan
