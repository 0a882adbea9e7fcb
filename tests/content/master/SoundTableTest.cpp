#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/Role.h"
#include "content/KitTestSupport.h"
#include "content/kit/SynthSound.h"
#include "content/levels/Level.h"
#include "content/master/LevelScenes.h"
#include "content/master/SoundTable.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/audio/TypeSoundIngame.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace {

using content::Asset;
using content::SoundTable;
using game::ClipPtr;
using game::SoundData;
using ::testing::AllOf;
using ::testing::HasSubstr;

class SoundTableTest : public test::WorldTest {
protected:
    static std::string TableText() {
        std::ifstream file(platform::Application::Current().Options().assetFolder / SoundTable::kFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

void ExpectSounds(const ClipPtr& clip, const std::string& field) {
    ASSERT_NE(clip, nullptr) << field;
    EXPECT_GT(clip->Length(), 0.f) << field;
}

void ExpectSounds(const std::vector<ClipPtr>& clips, size_t count, const std::string& field) {
    EXPECT_EQ(clips.size(), count) << field;
    for (const ClipPtr& clip : clips) ExpectSounds(clip, field);
}

TEST_F(SoundTableTest, EveryClipThatTheAudioServicePlaysExists) {
    SoundData data;
    SoundTable::Fill(data);

    for (const auto& [clip, field] : std::initializer_list<std::pair<const ClipPtr&, const char*>>{
             {data.AudioClickBtn, "AudioClickBtn"},
             {data.AudioFootStepHuman, "AudioFootStepHuman"},
             {data.AudioFootStepZombie, "AudioFootStepZombie"},
             {data.AudioRevive, "AudioRevive"},
             {data.AudioReward, "AudioReward"},
             {data.AudioSpinWheel, "AudioSpinWheel"},
             {data.AudioStartCrewmate, "AudioStartCrewmate"},
             {data.AudioStartImposter, "AudioStartImposter"},
             {data.AudioWin, "AudioWin"},
             {data.AudioLose, "AudioLose"},
             {data.AudioClickStart, "AudioClickStart"},
             {data.AudioLobby, "AudioLobby"},
             {data.AudioOverTime, "AudioOverTime"},
             {data.reloadGun, "reloadGun"},
             {data.AudioZombieTurn, "AudioZombieTurn"},
             {data.AudioZombieDie, "AudioZombieDie"},
             {data.ObjectBroken, "ObjectBroken"},
             {data.DoorOpen, "DoorOpen"}}) {
        ExpectSounds(clip, field);
    }
    // Lists that are picked by an enumeration hold one clip for each of its values.
    using game::SoundManager;
    ExpectSounds(data.CinematicAudioClips, size_t(SoundManager::Cinematic::GateOpen) + 1, "CinematicAudioClips");
    ExpectSounds(data.Others, size_t(SoundManager::Other::WeaponTake) + 1, "Others");
    ExpectSounds(data.ListAudioCollects, size_t(game::TypeSoundIngame::COLLECT_KEY), "ListAudioCollects");
    ExpectSounds(data.AudioSingleKills, size_t(game::Congratulation::SingleKill::TOTAL) + 1, "AudioSingleKills");
    ExpectSounds(data.AudioMultiKills, size_t(game::Congratulation::MultiKill::ULTRA_KILL) + 1, "AudioMultiKills");
    EXPECT_FALSE(data.AudioBgs.empty());
    ExpectSounds(data.AudioBgs, data.AudioBgs.size(), "AudioBgs");
    EXPECT_FALSE(data.AudiosHumanDie.empty());
    ExpectSounds(data.AudiosHumanDie, data.AudiosHumanDie.size(), "AudiosHumanDie");

    ASSERT_EQ(data.AudioAttacks.size(), size_t(game::kRoleCount));
    for (int32_t role = 0; role < game::kRoleCount; ++role) {
        const std::string name(game::ToString(game::Role(role)));
        ExpectSounds(data.AudioAttacks[role].swing, name + " swing");
        ExpectSounds(data.AudioAttacks[role].hit, name + " hit");
    }
}

TEST_F(SoundTableTest, WhatAPlayerTellsApartSoundsApart) {
    SoundData data;
    SoundTable::Fill(data);
    const auto namesOf = [](const std::vector<ClipPtr>& clips) {
        std::set<std::string> names;
        for (const ClipPtr& clip : clips) names.insert(clip->Name());
        return names;
    };
    // The values that pick from these lists are moments the player tells apart: each has its own sound.
    std::vector<ClipPtr> streaks = data.AudioSingleKills;
    streaks.insert(streaks.end(), data.AudioMultiKills.begin(), data.AudioMultiKills.end());
    for (const auto& [clips, field] : std::initializer_list<std::pair<const std::vector<ClipPtr>*, const char*>>{
             {&data.CinematicAudioClips, "CinematicAudioClips"},
             {&streaks, "AudioSingleKills and AudioMultiKills"},
             {&data.ListAudioCollects, "ListAudioCollects"},
             {&data.Others, "Others"},
             {&data.AudiosHumanDie, "AudiosHumanDie"}}) {
        EXPECT_EQ(namesOf(*clips).size(), clips->size()) << field;
    }
    EXPECT_FALSE(namesOf(data.AudiosHumanDie).contains(data.AudioZombieDie->Name()));
    EXPECT_NE(data.DoorOpen->Name(), data.CinematicAudioClips.back()->Name()) << "a door is not the great gate";

    // Roles that hold other weapons swing or shoot with another sound; no swing sounds like its own hit.
    std::vector<std::string> weaponsOf;
    for (const Asset& path : Asset::Load("roles/roles.json").Items("roles")) {
        std::string weapons;
        for (const Asset& weapon : Asset::Load(path.As<std::string>()).Items("weapons")) {
            weapons += weapon.As<std::string>() + " ";
        }
        weaponsOf.push_back(weapons);
    }
    ASSERT_EQ(weaponsOf.size(), data.AudioAttacks.size());
    for (size_t a = 0; a < weaponsOf.size(); ++a) {
        const std::string role(game::ToString(game::Role(a)));
        EXPECT_NE(data.AudioAttacks[a].swing->Name(), data.AudioAttacks[a].hit->Name()) << role;
        for (size_t b = a + 1; b < weaponsOf.size(); ++b) {
            if (weaponsOf[a] == weaponsOf[b]) continue;
            EXPECT_NE(data.AudioAttacks[a].swing->Name(), data.AudioAttacks[b].swing->Name())
                << role << " and " << game::ToString(game::Role(b)) << " hold " << weaponsOf[a] << "and "
                << weaponsOf[b];
        }
    }
}

TEST_F(SoundTableTest, EveryRecipeSitsAtItsLevelNeverClipsAndEveryLoopMeetsItselfCleanly) {
    using content::SynthSound;
    // An effect may be quieter than the rest by its own wish (a soft tick), but not so far that it is lost.
    constexpr float kQuietest = 0.5f;
    constexpr float kShortestMusicSeconds = 30.f;
    constexpr size_t kSeamNeighbourhood = SynthSound::kSampleRate / 100;  // 10 ms each side
    // One track after another, the music keeps its level on the whole, whatever its loudest moment.
    const float kMusicSpread = std::pow(10.f, 2.f / 20.f);  // 2 dB
    std::vector<std::pair<float, std::string>> musicLevels;
    for (const auto& [name, recipe] : Asset::LoadFolder("sounds")) {
        if (name == "table") continue;
        SCOPED_TRACE(name);
        const SynthSound sound = content::Synthesize(recipe);
        const bool music = recipe.Has("tempo");
        const float level = (music ? SynthSound::kMusicShare : 1.f) * SynthSound::kLoudness;
        EXPECT_LE(sound.Peak(), SynthSound::kPeak * 1.0001f) << "clips";
        EXPECT_LE(sound.Loudness(), level * 1.0001f) << "too loud";
        EXPECT_GE(sound.Loudness(), kQuietest * level) << "too quiet";
        if (music) {
            EXPECT_TRUE(sound.isLoop);
            EXPECT_GE(sound.Seconds(), kShortestMusicSeconds);
            double sum = 0.;
            for (float sample : sound.samples) sum += double(sample) * sample;
            musicLevels.emplace_back(float(std::sqrt(sum / double(sound.samples.size()))), name);
        }
        if (!sound.isLoop) continue;
        // Round the seam, the step from the last sample to the first is no bigger than the steps just beside it.
        const std::vector<float>& samples = sound.samples;
        ASSERT_GT(samples.size(), 2 * kSeamNeighbourhood);
        float beside = 0.f;
        for (size_t i = 1; i < kSeamNeighbourhood; ++i) {
            beside = std::max({beside, std::abs(samples[i] - samples[i - 1]),
                               std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), beside * 1.5f) << "a jump at the seam";
    }
    ASSERT_FALSE(musicLevels.empty());
    std::sort(musicLevels.begin(), musicLevels.end());
    EXPECT_LE(musicLevels.back().first, musicLevels.front().first * kMusicSpread)
        << musicLevels.back().second << " is louder on the whole than " << musicLevels.front().second;
}

TEST_F(SoundTableTest, EachThemeOfTheLevelsPlaysItsOwnTrack) {
    const Asset table = Asset::Load(std::string(SoundTable::kFile));
    SoundData data;
    SoundTable::Fill(data, table);
    std::map<std::string, std::string> trackOfTheme;
    for (const auto& [name, level] : Asset::LoadFolder("levels")) {
        const auto theme = level.Get<std::string>("theme");
        const std::vector<ClipPtr> tracks = SoundTable::LevelMusic(table, theme);
        ASSERT_EQ(tracks.size(), 1u) << theme;
        EXPECT_NE(tracks.front()->Name(), data.AudioLobby->Name()) << theme;
        trackOfTheme.emplace(theme, tracks.front()->Name());
    }
    std::set<std::string> tracks;
    for (const auto& [theme, track] : trackOfTheme) tracks.insert(track);
    EXPECT_EQ(tracks.size(), trackOfTheme.size()) << "two themes share a track";
    EXPECT_GE(tracks.size(), 3u);
    // A theme that the table does not know draws from every level track.
    EXPECT_EQ(SoundTable::LevelMusic(table, "lava").size(), data.AudioBgs.size());
}

TEST_F(SoundTableTest, BuildingALevelGivesTheAudioServiceItsThemesMusic) {
    auto& root = platform::GameObject::Create("SoundManager");
    auto& data = root.Add<SoundData>();
    SoundTable::Fill(data);
    root.Add<game::SoundManager>().soundData = &data;
    ASSERT_NE(game::SoundManager::Instance(), nullptr);
    const auto levelOf = [](std::string_view theme) {
        return content::Level(Asset::Parse(fmt::format(R"({{
            "name": "Yard", "theme": "{}", "mapSize": 16, "cast": [{{"role": "NextBot", "amount": 1}}],
            "spawns": ["S"], "lobbyCamera": {{"at": [0, 30, -30], "lookAt": [0, 0]}},
            "map": ["####", "#S.#", "#..#", "####"], "placements": []}})",
                                                       theme),
                                           "levels/yard.json"));
    };
    const auto namesOf = [&data] {
        std::vector<std::string> names;
        for (const ClipPtr& clip : data.AudioBgs) names.push_back(clip->Name());
        return names;
    };
    ASSERT_GT(data.AudioBgs.size(), 1u);
    content::LevelScenes::Build(platform::Scenes().Main(), levelOf("winter"), {});
    EXPECT_THAT(namesOf(), ::testing::ElementsAre("sounds/music-frost"));
    content::LevelScenes::Build(platform::Scenes().Main(), levelOf("canyon"), {});
    EXPECT_THAT(namesOf(), ::testing::ElementsAre("sounds/music-canyon"));
}

TEST_F(SoundTableTest, AMissingOrMisspelledEntryNamesItsPlace) {
    const std::string table = TableText();
    const auto failureWith = [&table](std::string_view from, std::string_view to) {
        std::string text = table;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        return test::AssetFailureOf([&] {
            SoundData data;
            SoundTable::Fill(data, Asset::Parse(text, std::string(SoundTable::kFile)));
        });
    };
    EXPECT_THAT(failureWith("\"DoorOpen\"", "\"DoorOpened\""), AllOf(HasSubstr("table.json"), HasSubstr("DoorOpened")));
    EXPECT_THAT(failureWith("\"Thrower\": [\"throw\", \"hit-bone\"]", "\"Throwr\": [\"throw\", \"hit-bone\"]"),
                AllOf(HasSubstr("table.json"), HasSubstr("Thrower")));
    EXPECT_THAT(failureWith("\"Batsman\": [\"swing-bat\", \"hit-bat\"]", "\"Batsman\": [\"swing-bat\"]"),
                AllOf(HasSubstr("Batsman"), HasSubstr("two clips")));
    EXPECT_THAT(failureWith("\"DoorOpen\": \"door\"", "\"DoorOpen\": \"creak\""), HasSubstr("creak"));
    // A theme's track that is misnamed or missing fails at start-up, not at the level load that would play it.
    EXPECT_THAT(failureWith("\"winter\": [\"music-frost\"]", "\"winter\": [\"music-frozen\"]"),
                HasSubstr("music-frozen"));
    EXPECT_THAT(failureWith("\"winter\": [\"music-frost\"]", "\"winter\": []"),
                AllOf(HasSubstr("ThemeMusic.winter"), HasSubstr("no tracks")));
}

}  // namespace
