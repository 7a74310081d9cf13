#pragma once
// LevelEndMessage: the outcome of a finished level: its stars, the lottery box grade earned and the
// counters it moved.

#include <cstdint>

#include "data/common/GachaboxType.h"
#include "data/common/KPIType.h"
#include "data/common/LevelStarNumber.h"
#include "engine/core/Dictionary.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_END_MESSAGE(X) \
    X(Field, starNumber,           ::Vantor::Quillan::LevelStarNumber)                           \
    X(Field, gachaboxGrade,        ::Vantor::Quillan::GachaboxType)                              \
    X(Dictionary, valueDictionary, engine::Dictionary<::Vantor::Quillan::KPIType, std::int32_t>)

class LevelEndMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(LevelEndMessage, QUILLAN_LEVEL_END_MESSAGE)
};

}  // namespace Vantor::Quillan
