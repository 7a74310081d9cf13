#pragma once
// ChatViewModel: the chat box, in which every conversation of the game is read. It never decides
// what comes next: the rules keep the story cursor in the player document, and the box sends the
// node it has shown (SaveCurrentNode) and answers the save-node reply by showing what the cursor
// points to now: a line, typed out on game time with the player's names put in, the choice
// buttons, or nothing; a Fail reply closes it.
//
//     ChatViewModel::Instance()->EnterChatViewModel(ENPCType::Lead, /*autoSkip=*/false);
//     chat->OnChatEnd().Subscribe([] { ... });      // once the box's screen state is left
//
// A tap (CloseCommand) completes a line still being typed, else lets the next frame send the
// save; so one tap sends at most one save. With autoSkip the box advances by itself
// SettingViewModel::AutoSkipDelay seconds of real time after a line completes, pressing the first
// button when there are buttons.
//
// The box is the binding source "ChatViewModel" from its first frame; Instance is the one
// created last, else the first in the loaded scenes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/common/ChatContentType.h"
#include "data/common/EChatLoadResult.h"
#include "data/common/ENPCType.h"
#include "data/common/GoOutType.h"
#include "data/common/Result.h"
#include "data/story/Node.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "framework/binding/BindableComponent.h"
#include "framework/binding/ICommand.h"
#include "framework/binding/ObservableList.h"
#include "framework/screens/ScreenManagerEx.h"
#include "framework/utility/SceneInstance.h"
#include "gameplay/chat/ChooseItemModel.h"
#include "gameplay/chat/GoOutContentState.h"

namespace Vantor::Quillan {

class AllGameData;
class NPC;

class ChatViewModel : public Vantor::BindableComponent {
    ENGINE_OBJECT(ChatViewModel, Vantor::BindableComponent)
public:
    static constexpr const char* BindingName = "ChatViewModel";
    // Every shown line begins with it: two transparent full-width characters, the first line's indent.
    static constexpr std::string_view kIndent = "<color=#FFFFFF00>缩进</color>";

    using ButtonList = Vantor::ObservableList<std::shared_ptr<ChooseItemModel>>;

    ChatViewModel();
    ~ChatViewModel() override;

    static ChatViewModel* Instance() { return instance_.Get(); }

    // Bound properties.
    const std::string& Content() const { return content_; }
    ButtonList& ChooseBtnList() { return chooseBtnList_; }
    const ButtonList& ChooseBtnList() const { return chooseBtnList_; }
    bool IsShowButton() const { return isShowButton_; }
    void SetIsShowButton(bool show) { SetProperty(isShowButton_, show, "IsShowButton"); }
    bool ShowSkipBtn() const { return showSkipBtn_; }
    void SetShowSkipBtn(bool show) { SetProperty(showSkipBtn_, show, "ShowSkipBtn"); }
    // Always 0, the dialog display.
    int32_t DialogType() const { return dialogType_; }
    void SetDialogType(int32_t type) { SetProperty(dialogType_, type, "DialogType"); }
    // A tap on the box: ChatContinue. The skip button: EndChat.
    Vantor::ICommand* CloseCommand() const { return closeCommand_.get(); }
    Vantor::ICommand* SkipCommand() const { return skipCommand_.get(); }

    // Opens the box: the pet or the lead becomes the speaking companion (None and Both keep the
    // one before), the automatic advance as asked, then the screen state "ChatBoxMessage" is pushed.
    void EnterChatViewModel(ENPCType npc, bool autoSkip);
    // Pops the top screen state.
    void ExitChatViewModel();
    // GoOut is the outing dialog's; any other type hides the buttons and shows the cursor at once.
    void Init(ChatContentType type, std::string_view indexName);

    // Run each time the screen state "ChatBoxMessage" is left: the handlers present then, once
    // each, in the order added; one added meanwhile waits for the next time, one removed meanwhile
    // is not called.
    engine::Event<>& OnChatEnd() { return onChatEnd_; }

    // A tap: completes a line being typed, else lets the next frame send the save.
    void ChatContinue();
    // Ends the chat (also the skip button): buttons gone, typing and advance stopped, the speaking
    // companion back to idle, and the screen state popped unless an outing was chosen.
    void EndChat();
    // The answer to a save: Fail ends the chat; Success shows the cursor, once the companion
    // controller has finished loading.
    void CheckNextNode(Result result);
    // Shows what the cursor points to: nothing for NextNode 0, the choices for 1, else that node.
    // A node the story graph does not hold ends the chat, as a Fail would.
    void OnCurrentNodeUpdate();
    // Shows a node's line and plays the speaking animation.
    void DisplayNode(const Node& node);

