#pragma once
// AdvertisementHook: what the rules ask of the advertisement manager: to exist before the first
// showing, which the start of the game makes sure of (Touch), and to show one advertisement
// (Show). The manager installs itself (Hook.h); until it does, no provider can show: every
// showing ends at once, NotReady, and nothing is touched.

#include <functional>
#include <string>

#include "data/common/AdsResult.h"
#include "data/common/AdsType.h"
#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class AdvertisementHook : public Vantor::Hook<AdvertisementHook> {
public:
    using ShowCallback = std::function<void(AdsResult)>;

    virtual ~AdvertisementHook() = default;

    // Brings the manager up if it is not yet.
    virtual void Touch();

    // Shows the placement's advertisement of that kind. The callback is called exactly once: at
    // once, with NetworkNotReachable when the network cannot be reached or NotReady when the
    // provider cannot show; otherwise later, on the main thread, when the advertisement closes,
    // with Finished, Skipped or Failed. A null callback is logged and nothing is shown.
    virtual void Show(const std::string& adSceneId, AdsType adsType, ShowCallback callback);
};

}  // namespace Vantor::Quillan
