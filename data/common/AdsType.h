#pragma once
// The kinds of advertisement the advertisement manager can show; a table row names the kind it plays.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AdsType : int32_t {
    None = 0,
    InterstitialAds = 1,
    RewardedVideo = 2,
    BannerAds = 3,
    NativeAd = 4,
};
ENGINE_ENUM(AdsType, None, InterstitialAds, RewardedVideo, BannerAds, NativeAd)

}  // namespace Vantor::Quillan
