#pragma once

#include <cstdint>

namespace game {

/// The answer to a rewarded request.
enum class RewardAdStatus : int32_t {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitialReward = 2,  ///< An interstitial stands in; it pays nothing.
    NoVideoNoInterstitialReward = 3,
};

/// The ad enumerations.
struct AdEnums {
    /// Ad ids; the ad service acts on the first three.
    enum class ShowType : int32_t {
        NO_AD = 0,
        INTERSTITIAL = 1,
        VIDEO_REWARD = 2,
        BANNER = 3,
        INTERSTITIAL_REWARD = 4
    };
    enum class OS : int32_t { NONE = 0, ANDROID = 1, IOS = 2 };
    enum class AdLogStatus : int32_t { VIEW_ONLY = 1, CLICK = 2 };
    enum class Orientation : int32_t { UNKNOWN = 0, PORTRAIT = 1, LANDSCAPE = 2 };
    enum class ImageType : int32_t { MORE_GAME_BACKGROUND = 0, MORE_GAME_ICON = 1, POPUP = 2, BUBBLE = 3 };
    enum class ScreenRatio : int32_t { UNKNOW = 0, RATIO_169 = 1, RATIO_43 = 2 };
    enum class VideoRewardResponse : int32_t {
        LOADED = 0,
        FAILED_TO_LOAD = 1,
        OPENING = 2,
        STARTED = 3,
        REWARDED = 4,
        CLOSED = 5,
        LEAVING_APP = 6,
    };
    enum class BannerResponse : int32_t { LOADED = 0, FAILED_TO_LOAD = 1, OPENING = 2, CLOSED = 3, LEAVING_APP = 4 };
};

}  // namespace game
