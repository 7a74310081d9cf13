#pragma once
// The ranks of the ladder tournament, lowest first; within a tier the number counts down.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LadderTournamentGroup : int32_t {
    Bronze5 = 0,
    Bronze4 = 1,
    Bronze3 = 2,
    Bronze2 = 3,
    Bronze1 = 4,
    Silver5 = 5,
    Silver4 = 6,
    Silver3 = 7,
    Silver2 = 8,
    Silver1 = 9,
    Gold5 = 10,
    Gold4 = 11,
    Gold3 = 12,
    Gold2 = 13,
    Gold1 = 14,
    Platinum5 = 15,
    Platinum4 = 16,
    Platinum3 = 17,
    Platinum2 = 18,
    Platinum1 = 19,
    Diamond5 = 20,
    Diamond4 = 21,
    Diamond3 = 22,
    Diamond2 = 23,
    Diamond1 = 24,
    Master5 = 25,
    Master4 = 26,
    Master3 = 27,
    Master2 = 28,
    Master1 = 29,
    Ace = 30,
};
ENGINE_ENUM(LadderTournamentGroup, Bronze5, Bronze4, Bronze3, Bronze2, Bronze1, Silver5, Silver4, Silver3, Silver2, Silver1, Gold5, Gold4, Gold3, Gold2, Gold1, Platinum5, Platinum4, Platinum3, Platinum2, Platinum1, Diamond5, Diamond4, Diamond3, Diamond2, Diamond1, Master5, Master4, Master3, Master2, Master1, Ace)

}  // namespace Vantor::Quillan
