#pragma once
// ScreenStates: the names of the screen states the screens push and pop, and the forms of the
// pushes and state callbacks that go to the current screen manager, when there is one.
//
//     ScreenStates::RegisterStateEvent(ScreenStates::Shop, this, &ShopViewModel::OnEnter, &ShopViewModel::OnExit);

#include <string_view>

#include "framework/screens/ScreenManagerEx.h"

namespace Vantor {

class ScreenStates {
public:
    ScreenStates() = delete;

    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view Clothespress = "Clothespress";
    static constexpr std::string_view Shop = "Shop";
    static constexpr std::string_view Active = "Active";
    static constexpr std::string_view Note = "Note";
    static constexpr std::string_view Collection = "Collection";
    static constexpr std::string_view SettingBoxMessage = "SettingBoxMessage";
    static constexpr std::string_view ChatBoxMessage = "ChatBoxMessage";
    static constexpr std::string_view ConfirmConsumeBoxMessage = "ConfirmConsumeBoxMessage";
    static constexpr std::string_view ConfirmChoiceBoxMessage = "ConfirmChoiceBoxMessage";
    static constexpr std::string_view ConsumeAndRewardBoxMessage = "ConsumeAndRewardBoxMessage";
    static constexpr std::string_view RewardBoxMessage = "RewardBoxMessage";
    static constexpr std::string_view DailyBoxMessage = "DailyBoxMessage";
    static constexpr std::string_view WelfareBoxMessage = "WelfareBoxMessage";
    static constexpr std::string_view PlayerSettingBoxMessage = "PlayerSettingBoxMessage";
    static constexpr std::string_view ShowBoxMessage = "ShowBoxMessage";
    static constexpr std::string_view ShowCollectBoxMessage = "ShowCollectBoxMessage";
    static constexpr std::string_view AdRewardShowBoxMessage = "AdRewardShowBoxMessage";
    static constexpr std::string_view ToastBoxMessage = "ToastBoxMessage";
    static constexpr std::string_view CustomChatBoxMessage = "CustomChatBoxMessage";
    static constexpr std::string_view OptionChatBoxMessage = "OptionChatBoxMessage";

    // With no screen manager nothing is pushed: an error names the state, and the result is false.
    static bool PushState(std::string_view stateName);

    template <class T>
    static void RegisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)()) {
        if (ScreenManagerEx* manager = ScreenManagerEx::Instance()) manager->RegisterStateEvent(stateName, owner, enter, exit);
    }
    template <class T>
    static void UnregisterStateEvent(std::string_view stateName, T* owner, void (T::*enter)(), void (T::*exit)()) {
        if (ScreenManagerEx* manager = ScreenManagerEx::Instance()) manager->UnregisterStateEvent(stateName, owner, enter, exit);
    }
};

}  // namespace Vantor
