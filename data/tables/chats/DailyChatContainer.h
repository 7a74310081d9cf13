/*
 * Gathers six lists of shared records in one object, one for each kind of daily chat or weather
 * data.
 */
#pragma once
// DailyChatContainer: the root record of the table "Common/DailyChatData": greetings, weather, congratulations and
// returns.

#include <cstdint>
#include <memory>

#include "data/tables/chats/BackGameChatData.h"
#include "data/tables/chats/CongratulateChatData.h"
#include "data/tables/chats/EnterGameChatData.h"
#include "data/tables/chats/GreetChatData.h"
#include "data/tables/TableRecord.h"
#include "data/tables/chats/WeatherChatData.h"
#include "data/tables/chats/WeatherInfoData.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// GreetChats and EnterGameChats both hold rows with time ranges, but only a greeting row also has
// a Week. The list types hold std::shared_ptr, so copying an element shares the record, and a
// change made through one copy shows in the others. A type containing a comma outside parentheses
// would be split into two macro arguments.
#define QUILLAN_DAILY_CHAT_CONTAINER_MEMBERS(X) \
    X(OptionalList, GreetChats,        engine::List<std::shared_ptr<::Vantor::Quillan::GreetChatData>>) \
    X(OptionalList, WeatherChats,      engine::List<std::shared_ptr<::Vantor::Quillan::WeatherChatData>>) \
    X(OptionalList, WeatherInfos,      engine::List<std::shared_ptr<::Vantor::Quillan::WeatherInfoData>>) \
    X(OptionalList, CongratulateChats, engine::List<std::shared_ptr<::Vantor::Quillan::CongratulateChatData>>) \
    X(OptionalList, EnterGameChats,    engine::List<std::shared_ptr<::Vantor::Quillan::EnterGameChatData>>) \
    X(OptionalList, BackGameChats,     engine::List<std::shared_ptr<::Vantor::Quillan::BackGameChatData>>)

class DailyChatContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(DailyChatContainer, engine::Object, QUILLAN_DAILY_CHAT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
