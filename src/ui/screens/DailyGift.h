#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "core/data/SerializeDateTime.h"

namespace game {

/// The daily gift's cycle of three, kept under "DailyGift": the first gift at once, the second 5 minutes after it, the
/// third 10 minutes after that, then a day's pause; a day without the next gift starts the cycle again.
class DailyGift {
public:
    static constexpr std::string_view kKey = "DailyGift";
    /// Seconds from the first gift to the second, from the second to the third, and of the pause and the absence that
    /// restart the cycle.
    static constexpr int kSecondWait = 300;
    static constexpr int kThirdWait = 600;
    static constexpr int kDaySeconds = 86400;
    static constexpr int kGiftsPerCycle = 3;

    /// The stored record, read anew; a text of 2 characters or fewer, or one that holds no record, is a fresh cycle.
    static DailyGift Instance();
    /// A gift is ready now. A cycle left alone for a day restarts here, in memory.
    bool IsAvailable();
    /// Takes the ready gift and stores the record.
    void Open();
    void Save() const;
    /// Seconds until the next gift, 0 when one is ready.
    int TimeToNextOpen() const;
    int32_t Opened() const { return OpenTime; }

    friend void to_json(nlohmann::json& json, const DailyGift& gift);
    friend void from_json(const nlohmann::json& json, DailyGift& gift);

private:
    SerializeDateTime firstOpen;
    SerializeDateTime secondOpen;
    SerializeDateTime thirdOpen;
    int32_t OpenTime = 0;  ///< Gifts taken in this cycle: 0 to 3.
};

}  // namespace game
