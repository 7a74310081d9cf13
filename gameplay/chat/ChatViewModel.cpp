/*
 * Runs a conversation as a loop of save, reply and display. A tap or the automatic advance lowers
 * gameStop_; the next OnFrame raises it again and sends currentNode_ to the server service. The
 * reply event leads through CheckNextNode to OnCurrentNodeUpdate, which reads the cursor from the
 * player copy and shows a line or a set of buttons. The typewriter and the automatic advance are
 * routines held by handles, and each is stopped before a new one of its kind starts. Lines and
 * button labels pass through ChangeChatContent, which can also fire an animation on curNPC_.
 */
#include "gameplay/chat/ChatViewModel.h"

#include "data/common/ActiveState.h"
#include "data/common/Config.h"
#include "data/story/AllGameData.h"
#include "data/tables/GameDataSet.h"
#include "engine/core/TypeBuilder.h"
#include "engine/text/Utf8.h"
#include "framework/binding/BindUtility.h"
#include "framework/binding/RelayCommand.h"
#include "framework/log/EngineLogger.h"
#include "framework/screens/ScreenManagerEx.h"
#include "framework/screens/ScreenStates.h"
#include "gameplay/companion/NPC.h"
#include "gameplay/companion/NPCController.h"
#include "gameplay/companion/PlayerCharacter.h"
#include "screens/settings/SettingViewModel.h"
#include "services/client/ClientService.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatViewModel)

Vantor::SceneInstance<ChatViewModel> ChatViewModel::instance_;

namespace {

constexpr Vantor::EngineLogger logger{"Vantor.Quillan.ChatViewModel"};

constexpr std::string_view kFullWidthExclamation = "\xEF\xBC\x81";  // U+FF01
constexpr std::string_view kFullStop = "。";

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty, since an empty one matches at
// every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The piece of text before the first separator, or all of it.
std::string_view PieceBefore(std::string_view text, std::string_view separator) {
    // Without a separator find gives npos, and substr cuts that count down to the text's length.
    return text.substr(0, text.find(separator));
}

// The trigger of the animation row with that name; none when there is no such row.
const std::string* AnimationTrigger(std::string_view name) {
    const auto* row = GameDataSet::Instance().AnimationDic().Find(std::string(name));
    if (!row || !*row || !(*row)->TriggerName()) return nullptr;
    return &*(*row)->TriggerName();
}

// The player copy; an empty record before the copy is made.
const PlayerMessage& Player() {
    // Static, so the reference handed out stays valid after the call.
    static const PlayerMessage empty;
    const PlayerMessage* copy = PlayerCharacter::Instance().PlayerMsg();
    return copy ? *copy : empty;
}

// The graph owns its nodes for its whole life, so a request may carry one without a copy.
std::shared_ptr<Node> Unowned(const Node* node) {
    // The aliasing constructor over an empty shared_ptr gives a pointer with no control block, so
    // dropping the last copy deletes nothing. The const_cast only fits the node to the non-const
    // type of the request.
    return node ? std::shared_ptr<Node>(std::shared_ptr<void>(), const_cast<Node*>(node)) : nullptr;
}

NPCController* Controller() { return NPCController::Instance(); }

float PerWordDelay() {
    // Without a settings instance the delay is 0.
    const SettingViewModel* settings = SettingViewModel::Instance();
    return settings ? settings->PerWordDelay() : 0.0f;
}

float AutoSkipDelay() {
    const SettingViewModel* settings = SettingViewModel::Instance();
    return settings ? settings->AutoSkipDelay() : 0.0f;
}

}  // namespace

ChatViewModel::ChatViewModel()
    : closeCommand_(std::make_unique<Vantor::RelayCommand>([this] { ChatContinue(); })),
      skipCommand_(std::make_unique<Vantor::RelayCommand>([this] { EndChat(); })) {}

ChatViewModel::~ChatViewModel() = default;

// The names here must match those passed to SetProperty and NotifyPropertyChanged, or a change
// would be announced under a name no binding knows.
void ChatViewModel::Describe(engine::TypeBuilder<ChatViewModel>& t) {
    t.Property("Content", &ChatViewModel::Content);
    t.Field("ChooseBtnList", &ChatViewModel::chooseBtnList_);
    t.Property("IsShowButton", &ChatViewModel::IsShowButton, &ChatViewModel::SetIsShowButton);
    t.Property("ShowSkipBtn", &ChatViewModel::ShowSkipBtn, &ChatViewModel::SetShowSkipBtn);
    t.Property("DialogType", &ChatViewModel::DialogType, &ChatViewModel::SetDialogType);
    t.Property("CloseCommand", &ChatViewModel::CloseCommand);
    t.Property("SkipCommand", &ChatViewModel::SkipCommand);
}

