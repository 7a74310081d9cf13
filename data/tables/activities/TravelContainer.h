/*
 * Gathers five lists of shared records in one object: the member list names each list once, and
 * QUILLAN_TABLE_RECORD builds the class body from it.
 */
#pragma once
// TravelContainer: the root record of the table "Common/TravelData": outings, work and their hints.

#include <cstdint>
#include <memory>

#include "data/tables/activities/GoOutData.h"
#include "data/tables/chats/NoTimeGoOutChatData.h"
#include "data/tables/TableRecord.h"
#include "data/tables/activities/TravelChatData.h"
#include "data/tables/activities/TravelData.h"
#include "data/tables/activities/WorkChatData.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// The list names do not follow the element types: GoOutHints holds TravelData, while TravelHints
// holds TravelChatData. Every entry but the last ends in a backslash, so a list appended here
// needs one added to the line before it.
#define QUILLAN_TRAVEL_CONTAINER_MEMBERS(X) \
    X(OptionalList, GoOutHints,       engine::List<std::shared_ptr<::Vantor::Quillan::TravelData>>) \
    X(OptionalList, GoOutInfos,       engine::List<std::shared_ptr<::Vantor::Quillan::GoOutData>>) \
    X(OptionalList, TravelHints,      engine::List<std::shared_ptr<::Vantor::Quillan::TravelChatData>>) \
    X(OptionalList, WorkHints,        engine::List<std::shared_ptr<::Vantor::Quillan::WorkChatData>>) \
    X(OptionalList, NoTimeGoOutChats, engine::List<std::shared_ptr<::Vantor::Quillan::NoTimeGoOutChatData>>)

class TravelContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(TravelContainer, engine::Object, QUILLAN_TRAVEL_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
