/*
 * Checks the cycle of three daily gifts and the countdown text. Instance is asked again after each
 * change, so the answers come from the record that Open stored rather than from the object in
 * hand, and Wait moves the calendar instead of sleeping. Each wait runs from one opening to the
 * next, and a day's pause follows the third.
 */
#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "support/WorldTest.h"
#include "ui/screens/DailyGift.h"
#include "ui/screens/DailyGiftUI.h"

namespace {

using game::DailyGift;
using platform::Preferences;

class DailyGiftTest : public test::WorldTest {
protected:
    static void Wait(double seconds) { platform::Calendar::Shift(std::chrono::duration<double>(seconds)); }
};

TEST_F(DailyGiftTest, ACycleOfThreeIsStoredAndReadBack) {
    DailyGift gift = DailyGift::Instance();
    ASSERT_TRUE(gift.IsAvailable());
    gift.Open();
    EXPECT_FALSE(DailyGift::Instance().IsAvailable()) << "the second gift waits";
    EXPECT_EQ(DailyGift::Instance().Opened(), 1) << Preferences::Text(DailyGift::kKey);
    EXPECT_EQ(DailyGift::Instance().TimeToNextOpen(), DailyGift::kSecondWait);
    Wait(DailyGift::kSecondWait);
    gift = DailyGift::Instance();
    ASSERT_TRUE(gift.IsAvailable());
    gift.Open();
    Wait(DailyGift::kThirdWait);
    gift = DailyGift::Instance();
    ASSERT_TRUE(gift.IsAvailable());
    gift.Open();
    // One second short of the day the gift is still closed and the remaining time reads 1, so the
    // next Wait(1) lands exactly on the boundary, which counts as available.
    Wait(DailyGift::kDaySeconds - 1);
    EXPECT_FALSE(DailyGift::Instance().IsAvailable());
    EXPECT_EQ(DailyGift::Instance().TimeToNextOpen(), 1);
    Wait(1);
    EXPECT_TRUE(DailyGift::Instance().IsAvailable()) << "a day after the third gift";
}

TEST_F(DailyGiftTest, ADayAwayRestartsTheCycleAndAnUnreadableRecordIsAFreshOne) {
    DailyGift gift = DailyGift::Instance();
    gift.Open();
    Wait(DailyGift::kDaySeconds + 3600);
    gift = DailyGift::Instance();
    ASSERT_TRUE(gift.IsAvailable());
    EXPECT_EQ(gift.Opened(), 0) << "counts as a new first gift";

    // Both broken JSON and well-formed JSON of the wrong shape read as no gift opened, with the
    // first gift free to take.
    for (const char* damaged : {"{}", "{\"firstOpen\": 7", "[1, 2, 3]", "{\"OpenTime\": 9}", "not a record"}) {
        SCOPED_TRACE(damaged);
        Preferences::SetText(DailyGift::kKey, damaged);
        DailyGift read = DailyGift::Instance();
        EXPECT_EQ(read.Opened(), 0);
        EXPECT_TRUE(read.IsAvailable());
    }
}

TEST(DailyGiftUITest, TheCountdownReadsInHoursMinutesOrSeconds) {
    EXPECT_EQ(game::DailyGiftUI::FormatTime(299), "4m 59s");
    EXPECT_EQ(game::DailyGiftUI::FormatTime(59), "59s");
    EXPECT_EQ(game::DailyGiftUI::FormatTime(60), "1m 0s");
    EXPECT_EQ(game::DailyGiftUI::FormatTime(3600), "1h 0m");
    // 86399 s is 23 h 59 min 59 s; from an hour up the seconds are dropped, not rounded.
    EXPECT_EQ(game::DailyGiftUI::FormatTime(86399), "23h 59m");
}

}  // namespace