    // Typing. Each starts the typewriter on the text anew (its first character at once);
    // SetCurWords and RefreshDialog store the text as the line first.
    void AutoShowNewWord(std::string_view text);
    const std::string& CurWords() const { return curWords_; }
    void SetCurWords(std::string words);
    void RefreshDialog(std::string words) { SetCurWords(std::move(words)); }
    // Completes the line at once (the substitution runs again).
    void SkipShowWords();
    // The player's names put in, an inline animation fired (and cut off), a closing U+FF01 made "。".
    std::string ChangeChatContent(std::string_view text);
    // (Re)starts the automatic advance.
    void AutoSkip();
    // Stops the typewriter and the automatic advance.
    void StopAllSkipTast();

    // Replies of the rules.
    void StartChatEvent(ENPCType npc, bool autoSkip);
    void LoadChatErrorEvent(const std::string& message);
    void StartNewSectionEvent(EChatLoadResult result, ENPCType npc);
    void SetPlayerInfo();
    void SectionChatBGMEvent(const std::string& bgmName);

    // State, for the screens that work with the box.
    const Node* CurrentNode() const { return currentNode_; }
    bool GameStop() const { return gameStop_; }
    bool IsChoice() const { return isChoice_; }
    bool IsAutoWord() const { return isAutoWord_; }
    bool IsAutoSkipOn() const { return autoSkip_; }
    bool IsAutoSkip() const { return isAutoSkip_; }
    NPC* CurNPC() const { return curNPC_.Get(); }
    ChatContentType CurChatContentType() const { return curChatContentType_; }
    void SetCurChatContentType(ChatContentType type) { curChatContentType_ = type; }
    GoOutContentState CurGoOutContentState() const { return curGoOutContentState_; }
    GoOutType CurGoOutType() const { return curGoOutType_; }
    void SetCurGoOutType(GoOutType type) { curGoOutType_ = type; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<ChatViewModel>& t);

    void OnEnterChat();
    void OnExitChat();
    // The scene's screen manager, kept once found.
    Vantor::ScreenManagerEx* Screens();
    void ToNextNode();
    void UpdateButton();
    // Sends SaveCurrentNode; a null node too, which the rules refuse.
    void SaveNode(const Node* node);
    void ClearButtons();
    // Ends the chat for a cursor naming a node the story graph cannot give.
    void EndOnMissingNode(std::string_view what, int32_t guid);
    void FireSpeakTrigger(const Node& node);

    engine::Routine AutoShowWord(std::string text);
    engine::Routine AutoSkipDelayEnum();
    engine::Routine CurrentNodeUpdateEnum();
    void StopTyping();
    void StopAutoSkip();

    static Vantor::SceneInstance<ChatViewModel> instance_;

    std::string content_;
    ButtonList chooseBtnList_;
    // Buttons taken off the list, kept to the next frame: the command that clears the list may be
    // one of theirs.
    std::vector<std::shared_ptr<ChooseItemModel>> retiredButtons_;
    bool isShowButton_ = false;
    bool showSkipBtn_ = false;
    int32_t dialogType_ = 0;
    const std::unique_ptr<Vantor::ICommand> closeCommand_;
    const std::unique_ptr<Vantor::ICommand> skipCommand_;

    AllGameData* story_ = nullptr;
    engine::Ref<Vantor::ScreenManagerEx> screenManager_;
    const Node* currentNode_ = nullptr;
    bool gameStop_ = true;
    bool isChoice_ = false;
    std::vector<const Node*> choiceNodeList_;
    engine::Ref<NPC> curNPC_;
    engine::Event<> onChatEnd_;
    ChatContentType curChatContentType_ = ChatContentType::None;
    GoOutContentState curGoOutContentState_ = GoOutContentState::None;
    GoOutType curGoOutType_ = GoOutType::None;
    std::string sectionBGM_;
    bool autoSkip_ = false;
    bool isAutoSkip_ = false;

    std::string curWords_;
    bool isAutoWord_ = false;
    // The substituted line the typewriter types; kept so its buffer is reused line after line.
    std::string target_;
    engine::RoutineHandle typewriter_;
    engine::RoutineHandle autoSkipRoutine_;

    engine::ScopedSubscription replySaveCurrentNode_;
    engine::ScopedSubscription replyStartNewSection_;
    engine::ScopedSubscription replyStartChat_;
    engine::ScopedSubscription replyLoadChatError_;
    engine::ScopedSubscription replySetPlayerInfo_;
    engine::ScopedSubscription replySectionChatBGM_;
};

}  // namespace Vantor::Quillan
