#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/Role.h"
#include "content/KitTestSupport.h"
#include "content/kit/SynthSound.h"
#include "content/master/SoundTable.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/audio/TypeSoundIngame.h"
#include "platform/scene/Application.h"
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

/// Share of the common loudness below which a sound would be lost under the others.
constexpr float kQuietest = 0.55f;
/// A short click is as loud as its peak lets it be; it still must not vanish.
constexpr float kQuietestClick = 0.3f;
/// Share of the peak ceiling from which a sound counts as held back by its peak.
constexpr float kPeakHeld = 0.99f;
/// Seconds of a music loop, so that its repeats do not wear on the player.
constexpr float kShortestMusicSeconds = 30.f;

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

TEST_F(SoundTableTest, MusicAndFootstepsLoopWithoutAClick) {
    SoundData data;
    SoundTable::Fill(data);
    std::vector<ClipPtr> loops = data.AudioBgs;
    loops.insert(loops.end(), {data.AudioLobby, data.AudioFootStepHuman, data.AudioFootStepZombie});
    for (const ClipPtr& clip : loops) {
        SCOPED_TRACE(clip->Name());
        const content::SynthSound sound = content::Synthesize(Asset::Load(clip->Name() + ".json"));
        ASSERT_TRUE(sound.isLoop);
        // The step from the last sample round to the first is no bigger than the sound's own steps.
        float largest = 0.f;
        for (size_t i = 1; i < sound.samples.size(); ++i) {
            largest = std::max(largest, std::abs(sound.samples[i] - sound.samples[i - 1]));
        }
        EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), largest);
    }
}

// Every recipe of the sounds folder, as the game renders it: none reaches full scale, effects and music stand at one
// loudness (a sharp click may stay quieter, held back by its peak), and the lobby and level music last long enough
// not to wear on a player.
TEST_F(SoundTableTest, EveryClipStaysUnderFullScaleAtOneLoudnessAndMusicRunsLong) {
    const std::filesystem::path table(SoundTable::kFile);
    const std::filesystem::path folder = platform::Application::Current().Options().assetFolder / table.parent_path();
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == table.filename()) continue;
        const std::string name = (table.parent_path() / entry.path().filename()).string();
        const content::SynthSound sound = content::Synthesize(Asset::Load(name));
        SCOPED_TRACE(fmt::format("{}: peak {:.3f}, loudness {:.3f}, {:.1f} s", name, sound.Peak(), sound.Loudness(),
                                 sound.Seconds()));
        ++recipes;
        EXPECT_LE(sound.Peak(), content::SynthSound::kPeak * 1.0001f);
        const bool isHeldByPeak = sound.Peak() >= content::SynthSound::kPeak * kPeakHeld;
        EXPECT_GE(sound.Loudness(), content::SynthSound::kLoudness * (isHeldByPeak ? kQuietestClick : kQuietest));
        EXPECT_LE(sound.Loudness(), content::SynthSound::kLoudness * 1.0001f);
    }
    EXPECT_GT(recipes, 30);

    SoundData data;
    SoundTable::Fill(data);
    EXPECT_GE(data.AudioBgs.size(), 3u) << "level tracks to vary the matches";
    std::vector<ClipPtr> music = data.AudioBgs;
    music.push_back(data.AudioLobby);
    for (const ClipPtr& clip : music) EXPECT_GE(clip->Length(), kShortestMusicSeconds) << clip->Name();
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
    EXPECT_THAT(failureWith("\"Thrower\": [\"throw\", \"hit-blast\"]", "\"Throwr\": [\"throw\", \"hit-blast\"]"),
                AllOf(HasSubstr("table.json"), HasSubstr("Thrower")));
    EXPECT_THAT(failureWith("\"Batsman\": [\"swing-blade\", \"hit-blade\"]", "\"Batsman\": [\"swing-blade\"]"),
                AllOf(HasSubstr("Batsman"), HasSubstr("two clips")));
    EXPECT_THAT(failureWith("\"DoorOpen\": \"door\"", "\"DoorOpen\": \"creak\""), HasSubstr("creak"));
}

}  // namespace
