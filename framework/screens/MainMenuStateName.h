/*
 * Gathers screen names as compile-time string constants, so that code using them shares one
 * spelling instead of repeating literals.
 */
#pragma once
// MainMenuStateName: the screen state names of the earlier screens, kept for the scenes and code
// that still use them.

#include <string_view>

namespace Vantor {

class MainMenuStateName {
public:
    // No object can be made; the constants are read through the class name.
    MainMenuStateName() = delete;

    // The text is shorter than the constant's name, so one cannot be derived from the other.
    static constexpr std::string_view MainMenuPanel = "MainMenu";
    static constexpr std::string_view LevelPanel = "LevelPanel";
    static constexpr std::string_view AvatarPanel = "AvatarPanel";
    static constexpr std::string_view RevivePanel = "RevivePanel";
    static constexpr std::string_view StatisticsPanel = "StatisticsPanel";
    static constexpr std::string_view InGamePanel = "InGamePanel";
    static constexpr std::string_view EmptyPanel = "EmptyPanel";
    static constexpr std::string_view SettingMessagebox = "SettingMessagebox";
    // The name has "MessageBox" but the text "Messagebox", as with the two Daily constants below.
    // String comparison is case-sensitive, so use the constant rather than retyping its name.
    static constexpr std::string_view MaskMessageBox = "MaskMessagebox";
    static constexpr std::string_view LevelBeginMessagebox = "LevelBeginMessagebox";
    static constexpr std::string_view ShopMessagebox = "ShopMessagebox";
    static constexpr std::string_view PreviewMessagebox = "PreviewMessagebox";
    static constexpr std::string_view GachaboxMessagebox = "GachaboxMessagebox";
    static constexpr std::string_view ExitMessagebox = "ExitMessagebox";
    static constexpr std::string_view AdsGachaboxMessagebox = "AdsGachaboxMessagebox";
    static constexpr std::string_view DailyRewardMessageBox = "DailyRewardMessagebox";
    static constexpr std::string_view DailyMissionMessageBox = "DailyMissionMessagebox";
    static constexpr std::string_view LadderRewardMessagebox = "LadderRewardMessagebox";
    static constexpr std::string_view LadderMessagebox = "LadderMessagebox";
};

}  // namespace Vantor
