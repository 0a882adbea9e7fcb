/*
 * Keeps the daily gift's progress as JSON text and works out from stored times when the next gift
 * is due. `OpenTime` tells which stamp counts, that of the latest gift taken. A caller loads a
 * copy with `Instance`, asks `IsAvailable` and then calls `Open`, which stamps and saves. `Open`
 * relies on that order, since `IsAvailable` is what puts a finished cycle back to 0.
 */
#include "ui/screens/DailyGift.h"

#include <algorithm>
#include <chrono>

#include "platform/storage/JsonRecord.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {

/// The longest countdown shown.
constexpr int kMaxCountdown = 1000000000;
/// A stored text this short holds no record.
constexpr size_t kEmptyTextLength = 2;

// Negative when `time` lies ahead of the current time.
int64_t SecondsSince(const SerializeDateTime& time) {
    return std::chrono::duration_cast<std::chrono::seconds>(platform::Calendar::Now() - time.ToDatetime()).count();
}

}  // namespace

void to_json(nlohmann::json& json, const DailyGift& gift) {
    json = nlohmann::json{{"firstOpen", gift.firstOpen},
                          {"secondOpen", gift.secondOpen},
                          {"thirdOpen", gift.thirdOpen},
                          {"OpenTime", gift.OpenTime}};
}

// `at` throws on a missing key, so a partial record does not load with some fields left at their
// defaults.
void from_json(const nlohmann::json& json, DailyGift& gift) {
    gift.firstOpen = json.at("firstOpen").get<SerializeDateTime>();
    gift.secondOpen = json.at("secondOpen").get<SerializeDateTime>();
    gift.thirdOpen = json.at("thirdOpen").get<SerializeDateTime>();
    gift.OpenTime = json.at("OpenTime").get<int32_t>();
}

DailyGift DailyGift::Instance() {
    const std::string text = platform::Preferences::Text(kKey);
    if (text.size() <= kEmptyTextLength) return {};
    const auto stored = platform::TryParseRecord<DailyGift>(text);
    // An `OpenTime` outside 0 to 3 matches no case in `IsAvailable`, which would then refuse gifts
    // for good.
    if (!stored || stored->OpenTime < 0 || stored->OpenTime > kGiftsPerCycle) return {};
    return *stored;
}

bool DailyGift::IsAvailable() {
    // A day since the latest gift resets the cycle, whatever the wait; a negative `wait` leaves
    // the day as the sole way to be ready. After the first gift, 299 seconds give false, 300 give
    // true, and 86400 give true with `OpenTime` back at 0.
    const auto restartsAfter = [this](const SerializeDateTime& time, int wait) {
        const int64_t since = SecondsSince(time);
        if (since >= kDaySeconds) {
            OpenTime = 0;
            return true;
        }
        return wait >= 0 && since >= wait;
    };
    switch (OpenTime) {
        case 0: return true;
        case 1: return restartsAfter(firstOpen, kSecondWait);
        case 2: return restartsAfter(secondOpen, kThirdWait);
        case 3: return restartsAfter(thirdOpen, -1);
        default: return false;
    }
}

void DailyGift::Open() {
    const SerializeDateTime now(platform::Calendar::Now());
    // The tests read `OpenTime` before it is incremented, so a call sets at most one stamp.
    if (OpenTime == 0) firstOpen = now;
    if (OpenTime == 1) secondOpen = now;
    if (OpenTime == 2) thirdOpen = now;
    ++OpenTime;
    Save();
}

void DailyGift::Save() const {
    platform::Preferences::SetText(kKey, platform::ToJsonText(*this));
}

int DailyGift::TimeToNextOpen() const {
    int64_t left = 0;
    switch (OpenTime) {
        case 1: left = kSecondWait - SecondsSince(firstOpen); break;
        case 2: left = kThirdWait - SecondsSince(secondOpen); break;
        case 3: left = kDaySeconds - SecondsSince(thirdOpen); break;
        default: break;
    }
    // An overdue gift leaves a negative rest, which becomes 0, and the upper bound keeps the
    // 64-bit value within `int`. With 120 seconds gone since the first gift the result is 180.
    return int(std::clamp<int64_t>(left, 0, kMaxCountdown));
}

}  // namespace game