void ChatViewModel::OnCreated() { instance_.Set(this); }

void ChatViewModel::OnStarted() {
    // Set before the reply handlers are subscribed, because OnCurrentNodeUpdate uses story_
    // without a null check.
    story_ = &AllGameData::Instance();
    if (ScreenManagerEx* manager = Screens()) {
        manager->RegisterStateEvent(ScreenStates::ChatBoxMessage, this, &ChatViewModel::OnEnterChat,
                                           &ChatViewModel::OnExitChat);
    }
    ClientService& hub = ClientService::Instance();
    replySaveCurrentNode_ = hub.ReplySaveCurrentNodeEvent().SubscribeScoped([this](Result result) { CheckNextNode(result); });
    replyStartNewSection_ = hub.ReplyStartNewSectionEvent().SubscribeScoped(
        [this](EChatLoadResult result, ENPCType npc) { StartNewSectionEvent(result, npc); });
    replyStartChat_ = hub.ReplyStartChatEvent().SubscribeScoped([this](ENPCType npc, bool autoSkip) { StartChatEvent(npc, autoSkip); });
    replyLoadChatError_ =
        hub.ReplyLoadChatErrorEvent().SubscribeScoped([this](const std::string& message) { LoadChatErrorEvent(message); });
    replySetPlayerInfo_ = hub.ReplySetPlayerInfoEvent().SubscribeScoped([this] { SetPlayerInfo(); });
    replySectionChatBGM_ =
        hub.ReplySectionChatBGMEvent().SubscribeScoped([this](const std::string& bgm) { SectionChatBGMEvent(bgm); });
    Vantor::BindUtility::AddSource(this, BindingName);
}

void ChatViewModel::OnDisabled() { instance_.Clear(this); }

void ChatViewModel::OnDestroyed() {
    // Asks the kept reference instead of Screens(), so clean-up does not look up a manager on
    // which these handlers were never registered.
    if (ScreenManagerEx* manager = screenManager_.Get()) {
        manager->UnregisterStateEvent(ScreenStates::ChatBoxMessage, this, &ChatViewModel::OnEnterChat, &ChatViewModel::OnExitChat);
    }
    // The handlers capture this, so the subscriptions are dropped before the object goes.
    replySaveCurrentNode_ = {};
    replyStartNewSection_ = {};
    replyStartChat_ = {};
    replyLoadChatError_ = {};
    replySetPlayerInfo_ = {};
    replySectionChatBGM_ = {};
    Vantor::BindUtility::RemoveSource(this);
}

void ChatViewModel::OnFrame() {
    retiredButtons_.clear();
    // The controller's chatting flag holds only while the chat box is the top screen state. When
    // another state lies on top, or there is no manager, it is lowered here without waiting for
    // OnExitChat.
    if (NPCController* controller = Controller(); controller && controller->IsChatting()) {
        const ScreenManagerEx* manager = Screens();
        if (!manager || manager->GetPeekStateName() != ScreenStates::ChatBoxMessage) controller->SetIsChatting(false);
    }
    // Several taps before this frame collapse into one save. A tap during a choice also lowers
    // gameStop_, but isChoice_ holds the save back until a button is pressed.
    if (!isChoice_ && !gameStop_) {
        gameStop_ = true;
        ToNextNode();
    }
}

void ChatViewModel::EnterChatViewModel(ENPCType npc, bool autoSkip) {
    autoSkip_ = autoSkip;
    isAutoSkip_ = autoSkip;
    if (npc == ENPCType::Pet || npc == ENPCType::Lead) {
        const NPCController* controller = Controller();
        NPC* speaker = !controller ? nullptr : npc == ENPCType::Pet ? controller->PetNPC() : controller->LeadNPC();
        // For Pet or Lead without a controller the speaker becomes null, and lines are then shown
        // without a speaking animation.
        curNPC_ = speaker;
    }
    // Pushed last, so the speaker and the flags are in place when OnEnterChat runs.
    if (ScreenManagerEx* manager = Screens()) manager->PushState(ScreenStates::ChatBoxMessage);
}

void ChatViewModel::ExitChatViewModel() {
    if (ScreenManagerEx* manager = Screens()) manager->PopState();
}

ScreenManagerEx* ChatViewModel::Screens() {
    if (!screenManager_) screenManager_ = ScreenManagerEx::Instance();
    return screenManager_.Get();
}

