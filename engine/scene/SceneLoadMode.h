#pragma once
// How a loaded scene joins the runtime: Single replaces the loaded scenes (they are unloaded at the
// end of the frame and the new one becomes the active scene; objects kept across loads stay),
// Additive adds it beside them.

#include <cstdint>

namespace engine {

enum class SceneLoadMode : uint8_t { Single, Additive };

}  // namespace engine
