#include "services/server/AdvertisementHook.h"

#include "engine/device/Network.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.AdvertisementHook"};

}  // namespace

void AdvertisementHook::Touch() {}

void AdvertisementHook::Show(const std::string&, AdsType, ShowCallback callback) {
    if (!callback) {
        logger.Warn("callback is null");
        return;
    }
    const bool reachable = engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
    callback(reachable ? AdsResult::NotReady : AdsResult::NetworkNotReachable);
}

}  // namespace Vantor::Quillan