void ChatViewModel::Init(ChatContentType type, std::string_view /*indexName*/) {
    // The outing dialog builds its own buttons.
    if (type == ChatContentType::GoOut) return;
    SetIsShowButton(false);
    SetDialogType(0);
    OnCurrentNodeUpdate();
}

void ChatViewModel::OnEnterChat() {
    if (NPCController* controller = Controller()) controller->SetIsChatting(true);
    // None is what lets EndChat pop the screen state; an outing chosen later in the chat prevents
    // it.
    curGoOutType_ = GoOutType::None;
}

void ChatViewModel::OnExitChat() {
    curChatContentType_ = ChatContentType::Section;
    curGoOutContentState_ = GoOutContentState::None;
    // The handlers run after the resets, so a content type set by one of them is not overwritten.
    // The chatting flag is lowered only after they return.
    if (!onChatEnd_.IsEmpty()) onChatEnd_.Raise();
    if (NPCController* controller = Controller()) controller->SetIsChatting(false);
}

void ChatViewModel::ChatContinue() {
    // A pending advance must not follow the tap with a second one. If the tap completes a line,
    // SkipShowWords starts a fresh wait.
    StopAutoSkip();
    if (isAutoWord_) {
        SkipShowWords();
        return;
    }
    // Only lowers the flag; OnFrame does the sending. In the outing dialog a tap does not move the
    // story on.
    if (curChatContentType_ != ChatContentType::GoOut) gameStop_ = false;
}

void ChatViewModel::ToNextNode() { SaveNode(currentNode_); }

void ChatViewModel::SaveNode(const Node* node) {
    const std::shared_ptr<IServerService>& server = ClientService::Instance().ServerService();
    // Nothing is sent and no reply will follow; as gameStop_ is already raised, the box does not
    // retry each frame but waits for another tap.
    if (!server) {
        logger.Error("No server service for SaveCurrentNode");
        return;
    }
    server->SaveCurrentNode(Unowned(node));
}

void ChatViewModel::CheckNextNode(Result result) {
    if (result == Result::Fail) {
        EndChat();
        return;
    }
    if (const NPCController* controller = Controller(); controller && controller->IsLoading()) {
        RunRoutine(CurrentNodeUpdateEnum());
        return;
    }
    OnCurrentNodeUpdate();
}

engine::Routine ChatViewModel::CurrentNodeUpdateEnum() {
    // The controller is fetched anew at each check, so one that disappears during the wait ends
    // it. The cursor is read only afterwards, in its state at that time.
    co_await engine::Until([] {
        const NPCController* controller = Controller();
        return !controller || !controller->IsLoading();
    });
    OnCurrentNodeUpdate();
}

void ChatViewModel::OnCurrentNodeUpdate() {
    ClearButtons();
    const PlayerMessage& player = Player();
    const int32_t current = player.CurrentNode();
    const int32_t next = player.NextNode();
    // Zero empties the button list but leaves the shown line, currentNode_ and the open box as
    // they are.
    if (next == 0) return;
    // For a line this is only a step: with CurrentNode 11 and NextNode 12, currentNode_ is 11
    // here, DisplayNode makes it 12, and the next tap saves 12. For a choice it stays on the
    // parent, and the pressed button saves its own child node.
    currentNode_ = story_->GetNodeById(current);
    if (next == Config::ChoiceNode) {
        // Raised before the check; on the failure path EndChat lowers it again.
        isChoice_ = true;
        std::optional<std::vector<const Node*>> children = story_->GetChildList(current);
        if (!currentNode_ || !children || children->empty()) {
            EndOnMissingNode("A choice after node {0}, which the story does not hold or which has no children", current);
            return;
        }
        choiceNodeList_ = std::move(*children);
        UpdateButton();
        return;
    }
    const Node* node = story_->GetNodeById(next);
    if (!node) {
        EndOnMissingNode("The next node {0} is not in the story", next);
        return;
    }
    DisplayNode(*node);
}

void ChatViewModel::EndOnMissingNode(std::string_view what, int32_t guid) {
    logger.Error(what, guid);
    EndChat();
}

void ChatViewModel::DisplayNode(const Node& node) {
    currentNode_ = &node;
    // Keeps the raw text, not the substituted one, because SkipShowWords substitutes from it
    // again. A node without text counts as an empty line.
    curWords_ = node.text().value_or("");
    AutoShowNewWord(curWords_);
    if (!curNPC_) return;
    FireSpeakTrigger(node);
}

