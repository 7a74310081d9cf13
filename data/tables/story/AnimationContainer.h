/*
 * Declares a root with a single list of name and trigger pairs.
 */
#pragma once
// AnimationContainer: the root record of the table "Common/AnimationData".

#include <cstdint>
#include <memory>

#include "data/tables/story/AnimationData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// The member is spelled in lower case, unlike the lists of the other containers, and code that
// reads it must match that.
#define QUILLAN_ANIMATION_CONTAINER_MEMBERS(X) \
    X(OptionalList, animations, engine::List<std::shared_ptr<::Vantor::Quillan::AnimationData>>)

class AnimationContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(AnimationContainer, engine::Object, QUILLAN_ANIMATION_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
