#pragma once
// AnimationData: the animator trigger that a story node's animation of this name fires.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ANIMATION_DATA_MEMBERS(X) \
    X(Field, Name,        std::optional<std::string>) \
    X(Field, TriggerName, std::optional<std::string>)

class AnimationData final : public engine::Object {
    QUILLAN_TABLE_RECORD(AnimationData, engine::Object, QUILLAN_ANIMATION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
