#pragma once
// What a collection change did. The numbers are part of the framework's contract.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

enum class NotifyCollectionChangedAction : int32_t { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };
ENGINE_ENUM(NotifyCollectionChangedAction, Add, Remove, Replace, Move, Reset)

// The member's name ("Add", ...), or "Unknown".
const char* ToString(NotifyCollectionChangedAction action);

}  // namespace Vantor
