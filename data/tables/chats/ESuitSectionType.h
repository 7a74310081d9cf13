#pragma once
// Whether a chat row is bound to a chapter, a section or neither.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ESuitSectionType : int32_t {
    None = 0,
    Chapter = 1,
    Section = 2,
};
ENGINE_ENUM(ESuitSectionType, None, Chapter, Section)

}  // namespace Vantor::Quillan
