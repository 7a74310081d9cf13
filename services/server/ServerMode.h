#pragma once
// Where the game service runs: behind the network, or in the app (what the game plays with).

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ServerMode : std::int32_t {
    RemoteServer = 0,
    LocalServer = 1,
};
ENGINE_ENUM(ServerMode, RemoteServer, LocalServer)

}  // namespace Vantor::Quillan