// Needs a speaker: the pointer is used unchecked, and DisplayNode returns before this call when
// there is none.
void ChatViewModel::FireSpeakTrigger(const Node& node) {
    NPC* speaker = curNPC_.Get();
    // While the player is Learning one fixed trigger is used and the node's own animation is
    // ignored.
    if (Player().IsBusying() == ActiveState::Learning) {
        speaker->AnimatorListSetTrigger("Speak_PuTong_KanShu");
        return;
    }
    const std::optional<std::string>& animation = node.Animation();
    const std::string* trigger = animation && !animation->empty() ? AnimationTrigger(*animation) : nullptr;
    // The general trigger covers a node without an animation, an empty name and a name with no
    // usable row in the table.
    speaker->AnimatorListSetTrigger(trigger ? std::string_view(*trigger) : std::string_view("Speak_PuTong"));
}

void ChatViewModel::UpdateButton() {
    ClearButtons();
    SetIsShowButton(true);
    for (const Node* node : choiceNodeList_) {
        // Building the label runs the substitution, so an inline animation in a choice text fires
        // now, not when the button is pressed.
        chooseBtnList_.Add(std::make_shared<ChooseItemModel>(ChangeChatContent(node->text().value_or("")), [this, node] {
            isChoice_ = false;
            // The button's save is the advance: a tap on the box while the buttons were up must
            // not send the line's save after it.
            gameStop_ = true;
            SetIsShowButton(false);
            // This button's own command is running. ClearButtons moves the button to
            // retiredButtons_, which keeps the captured node readable for the save below.
            ClearButtons();
            // Sent last, so a reply that arrived during the call would find the old buttons gone
            // and would not have its new ones cleared.
            SaveNode(node);
        }));
    }
    if (autoSkip_) AutoSkip();
}

void ChatViewModel::ClearButtons() {
    // Appended, not assigned: the list can be cleared more than once before OnFrame releases the
    // buttons, and earlier ones must survive until then.
    retiredButtons_.insert(retiredButtons_.end(), chooseBtnList_.begin(), chooseBtnList_.end());
    chooseBtnList_.Clear();
}

void ChatViewModel::EndChat() {
    SetShowSkipBtn(false);
    isChoice_ = false;
    SetIsShowButton(false);
    ClearButtons();
    // Stopped before the box is left, so no waiting advance can press a command afterwards.
    StopAllSkipTast();
    if (NPC* speaker = curNPC_.Get(); speaker && speaker->CurActionState() == NPCActionState::Activing) {
        speaker->AnimatorListSetTrigger("ReturnIdle");
    }
    if (curGoOutType_ == GoOutType::None) ExitChatViewModel();
}

void ChatViewModel::StartChatEvent(ENPCType npc, bool autoSkip) { EnterChatViewModel(npc, autoSkip); }

void ChatViewModel::LoadChatErrorEvent(const std::string& message) {
    EnterChatViewModel(ENPCType::Lead, false);
    SetIsShowButton(false);
    // This starts typing the cursor's line, so the typewriter must be stopped before the message
    // is written, or its next character would be added to the message. Stopping also lowers
    // isAutoWord_, so the next tap advances.
    OnCurrentNodeUpdate();
    StopAllSkipTast();
    SetProperty(content_, message, "Content");
}

// The new sections, the player's set-up and the section music come with the chat box's outings.
void ChatViewModel::StartNewSectionEvent(EChatLoadResult /*result*/, ENPCType /*npc*/) {}

void ChatViewModel::SetPlayerInfo() {}

void ChatViewModel::SectionChatBGMEvent(const std::string& /*bgmName*/) {}

// Typing.

void ChatViewModel::AutoShowNewWord(std::string_view text) {
    StopTyping();
    // The routine outlives this call, so it gets its own copy of the text instead of the caller's
    // view.
    typewriter_ = RunRoutine(AutoShowWord(std::string(text)));
}

void ChatViewModel::SetCurWords(std::string words) {
    curWords_ = std::move(words);
    AutoShowNewWord(curWords_);
}

