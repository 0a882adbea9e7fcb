/*
 * Checks the date, text and level-count helpers that turn stored or scene data into answers for
 * the game. The date tests pass a SerializeDateTime through its JSON text, or set the
 * application's calendar to a chosen moment and ask whether a stored text belongs to an earlier
 * day. Helpers that need a clock or random numbers run with an Application alive in a temporary
 * folder; the level counts need nothing but four scene figures.
 */
#include <gtest/gtest.h>

#include "core/data/LevelLayout.h"
#include "core/data/SerializeDateTime.h"
#include "core/util/Helper.h"
#include "platform/scene/Application.h"
#include "platform/storage/JsonRecord.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// Year and month are fixed, so the cases differ only by day, hour and minute; the second keeps its
// default.
SerializeDateTime At(int day, int hour, int minute) {
    SerializeDateTime time;
    time.year = 2026, time.month = 3, time.day = day, time.hour = hour, time.minute = minute;
    return time;
}

TEST(SerializeDateTimeTest, KeepsTheSixPartsThroughJsonAndBack) {
    const SerializeDateTime time = At(14, 9, 26);
    const auto read = platform::ParseRecord<SerializeDateTime>(time.ToString());
    const SerializeDateTime back(read.ToDatetime());
    EXPECT_EQ(back.ToString(), time.ToString());
    EXPECT_NE(time.ToString().find("\"minute\":26"), std::string::npos);
}

TEST(HelperTest, NewDayCountsWholeDaysFromTheMidnightOfTheStoredDate) {
    struct Case {
        const char* name;
        SerializeDateTime stored;
        SerializeDateTime now;
        bool expected;
    };
    // The elapsed time does not matter, only the date: two minutes across midnight make a new day,
    // while 23 hours and 59 minutes within the 14th do not.
    const Case cases[] = {
        {"yesterday late, just after midnight", At(13, 23, 59), At(14, 0, 1), true},
        {"this midnight, late today", At(14, 0, 0), At(14, 23, 59), false},
        {"this morning, tomorrow early", At(14, 10, 0), At(15, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        platform::Application app({.dataFolder = folder.Path(), .calendarStart = c.now.ToDatetime()});
        EXPECT_EQ(Helper::CheckNewDay(Helper::DateTimeText(c.stored.ToDatetime())), c.expected);
        // A text that holds no date, empty or unreadable, counts as a new day whatever the
        // calendar says.
        EXPECT_TRUE(Helper::CheckNewDay(""));
        EXPECT_TRUE(Helper::CheckNewDay("half past nine"));
    }
}

TEST(HelperTest, TimeTextsPadToTwoDigits) {
    EXPECT_EQ(Helper::FormatTime(5, 7, false), "05:07");
    EXPECT_EQ(Helper::FormatTime(5, 7, true), "05M 07S");
    EXPECT_EQ(Helper::FormatTime(12, 5, false), "12:05");
    EXPECT_EQ(Helper::FormatTime(10, 9, false), "10:09");
    EXPECT_EQ(Helper::FormatTimeIgnorSecond(5, 7, false), "05:07");
    EXPECT_EQ(Helper::FormatTimeIgnorSecond(3, 45, true), "03H 45M");
}

TEST(HelperTest, GoldRewardSpansItsWholeRange) {
    test::TempFolder folder;
    platform::Application app({.dataFolder = folder.Path()});
    // The starting bounds lie outside the range on the wrong sides, so the first draw replaces
    // both.
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        const int reward = Helper::GetRandomGoldReward();
        low = std::min(low, reward), high = std::max(high, reward);
    }
    // Both ends are inclusive, which makes 150 values. If they are equally likely, 3000 draws miss
    // a given end with a chance of about 2 in a billion.
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 249);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LevelLayoutTest, CountsTheScenesOfEachKind) {
    // Splash, master, two bonus scenes, one tutorial, three normal levels.
    const LevelLayout full{8, 2, 4, 5};
    // Each kind runs from its own start to the start of the next: 4 - 2 = 2 bonus scenes, 5 - 4 =
    // 1 tutorial, and 8 - 5 = 3 normal levels up to the scene count.
    EXPECT_EQ(full.LevelCount(LevelType::Bonus), 2);
    EXPECT_EQ(full.LevelCount(LevelType::Tutorial), 1);
    EXPECT_EQ(full.LevelCount(LevelType::NormalLevel), 3);
    EXPECT_EQ(full.LevelCount(LevelType(7)), 0);
    // Without tutorials the bonus scenes run up to the normal levels.
    const LevelLayout noTutorial{8, 2, -1, 5};
    EXPECT_EQ(noTutorial.LevelCount(LevelType::Bonus), 3);
    EXPECT_EQ(noTutorial.LevelCount(LevelType::Tutorial), 0);
    // A start of -1 means the kind is absent; it must give 0 and not enter the subtraction, where
    // 4 - (-1) would give 5.
    EXPECT_EQ(LevelLayout({8, -1, 4, 5}).LevelCount(LevelType::Bonus), 0);
    EXPECT_EQ(LevelLayout({5, 2, 4, 5}).LevelCount(LevelType::NormalLevel), 0);
}

}  // namespace
}  // namespace game
