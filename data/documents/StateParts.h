#pragma once
// The fourteen dictionaries of the state record, declared once for its two forms: StateMessageEx
// in the server document (plain dictionaries) and StateMessage on the client (observable ones);
// Map names the dictionary template. The list order is the wire order and the JSON order of
// "State.json"; OptionChatInfos travels (always empty: nothing adds to it) but is not saved.
// Integer keys are level, chapter and mission ids; text keys compare by ordinal equality; every
// dictionary keeps insertion order.

#include <cstdint>
#include <memory>
#include <string>

#include "data/documents/AdvertisementItemState.h"
#include "data/documents/BookMessage.h"
#include "data/documents/ClothingMessage.h"
#include "data/documents/GiftMessage.h"
#include "data/documents/LevelChapterState.h"
#include "data/documents/LevelMissionMessage.h"
#include "data/documents/LevelState.h"
#include "data/documents/MissionMessage.h"
#include "data/documents/NoteMessage.h"
#include "data/documents/OptionChatMessage.h"
#include "data/documents/SearchMessage.h"
#include "data/documents/TravelMessage.h"

#define QUILLAN_STATE_PARTS(X, Map)                                                                                  \
    X(Dictionary, LevelChapterStates, 0, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::LevelChapterState>>)      \
    X(Dictionary, LevelStates, 1, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::LevelState>>)                    \
    X(Dictionary, AvatarMissions, 2, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::MissionMessage>>)             \
    X(Dictionary, AdItemStates, 3, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::AdvertisementItemState>>)   \
    X(Dictionary, DailyMissions, 4, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::MissionMessage>>)              \
    X(Dictionary, AchievementMissions, 5, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::LevelMissionMessage>>)   \
    X(Dictionary, PlayerLevelMissions, 6, Json, Map<int32_t, std::shared_ptr<::Vantor::Quillan::MissionMessage>>)        \
    X(Dictionary, Clothings, 7, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::ClothingMessage>>)             \
    X(Dictionary, Books, 8, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::BookMessage>>)                     \
    X(Dictionary, Travels, 9, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::TravelMessage>>)                 \
    X(Dictionary, Notes, 10, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::NoteMessage>>)                    \
    X(Dictionary, Gifts, 11, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::GiftMessage>>)                    \
    X(Dictionary, SearchChatInfos, 12, Json, Map<std::string, std::shared_ptr<::Vantor::Quillan::SearchMessage>>)        \
    X(Dictionary, OptionChatInfos, 13, NoJson, Map<std::string, std::shared_ptr<::Vantor::Quillan::OptionChatMessage>>)