engine::Routine ChatViewModel::AutoShowWord(std::string text) {
    isAutoWord_ = true;
    // The view taken below points into target_, so target_ must not change while a line is being
    // typed. AutoShowNewWord keeps to this by stopping the old routine first.
    target_ = ChangeChatContent(text);
    // Step by character, so half a character is never shown, but wait per UTF-16 unit: two
    // delays for a character outside the basic plane.
    std::string_view rest = target_;
    bool first = true;
    while (!rest.empty()) {
        const std::string_view before = rest;
        const char32_t character = engine::Utf8::TakeFirst(rest);
        const int units = character >= 0x10000 ? 2 : 1;
        // The previous line stays visible until the first character replaces it; an empty text
        // never gets here and leaves it standing. Reserving the full length spares the later
        // appends a reallocation.
        if (first) {
            content_.assign(kIndent);
            content_.reserve(kIndent.size() + target_.size());
            first = false;
        }
        // TakeFirst has shortened rest, so the difference in length is the character's byte count:
        // for "你好" rest goes from 6 bytes to 3, and the first 3 are appended.
        content_.append(before.substr(0, before.size() - rest.size()));
        NotifyPropertyChanged("Content");
        // The setting is read for each character, so a change takes effect within the line. A
        // delay also follows the last character, and a tap during it still counts as completing
        // the line.
        co_await engine::GameDelay(static_cast<double>(PerWordDelay()) * units);
    }
    isAutoWord_ = false;
    typewriter_ = {};
    if (autoSkip_) AutoSkip();
}

void ChatViewModel::SkipShowWords() {
    // Stopped first, or the typewriter would go on appending to the completed line.
    StopTyping();
    std::string line(kIndent);
    line += ChangeChatContent(curWords_);
    SetProperty(content_, std::move(line), "Content");
    isAutoWord_ = false;
    if (autoSkip_) AutoSkip();
}

std::string ChatViewModel::ChangeChatContent(std::string_view text) {
    std::string result(text);
    if (Contains(result, "<") && Contains(result, ">")) {
        const PlayerMessage& player = Player();
        // A missing name leaves nothing in the tag's place.
        ReplaceAll(result, "<姓>", player.FirstName().value_or(""));
        ReplaceAll(result, "<名>", player.LastName().value_or(""));
    }
    if (NPC* speaker = curNPC_.Get(); speaker && Contains(result, "#") && Contains(result, "==")) {
        // Takes "Hi！#animation==wave==1#Bye" as follows: hash is 5, command becomes
        // "animation==wave==1", and the text is cut to "Hi！", so whatever follows the second # is
        // lost too. The separator is at 9, the name is "wave", and that row's trigger fires. The
        // command is copied because the cut changes the string it is taken from.
        const size_t hash = result.find('#');
        const std::string command(PieceBefore(std::string_view(result).substr(hash + 1), "#"));
        result.resize(hash);
        const size_t separator = command.find("==");
        // Any other command is cut from the text without effect.
        if (separator != std::string::npos && std::string_view(command).substr(0, separator) == "animation") {
            const std::string_view name = PieceBefore(std::string_view(command).substr(separator + 2), "==");
            if (const std::string* trigger = AnimationTrigger(name)) speaker->AnimatorListSetTrigger(*trigger);
        }
    }
    // Comes after the cut, so the mark before an inline command counts as the closing one: "Hi！"
    // ends as "Hi。". Only the last mark changes, so "！！" becomes "！。".
    if (result.ends_with(kFullWidthExclamation)) {
        result.resize(result.size() - kFullWidthExclamation.size());
        result += kFullStop;
    }
    return result;
}

void ChatViewModel::AutoSkip() {
    // Keeps at most one wait running: a new one replaces the old and counts from the start.
    StopAutoSkip();
    if (curChatContentType_ == ChatContentType::GoOut) return;
    autoSkipRoutine_ = RunRoutine(AutoSkipDelayEnum());
}

engine::Routine ChatViewModel::AutoSkipDelayEnum() {
    co_await engine::RealDelay(AutoSkipDelay());
    // Cleared before the command runs, because ChatContinue calls StopAutoSkip, which would
    // otherwise stop the very routine that is executing it.
    autoSkipRoutine_ = {};
    // Chosen after the wait, so buttons that appeared meanwhile are pressed instead of the box. A
    // button may have no command, hence the check below.
    Vantor::ICommand* command = chooseBtnList_.Count() == 0 ? closeCommand_.get() : chooseBtnList_.Get(0)->BtnCommand();
    if (command) command->Execute();
}

void ChatViewModel::StopAllSkipTast() {
    StopTyping();
    StopAutoSkip();
}

void ChatViewModel::StopTyping() {
    if (typewriter_.IsValid()) StopRoutine(typewriter_);
    typewriter_ = {};
    // A line whose typing was stopped is not being typed: the next tap advances.
    isAutoWord_ = false;
}

void ChatViewModel::StopAutoSkip() {
    if (autoSkipRoutine_.IsValid()) StopRoutine(autoSkipRoutine_);
    autoSkipRoutine_ = {};
}

}  // namespace Vantor::Quillan
