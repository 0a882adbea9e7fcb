/*
 * Fixes how the player's data is stored under preference keys, read back, and mended when a stored
 * text is damaged. Tests write through the service and look at the raw preferences, or write raw
 * preferences and read through the service, so both directions of the save format are held. Where
 * the cached level record would hide what is stored, a test calls Restart and makes a new service,
 * which has to read the preferences afresh. The remaining tests cover the notifications sent
 * through Profile, the removal of a second service and the bag of skin indices.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/look/DataTexture.h"
#include "characters/look/DataTextureSkin.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/Stats.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "support/WorldTest.h"
#include "ui/reward/RewardEndGame.h"

namespace game {
namespace {

using platform::Preferences;

class PlayerDataTest : public test::WorldTest {
protected:
    PlayerDataTest() { MakeService(); }

    // Points `data` at the newly made service. After Restart a test calls this again before it
    // reads anything, so that the answers come from a service that has loaded nothing yet.
    PlayerDataManager& MakeService() {
        data = &platform::GameObject::Create("PlayerData").Add<PlayerDataManager>();
        return *data;
    }

    PlayerDataManager* data = nullptr;
};

TEST_F(PlayerDataTest, FreshInstallReadsTheDefaultsOfEveryKey) {
    EXPECT_EQ(data->GetGold(), 0);
    EXPECT_EQ(data->GetKey(), 0);
    EXPECT_TRUE(data->GetFreeSpin());
    EXPECT_TRUE(data->GetSoundSetting());
    EXPECT_TRUE(data->GetMusicSetting());
    EXPECT_FALSE(data->IsNoAds());
    EXPECT_FALSE(data->GetUsingCustomImage());
    EXPECT_EQ(data->GetEquipNextbot(), -1);
    EXPECT_EQ(data->GetMaxLevelReached(), 1);
    EXPECT_EQ(data->GetCurrentIndexRewardEndGame(), 0);
    EXPECT_EQ(data->GetProcessReceiveRewardEndGame(), 0);
    EXPECT_EQ(data->GetNumberWatchVideoSpin(), 0);
    EXPECT_EQ(data->GetTimeLoginSpinFreeWheel(), "");
    EXPECT_EQ(data->GetTimeLoginSpinVideo(), "");
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 0);  // no wheel table
    // Without stored keys the answer depends on the kind: skin 0 and even coin 17 count as
    // unlocked, while hat 0 and skill 0 do not.
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::SKIN, 0));
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::COIN, 17));
    EXPECT_FALSE(data->GetUnlockSkin(TypeEquipment::HAT, 0));
    EXPECT_FALSE(data->GetUnlockSkin(TypeEquipment::SKILL, 0));
    EXPECT_FALSE(data->GetBonus("side"));
    EXPECT_TRUE(data->GetLastLevelRoles().empty());

    const DataLevel& record = data->GetDataLevel();
    EXPECT_EQ(record.ToString(),
              "level: 1, levelType: Tutorial, levelCountToBonus: -1, bonusStepInterstitialIndex: -1, "
              "bonusLevelIndex: 0, displayLevel: 1, isKeyCollected: False");
    const Stats stats = data->GetStats();
    EXPECT_EQ(stats.speed + stats.atkSpeed + stats.damage + stats.hp + stats.armor, 0);

    // Creating a Profile is what unlocks and equips skill 0: the same unlock query answered false
    // above, before the profile existed.
    Profile profile;
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::SKILL, 0));
    EXPECT_EQ(data->GetIdEquipSkin(TypeEquipment::SKILL), 0);
}

TEST_F(PlayerDataTest, CompositeKeysAndFlagReadingsFollowTheStoredTable) {
    data->SetUnlockSkin(TypeEquipment::HAT, 3);
    data->SetIdEquipSkin(TypeEquipment::PET, 2);
    data->SetNumberWatchVideoSkin(TypeEquipment::SKIN, 4, 2);
    data->SetUnlockNextbot(6);
    data->SetBonus("vision");
    // A key is a prefix, the kind's name and the id joined without a separator, so HAT and 3 give
    // "DataTypeSkinHAT3". These literals are the save format: a changed prefix or a renamed kind
    // would leave values already stored unread.
    EXPECT_EQ(Preferences::Int("DataTypeSkinHAT3"), 1);
    EXPECT_EQ(Preferences::Int("DataEquipSkinPET"), 2);
    EXPECT_EQ(Preferences::Int("DataNumberWatchVideoSKIN4"), 2);
    EXPECT_EQ(Preferences::Int("Nextbot6"), 1);
    EXPECT_EQ(Preferences::Int("bonus_vision"), 1);
    EXPECT_FALSE(data->GetUnlockSkin(TypeEquipment::HAT, 33));  // not "DataTypeSkinHAT3" + "3"

    // Counts are ints and times are texts.
    data->SetGold(120);
    data->SetTimeLoginSpinVideo("2026-12-29 10:00:00");
    EXPECT_EQ(Preferences::Int("GOLD", -1), 120);
    EXPECT_EQ(Preferences::Text("TimeLoginSpinVideo"), "2026-12-29 10:00:00");
    auto wheel = std::make_shared<DataLuckyWheel>();
    wheel->NumberSpinDaily = 3;
    data->dataLuckyWheel = wheel;
    // Nothing is stored for the daily count yet, so it comes from the wheel table, 3 here and 0
    // while there was no table. A stored count is written under its own key just below.
    EXPECT_EQ(data->GetNumberWatchDailyVideo(), 3);
    data->SetNumberWatchDailyVideo(1);
    EXPECT_EQ(Preferences::Int("NumberWatchDailyVideo"), 1);

    // Each flag has its own reading of a stored value: equal to 1, not 0, or above 0.
    struct Case {
        const char* key;
        int stored;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // take the service as an argument.
        bool (*read)(const PlayerDataManager&);
        bool expected;
    };
    // The stored values sit where the three readings part. A 2 fails "equal to 1" but passes "not
    // 0", and a -1 passes "not 0" but fails "above 0". So a stored -1 unlocks a pet but not a
    // nextbot.
    const Case cases[] = {
        {"SoundSetting", 2, [](const PlayerDataManager& d) { return d.GetSoundSetting(); }, false},
        {"MusicSetting", 0, [](const PlayerDataManager& d) { return d.GetMusicSetting(); }, false},
        {"NoAds", 1, [](const PlayerDataManager& d) { return d.IsNoAds(); }, true},
        {"CustomSprite", 2, [](const PlayerDataManager& d) { return d.GetUsingCustomImage(); }, false},
        {"bonus_x", 2, [](const PlayerDataManager& d) { return d.GetBonus("x"); }, false},
        {"DataTypeSkinPET1", -1, [](const PlayerDataManager& d) { return d.GetUnlockSkin(TypeEquipment::PET, 1); },
         true},
        {"FreeSpin", 2, [](const PlayerDataManager& d) { return d.GetFreeSpin(); }, true},
        {"FreeSpin", 0, [](const PlayerDataManager& d) { return d.GetFreeSpin(); }, false},
        {"Nextbot2", -1, [](const PlayerDataManager& d) { return d.CheckUnlockNextbot(2); }, false},
        {"Nextbot2", 3, [](const PlayerDataManager& d) { return d.CheckUnlockNextbot(2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
        Preferences::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(*data), c.expected);
    }
}

TEST_F(PlayerDataTest, LevelRecordIsCachedAndOnlyNormalLevelsRaiseTheHighestLevel) {
    DataLevel& record = data->GetDataLevel();
    // The same address twice shows that the service hands out one record by reference. The steps
    // below edit that record in place and then pass it to SetDataLevel.
    EXPECT_EQ(&data->GetDataLevel(), &record);

    struct Step {
        LevelType type;
        int level;
        int expectedMax;
    };
    // The highest level goes to 7, stays there for the lower normal level 3 and for level 12 of
    // the two other types, and rises again only with normal level 8.
    for (const Step& step :
         {Step{LevelType::NormalLevel, 7, 7}, Step{LevelType::NormalLevel, 3, 7}, Step{LevelType::Tutorial, 12, 7},
          Step{LevelType::Bonus, 12, 7}, Step{LevelType::NormalLevel, 8, 8}}) {
        record.levelType = step.type;
        record.level = step.level;
        data->SetDataLevel(record);
        EXPECT_EQ(data->GetMaxLevelReached(), step.expectedMax);
    }

    record.displayLevel = 9;
    record.isKeyCollected = true;
    data->SetDataLevel(record);
    // Comparing parsed JSON leaves key order and spacing free. Level 8 is what the last step above
    // left in the record, and type 2 stands for NormalLevel.
    const auto json = nlohmann::json::parse(Preferences::Text("DataLevel"));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"level": 8, "levelType": 2, "levelCountToBonus": -1,
        "bonusStepInterstitialIndex": -1, "bonusLevelIndex": 0, "displayLevel": 9, "isKeyCollected": true})"));
    // A new service has no cached record, so these values must come from the stored text.
    Restart();
    const DataLevel& stored = MakeService().GetDataLevel();
    EXPECT_EQ(stored.level, 8);
    EXPECT_EQ(stored.levelType, LevelType::NormalLevel);
    EXPECT_EQ(stored.displayLevel, 9);
    EXPECT_TRUE(stored.isKeyCollected);
}

// A damaged record must neither stop the game nor cost the player anything else; the text is kept for a later look.
TEST_F(PlayerDataTest, DamagedLevelRecordGivesTheNearestSoundOneAndKeepsTheText) {
    struct Case {
        const char* text;
        int level;
        LevelType type;
        int displayLevel;
    };
    // Members are mended one by one, not the whole record at once. With "four" as the level, only
    // the level falls back to 1, while type 2 and displayed level 6 are kept. Levels of -2 and 0
    // rise to 1, type 9 becomes NormalLevel, and type -1 becomes Tutorial. Only a text that is no
    // JSON object at all loses everything.
    const Case cases[] = {
        {"not a record", 1, LevelType::Tutorial, 1},
        {"[1, 2, 3]", 1, LevelType::Tutorial, 1},
        {R"({"level": "four", "levelType": 2, "displayLevel": 6})", 1, LevelType::NormalLevel, 6},
        {R"({"level": 3, "levelType": 9, "displayLevel": 5})", 3, LevelType::NormalLevel, 5},
        {R"({"level": 3, "levelType": -1})", 3, LevelType::Tutorial, 1},
        {R"({"level": -2, "levelType": 2, "displayLevel": 0})", 1, LevelType::NormalLevel, 1},
        {R"({"level": 4, "levelType": 2, "isKeyCollected": 7})", 4, LevelType::NormalLevel, 1},
        // An index below "not set up" would reach outside the bonus table once the bonus level is won.
        {R"({"level": 2, "levelType": 0, "levelCountToBonus": 0, "bonusStepInterstitialIndex": -7})", 2,
         LevelType::Bonus, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears what the case before left, above all its "DataLevelDamaged" text, so that each
        // case has to set its own text aside.
        Preferences::DeleteAll();
        // Gold and highest level are stored next to the damaged text to show that the repair
        // touches neither.
        Preferences::SetInt("GOLD", 42);
        Preferences::SetInt("DataMaxLevelReached", 9);
        Preferences::SetText("DataLevel", c.text);
        Restart();
        PlayerDataManager& service = MakeService();
        const DataLevel& record = service.GetDataLevel();
        EXPECT_EQ(record.level, c.level);
        EXPECT_EQ(record.levelType, c.type);
        EXPECT_EQ(record.displayLevel, c.displayLevel);
        EXPECT_FALSE(record.isKeyCollected);
        EXPECT_GE(record.bonusStepInterstitialIndex, -1);
        EXPECT_EQ(Preferences::Text("DataLevelDamaged"), c.text);
        EXPECT_EQ(service.GetGold(), 42);
        EXPECT_EQ(service.GetMaxLevelReached(), 9);
        // What is stored now reads back as the same sound record.
        const std::string repaired = record.ToString();
        Restart();
        EXPECT_EQ(MakeService().GetDataLevel().ToString(), repaired);
    }
}

TEST_F(PlayerDataTest, SoundLevelRecordLeavesNothingAside) {
    Preferences::SetText("DataLevel", R"({"level": 4, "levelType": 0, "bonusLevelIndex": 3})");
    Restart();
    const DataLevel& record = MakeService().GetDataLevel();
    EXPECT_EQ(record.level, 4);
    EXPECT_EQ(record.levelType, LevelType::Bonus);
    EXPECT_EQ(record.bonusLevelIndex, 3);
    EXPECT_EQ(record.levelCountToBonus, -1);  // a member missing from an older text keeps its default
    // The key must not exist at all. Neither the missing members nor type 0, which is Bonus, may
    // be taken for damage.
    EXPECT_FALSE(Preferences::HasKey("DataLevelDamaged"));
}

TEST_F(PlayerDataTest, StatsAreStoredAtOnceAndDamagedOnesAreSetAside) {
    Stats stats = data->GetStats();
    stats.speed = 4;
    // Speed gains 0.075 per level, so level 4 gives 0.3.
    EXPECT_NEAR(stats.GetValue(Stats::Type::Speed), 0.3f, 1e-6f);
    // Upgrade raises one figure but stores the whole record. That is why the speed of 4, until now
    // set only in this local copy, appears in the preferences next to the new hp of 1.
    stats.Upgrade(Stats::Type::HP);
    const auto stored = nlohmann::json::parse(Preferences::Text("Stats"));
    EXPECT_EQ(stored.at("hp"), 1);
    EXPECT_EQ(stored.at("speed"), 4);
    EXPECT_EQ(data->GetStats().hp, 1);

    struct Value {
        Stats::Type type;
        float perLevel;
    };
    // Level 2 everywhere makes each result twice the gain per level: armor, for example, gives 2 *
    // 0.03 = 0.06.
    stats = Stats{.speed = 2, .atkSpeed = 2, .damage = 2, .hp = 2, .armor = 2};
    for (const Value& v :
         {Value{Stats::Type::Speed, 0.075f}, Value{Stats::Type::AtkSpeed, 0.0025f}, Value{Stats::Type::HP, 1.f},
          Value{Stats::Type::Damage, 0.06f}, Value{Stats::Type::Armor, 0.03f}}) {
        EXPECT_FLOAT_EQ(stats.GetValue(v.type), 2.f * v.perLevel) << ToString(v.type);
    }
    // A level at the top, as only a damaged record holds it, does not wrap round to below nothing.
    stats.hp = std::numeric_limits<int32_t>::max();
    stats.Upgrade(Stats::Type::HP);
    EXPECT_EQ(stats.hp, std::numeric_limits<int32_t>::max());
    EXPECT_THROW(stats.GetStat(Stats::Type(5)), std::invalid_argument);
    EXPECT_THROW(stats.Upgrade(Stats::Type(-1)), std::invalid_argument);

    // Blank text counts as no record, not as a damaged one: hp falls from the stored 1 to the
    // default 0, and no text is set aside.
    Preferences::SetText("Stats", "   ");
    EXPECT_EQ(data->GetStats().hp, 0);
    EXPECT_FALSE(Preferences::HasKey("StatsDamaged"));

    Preferences::SetInt("GOLD", 42);
    // The first text cannot be parsed, so every figure is 0. In the second the sound speed of 3
    // survives, while the wrongly typed hp and the negative armor become 0. The order matters,
    // because the check after the loop expects the speed of the second text.
    for (const char* text : {"{broken", R"({"speed": 3, "hp": "many", "armor": -4})"}) {
        SCOPED_TRACE(text);
        Preferences::SetText("Stats", text);
        const Stats read = data->GetStats();
        EXPECT_EQ(read.hp, 0);
        EXPECT_EQ(read.armor, 0);
        EXPECT_EQ(Preferences::Text("StatsDamaged"), text);
        EXPECT_EQ(data->GetStats().speed, read.speed);  // the stand-in is stored
    }
    EXPECT_EQ(data->GetStats().speed, 3);
    EXPECT_EQ(data->GetGold(), 42);
}

TEST_F(PlayerDataTest, EquippedIdOutsideItsTableWearsTheDefault) {
    auto table = std::make_shared<DataTexture>();
    table->ListIconHats.resize(3);
    data->dataTexture = table;
    struct Case {
        int stored;
        int worn;
    };
    // Three icons allow the ids 0 to 2. So 2 is worn as stored, while 3, the first id past the
    // end, and -5 both give 0.
    for (const Case& c : {Case{2, 2}, Case{3, 0}, Case{-5, 0}, Case{0, 0}}) {
        Preferences::SetInt("DataEquipSkinHAT", c.stored);
        EXPECT_EQ(data->GetIdEquipSkin(TypeEquipment::HAT), c.worn) << c.stored;
    }
    // A kind whose table is not known is read as stored.
    Preferences::SetInt("DataEquipSkinPET", 9);
    EXPECT_EQ(data->GetIdEquipSkin(TypeEquipment::PET), 9);
}

TEST_F(PlayerDataTest, ProfileNotifiesTheTopBarOnCoinsAndOnASingleKey) {
    std::vector<TypeItem> notified;
    data->actionUITop = [&](TypeItem item) { notified.push_back(item); };
    Profile profile;
    profile.AddGold(30);
    // Gold simply adds up: 30 - 50 leaves -20, and a loss notifies the top bar just as a gain
    // does.
    profile.AddGold(-50);  // no lower bound
    EXPECT_EQ(profile.GetGold(), -20);
    profile.AddKey(1);
    profile.AddKey(2);
    profile.AddKey(-3);
    EXPECT_EQ(profile.GetKey(), 0);
    // The key count went 1, 3, 0 in three changes, yet only one Key entry is in the list; both
    // coin changes are there, in the order of the calls.
    EXPECT_EQ(notified, (std::vector<TypeItem>{TypeItem::Coin, TypeItem::Coin, TypeItem::Key}));

    data->actionUITop = nullptr;
    profile.AddGold(1);  // nobody listening is fine
    EXPECT_EQ(profile.GetGold(), -19);
}

TEST_F(PlayerDataTest, ASecondServiceRemovesItselfAndTheFirstStays) {
    PlayerDataManager* first = data;
    platform::GameObject& other = platform::GameObject::Create("Other");
    other.Add<PlayerDataManager>();
    // The second service is checked only after a step of the world. By then the component is gone
    // from its object, but the object itself must live on, since it may carry other components.
    Step();
    EXPECT_EQ(PlayerDataManager::Instance(), first);
    EXPECT_EQ(other.Get<PlayerDataManager>(), nullptr);
    EXPECT_FALSE(other.IsDestroyed());
}

TEST_F(PlayerDataTest, SkinBagDrawsEveryIndexOnceBeforeRefilling) {
    DataTextureSkin skins;
    skins.skinTextures.resize(4);
    std::vector<int> round;
    for (int i = 0; i < 4; ++i) round.push_back(data->GetIdSkinOtherPlayer(skins));
    // The draw order is random, so the round is sorted before it is compared; a repeated or
    // missing index would still show.
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<int>{0, 1, 2, 3}));
    // This draw comes from a refilled bag and leaves three indices in it. Without the clearing
    // that follows, the next four draws would use up those three and take one from another refill,
    // which could repeat an index.
    data->GetIdSkinOtherPlayer(skins);
    data->ClearListIdSkin();
    round.clear();
    for (int i = 0; i < 4; ++i) round.push_back(data->GetIdSkinOtherPlayer(skins));
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace game
