#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Time.h"

namespace game {

/// Time texts, the random coin reward, the new-day test, and the names of stored keys and rewarded placements.
class Helper {
public:
    /// "05:07", or "05M 07S" when `isSpaceSpecial`.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial = false);
    /// "05:07", or "05H 07M" when `isSpaceSpecial`.
    static std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial = false);
    /// A uniform integer from `kMinGoldReward` to `kMaxGoldReward`.
    static int GetRandomGoldReward();
    /// True when `text` is empty or no date, or when a whole day has passed from the midnight that starts its date.
    static bool CheckNewDay(std::string_view text, bool isUnbiasedTime = false);
    /// The local date and time as stored texts spell it: "2026-12-29 16:41:45".
    static std::string DateTimeText(platform::Calendar::TimePoint time);
    /// The time of a text in the form of `DateTimeText`, read as local time; nothing for another text.
    static std::optional<platform::Calendar::TimePoint> ParseDateTime(std::string_view text);

    static constexpr int kMinGoldReward = 100;
    static constexpr int kMaxGoldReward = 249;

    static constexpr std::string_view DataLevel = "DataLevel";
    static constexpr std::string_view DataMaxLevelReached = "DataMaxLevelReached";
    static constexpr std::string_view Stats = "Stats";
    static constexpr std::string_view DataTypeSkin = "DataTypeSkin";
    static constexpr std::string_view DataEquipSkin = "DataEquipSkin";
    static constexpr std::string_view DataNumberWatchVideo = "DataNumberWatchVideo";
    static constexpr std::string_view GOLD = "GOLD";
    static constexpr std::string_view KEY = "KEY";
    static constexpr std::string_view CurrentRewardEndGame = "CurrentRewardEndGame";
    static constexpr std::string_view ProcessReceiveEndGame = "ProcessReceiveEndGame";
    static constexpr std::string_view SoundSetting = "SoundSetting";
    static constexpr std::string_view MusicSetting = "MusicSetting";

    static constexpr std::string_view VideoShopPet = "video_shop_pet";
    static constexpr std::string_view VideoShopSkin = "video_shop_skin";
    static constexpr std::string_view VideoShopHat = "video_shop_hat";
    static constexpr std::string_view VideoRewardEndGame = "video_reward_end_game";
    static constexpr std::string_view VideoRewardChestKey = "video_reward_chest_key";
    static constexpr std::string_view VideoRewardLuckyWheel = "video_reward_lucky_wheel";
    static constexpr std::string_view VideoRewardRevive = "video_reward_revive";
    static constexpr std::string_view VideoX3GoldEndGame = "video_x3_gold_end_game";
    static constexpr std::string_view VideoRewardChooseRole = "video_reward_choose_role";
    static constexpr std::string_view VideoRewardGiftBox = "video_reward_gift_box";
    /// With the stat's name in place of {0}.
    static constexpr std::string_view VideoRewardUpgrade = "video_reward_upgrade_{0}";
    static constexpr std::string_view VideoBuffMagazine = "video_buff_magazine";
    static constexpr std::string_view VideoInvisible = "video_invisible";
    static constexpr std::string_view VideoVision = "video_vision";
};

}  // namespace game
