#pragma once
// Config: the game's constants, read by the rules, the screens and the content checker. It has no
// instances. The names are the game's own, misspellings included; DayTime and NightTime count only
// by their hour, minute and second.

#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vantor::Quillan {

class Config {
public:
    Config() = delete;

    static constexpr int32_t UnitLevelAmount = 10;
    static constexpr int32_t DailyAdsGachaboxAmount = 2;
    static constexpr int32_t DailyAdsGacahboxPayment = 15;
    static constexpr int32_t MaxDailyRewardDays = 7;
    static constexpr int32_t PlayerHPAmount = 3;
    static constexpr int32_t MaxPlayerLevel = 3;
    static constexpr const char* Gold = "Gold";
    static constexpr const char* Diamond = "Diamond";
    // Player.NextNode when the current node's children are offered as choices.
    static constexpr int32_t ChoiceNode = 1;
    // The invisible indent the chat box puts before a line.
    static constexpr const char* Retrach = "<color=#FFFFFF00>缩进</color>";
    static constexpr int32_t WorkId = 0;
    static constexpr int32_t DaysCountInOneCalenbar = 35;
    static constexpr float TouchBgInfoRatio = 0.7f;
    // The favour cool-down.
    static constexpr engine::TimeSpan FavoCDTime{15 * engine::TimeSpan::TicksPerMinute};
    static constexpr int32_t LearnADReduceCount = 3;
    static constexpr int32_t TravelADReduceCount = 4;
    static constexpr int32_t WorkADReduceCount = 5;
    static constexpr float GetGiftRatio = 0.4f;
    static constexpr int32_t WelfareDialyTimes = 99;
    // Hours.
    static constexpr float WelfareCDTime = 8.0f;
    static constexpr int32_t WelfareCDReduceCount = 5;
    // When the home screen turns to day and to night.
    static const engine::DateTime DayTime;
    static const engine::DateTime NightTime;
    // The story sections that unlock play, work, outings and learning once reached.
    static constexpr const char* UnlockPlay = "第五章_如何抉择";
    static constexpr const char* UnlockWork = "第二章_洛川之主";
    static constexpr const char* UnlockTravel = "第一章_少时苦难";
    static constexpr const char* UnlockLearn = "第一章_曾是水蛇";
    // Animator triggers and parameters, and animation names, of the companion screens.
    static constexpr const char* StartLearn = "StartLearn";
    static constexpr const char* ReturnIdle = "ReturnIdle";
    static constexpr const char* SectionIndex = "SectionIndex";
    static constexpr const char* NormalSpeak = "Speak_PuTong";
    static constexpr const char* LearningSpeak = "Speak_PuTong_KanShu";
    static constexpr const char* InitAnim = "InitAnim";
};

}  // namespace Vantor::Quillan
