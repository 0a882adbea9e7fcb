/*
 * Checks which clip the sound service plays by listening to the mix instead of asking the service.
 * The fixture fills the sound table with tones whose loudness grows with their number, renders
 * audio into memory, and measures one probe tone to learn how loud a step of one number is. A test
 * then triggers a sound, turns the loudness of the next 20 ms back into a clip number and compares
 * it with the number in the expected clip's name. That works for one source at a time, so tests
 * silence the sources between sounds. Fades and switches are checked on the sources' volume, mute
 * and playing state.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Role.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "support/WorldTest.h"

namespace game {
namespace {

constexpr int kRate = 48000;
// Numbers below 100 keep the peak under 1: clip 34, the last in the fixture's table, peaks at
// 0.34, and the extra tone 60 at 0.6.
constexpr float kStepAmplitude = 0.01f;  // clip n is a tone of n times this

/// A tone whose loudness tells which clip of the table sounds.
ClipPtr Tone(int id, float seconds = 2.f) {
    // Two seconds make 96000 mono samples, far longer than a 20 ms measurement, so a clip does not
    // run out while it is being measured.
    std::vector<float> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = float(id) * kStepAmplitude * std::sin(2.f * 3.14159265f * 440.f * float(i) / kRate);
    }
    // The number in the name is what IdOf reads back, so the prefix must stay four characters
    // long.
    return std::make_shared<platform::AudioClip>("Tone" + std::to_string(id), std::move(samples), 1, kRate);
}

class SoundManagerTest : public test::WorldTest {
protected:
    SoundManagerTest() {
        // The loopback is chosen before the first source exists, so the whole mix can be pulled
        // with RenderLoopback at the rate the tones are made for.
        platform::Audio::UseLoopback(kRate);
        platform::GameObject& object = platform::GameObject::Create("SoundManager");
        SoundData& data = object.Add<SoundData>();
        int next = 1;
        // Each call hands out the next number, and braced lists are evaluated from left to right,
        // so the order of these lines fixes the ids: the click is 1, the lobby music 8, the level
        // tracks 9 to 11. Inserting a line shifts the later ids, which does no harm because tests
        // compare against the table and not against literals.
        auto clip = [&] { return Tone(next++); };
        data.AudioClickBtn = clip();
        data.AudioFootStepHuman = clip();
        data.AudioFootStepZombie = clip();
        data.AudioReward = clip();
        data.AudioSpinWheel = clip();
        data.AudioWin = clip();
        data.AudioLose = clip();
        data.AudioLobby = clip();
        data.AudioBgs = {clip(), clip(), clip()};
        data.CinematicAudioClips = {clip(), clip(), clip()};
        data.AudioSingleKills = {clip(), clip(), clip(), clip()};
        data.AudioMultiKills = {clip(), clip()};  // one short of the enumeration
        // The table gets a slot for each role number below kRoleCount, though just the Batsman's
        // slot is filled. Its size matters to the test that passes kRoleCount itself and expects
        // an out-of-range error.
        data.AudioAttacks.resize(kRoleCount);
        data.AudioAttacks[size_t(Role::Batsman)] = {clip(), clip()};
        data.AudioZombieDie = clip();
        data.AudiosHumanDie = {clip(), clip()};
        data.ObjectBroken = clip();
        data.ListAudioCollects = {clip(), clip(), clip()};
        data.Others = {clip(), clip(), clip(), clip()};
        data.reloadGun = clip();
        sound = &object.Add<SoundManager>();
        sound->soundData = &data;
        sound->bgMusic = &object.CreateChild("Music").Add<platform::AudioSource>();
        sound->fxSound = &object.CreateChild("Effects").Add<platform::AudioSource>();
        sound->fxSoundFootStep = &object.CreateChild("Footsteps").Add<platform::AudioSource>();
        sound->endGameSound = &object.CreateChild("EndGame").Add<platform::AudioSource>();
        character = &platform::GameObject::Create("Body").Add<platform::AudioSource>();
        // The service gets its table and sources before this first frame, in which it starts up.
        Step();
        // Something already audible would spoil the measurement, so the unit then stays 0, and the
        // dispatch test refuses to go on with that.
        unit = Loudness() > 0.f ? 0.f : MeasureUnit();
    }

    /// The root mean square of the next 20 ms of the mix.
    static float Loudness() {
        // A fiftieth of a second is 960 frames, and the buffer holds 1920 floats because left and
        // right alternate. The sum takes the left sample of a frame, at index 2 * i. Rendering
        // moves the mix forward, so two calls in a row measure different stretches of sound.
        constexpr int kFrames = kRate / 50;
        std::vector<float> mix(size_t(kFrames) * 2);
        platform::Audio::RenderLoopback(mix);
        double sum = 0.;
        for (int i = 0; i < kFrames; ++i) sum += double(mix[size_t(2 * i)]) * mix[size_t(2 * i)];
        return float(std::sqrt(sum / kFrames));
    }

    // Plays tone 10 alone and divides by 10, which gives the loudness of one id step with the
    // mixer's own gain already included. The last render after Stop uses up 20 ms, so that nothing
    // of the probe reaches the first measurement of a test.
    float MeasureUnit() {
        platform::AudioSource& probe = platform::GameObject::Create("Probe").Add<platform::AudioSource>();
        probe.SetClip(Tone(10));
        probe.Play();
        const float loudness = Loudness() / 10.f;
        probe.Stop();
        Loudness();
        return loudness;
    }

    /// Which clip of the table sounds alone now; 0 for silence.
    int Sounding() {
        const float loudness = Loudness();
        // Clip 34 measures about 34 units and rounds to 34. The reading may be off by less than
        // half a unit, about 1.5 percent at that size. Two sources at once give a number that
        // belongs to neither: tones 6 and 7 in step read as 13.
        return int(std::lround(loudness / unit));
    }

    // "Tone12" gives 12. A null clip gives 0, the same number Sounding reports for silence.
    static int IdOf(const ClipPtr& clip) { return clip ? std::stoi(clip->Name().substr(4)) : 0; }

    // Stops the sources and then renders 20 ms that nobody looks at, so the next measurement
    // starts from quiet.
    void Silence() {
        for (auto* source : {sound->bgMusic.Get(), sound->fxSound.Get(), sound->fxSoundFootStep.Get(), character}) {
            source->Stop();
        }
        Loudness();
    }

    SoundManager* sound = nullptr;
    platform::AudioSource* character = nullptr;
    float unit = 0.f;
};

TEST_F(SoundManagerTest, DispatchPlaysTheClipOfEachValue) {
    ASSERT_GT(unit, 0.f);
    const SoundData& data = *sound->soundData;
    struct Case {
        const char* name;
        std::function<void()> play;
        // A reference into the sound table, which belongs to the fixture and outlives the cases.
        const ClipPtr& expected;
    };
    const Case cases[] = {
        {"single kill GREAT", [&] { sound->PlayFxSound(Congratulation::SingleKill::GREAT); }, data.AudioSingleKills[1]},
        {"multi kill DOUBLE", [&] { sound->PlayFxSound(Congratulation::MultiKill::DOUBLE_KILL); },
         data.AudioMultiKills[0]},
        {"win", [&] { sound->PlayFxSound(LevelResult::Win); }, data.AudioWin},
        {"lose", [&] { sound->PlayFxSound(LevelResult::Lose); }, data.AudioLose},
        {"spin", [&] { sound->PlayFxSound(SoundManager::GameSound::Spin); }, data.AudioSpinWheel},
        {"coin", [&] { sound->PlayFxSound(TypeSoundIngame::PICK_COIN); }, data.ListAudioCollects[0]},
        {"key", [&] { sound->PlayFxSound(TypeSoundIngame::COLLECT_KEY); }, data.ListAudioCollects[2]},
        {"pots", [&] { sound->PlayFxSound(SoundManager::BreakableObjectSound::pots); }, data.ObjectBroken},
        {"tree on a body", [&] { sound->PlayFxSound(SoundManager::BreakableObjectSound::tree, *character); },
         data.ObjectBroken},
        {"teleport", [&] { sound->PlayFxSound(SoundManager::Other::TeleportOut); }, data.Others[2]},
        {"gate", [&] { sound->PlayFxSound(SoundManager::Cinematic::GateOpen); }, data.CinematicAudioClips[2]},
        {"button", [&] { sound->PlaySoundButton(); }, data.AudioClickBtn},
        {"reload", [&] { sound->PlayGunReloadSound(); }, data.reloadGun},
        {"a clip", [&] { sound->PlayFxSound(data.AudioReward); }, data.AudioReward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        // The sound is measured first and the character's source checked while the clip would
        // still be playing; Silence comes last so that this tone does not add to the next one.
        EXPECT_EQ(Sounding(), IdOf(c.expected));
        EXPECT_FALSE(character->IsPlaying());  // the effects source carries them all
        Silence();
    }
}

// Two kinds of failure are told apart. A named value that the call has no sound for throws
// out_of_range, and so does a kill whose index lies past the two-entry table. A number that the
// enumeration does not name, such as 9 or -1, throws invalid_argument. Neither exception derives
// from the other, so the wrong kind fails the case.
TEST_F(SoundManagerTest, UnsupportedValuesFailAndNothingPlays) {
    using GameSound = SoundManager::GameSound;
    struct Case {
        const char* name;
        std::function<void()> call;
        bool outOfRange;  // else an invalid argument
    };
    const Case cases[] = {
        {"undecided result", [&] { sound->PlayFxSound(LevelResult::NotDecided); }, true},
        {"stop boss music", [&] { sound->StopSound(GameSound::BGM_BOSS); }, true},
        {"stop bonus music", [&] { sound->StopSound(GameSound::BGM_BONUS_2); }, true},
        {"stop a teleport", [&] { sound->StopSound(SoundManager::Other::TeleportIn); }, true},
        {"pickup sound NONE", [&] { sound->PlaySoundCollectible(TypeSoundIngame::NONE); }, true},
        {"kill past the table", [&] { sound->PlayFxSound(Congratulation::MultiKill::ULTRA_KILL); }, true},
        {"game sound 9", [&] { sound->PlayFxSound(GameSound(9)); }, false},
        {"other -1", [&] { sound->PlayFxSound(SoundManager::Other(-1)); }, false},
        {"result 3", [&] { sound->StopSound(LevelResult(3)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.outOfRange) {
            EXPECT_THROW(c.call(), std::out_of_range);
        } else {
            EXPECT_THROW(c.call(), std::invalid_argument);
        }
        // No Silence is needed between the cases, since a failed call must not have started a
        // source.
        EXPECT_EQ(Sounding(), 0);
    }
    try {
        sound->PlayFxSound(GameSound(9));
    } catch (const std::invalid_argument& error) {
        // The table has already shown that this value throws; here the message must carry the
        // offending number.
        EXPECT_STREQ(error.what(), "9 is not supported");
    }
}

TEST_F(SoundManagerTest, MusicFadesInOverASecondAndANewTrackEndsAFadeOut) {
    platform::AudioSource& music = *sound->bgMusic;
    sound->PlayFxSound(SoundManager::GameSound::Lobby);
    EXPECT_EQ(music.Clip(), sound->soundData->AudioLobby);
    EXPECT_TRUE(music.IsLooping());
    EXPECT_TRUE(music.IsPlaying());
    // Playback begins at once but at volume 0, and the fade raises it over the following frames.
    EXPECT_EQ(music.Volume(), 0.f);
    StepSeconds(0.5f);
    // The bounds are loose because the fade's curve is not what is tested, just that it is under
    // way at half a second.
    EXPECT_GT(music.Volume(), 0.3f);
    EXPECT_LT(music.Volume(), 0.95f);
    StepSeconds(0.6f);
    EXPECT_EQ(music.Volume(), 1.f);

    sound->StopSound(SoundManager::GameSound::Lobby);
    StepSeconds(1.1f);
    EXPECT_EQ(music.Volume(), 0.f);
    // A finished fade-out also stops the source, rather than leaving a silent loop running.
    EXPECT_FALSE(music.IsPlaying());

    sound->PlayFxSound(SoundManager::GameSound::BGM);
    StepSeconds(0.5f);
    sound->StopSound(SoundManager::GameSound::BGM);
    StepSeconds(0.5f);
    sound->PlayFxSound(SoundManager::GameSound::Lobby);  // during the fade-out
    // The fade-out is half done at this point. The new track must start again from 0 and cancel
    // the old fade, which would otherwise pull the volume down and stop the source about half a
    // second later. The two seconds that follow leave time for that to show.
    EXPECT_EQ(music.Volume(), 0.f);
    StepSeconds(2.f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 1.f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffStartsSilentlyAndComesBackAtOnce) {
    platform::AudioSource& music = *sound->bgMusic;
    sound->SettingMusic(false);
    sound->PlayFxSound(SoundManager::GameSound::BGM_BOSS);
    EXPECT_EQ(music.Clip(), sound->soundData->AudioBgs[0]);
    StepSeconds(1.5f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.IsMuted());
    // With music off the track still runs, muted and at volume 0, and no fade raises it even after
    // 1.5 seconds. Switching music on therefore resumes it at full volume without a restart or a
    // fade.
    EXPECT_EQ(music.Volume(), 0.f);
    sound->SettingMusic(true);
    EXPECT_EQ(music.Volume(), 1.f);
    EXPECT_FALSE(music.IsMuted());

    // The level tracks are drawn at random; the boss track is always the first.
    std::set<int> tracks;
    for (auto kind :
         {SoundManager::GameSound::BGM, SoundManager::GameSound::BGM_BONUS, SoundManager::GameSound::BGM_BONUS_2}) {
        // Twenty draws for three kinds make 60 in all. If the three tracks are equally likely, the
        // chance that one never turns up is below one in a billion, so the comparison of the two
        // sets is practically free of chance.
        for (int i = 0; i < 20; ++i) {
            sound->PlayFxSound(kind);
            tracks.insert(IdOf(music.Clip()));
        }
    }
    std::set<int> all;
    for (const ClipPtr& clip : sound->soundData->AudioBgs) all.insert(IdOf(clip));
    EXPECT_EQ(tracks, all);
    sound->PlayFxSound(SoundManager::GameSound::BGM_BOSS);
    EXPECT_EQ(music.Clip(), sound->soundData->AudioBgs[0]);
}

TEST_F(SoundManagerTest, FootstepLoopStartsOnceUntilStopped) {
    platform::AudioSource& steps = *sound->fxSoundFootStep;
    // Number 60 lies outside the table, so it cannot be mistaken for one of the service's own
    // clips.
    const ClipPtr own = Tone(60);
    sound->PlayFootStep(nullptr);
    EXPECT_EQ(steps.Clip(), sound->soundData->AudioFootStepHuman);
    // A null clip fell back to the human footstep above. While that loop runs, a request with
    // another clip changes nothing; it takes StopSound before the character's own clip is
    // accepted.
    sound->PlayFootStep(own);
    EXPECT_EQ(steps.Clip(), sound->soundData->AudioFootStepHuman);
    EXPECT_TRUE(steps.IsPlaying());

    sound->StopSound(SoundManager::GameSound::Footstep);
    EXPECT_FALSE(steps.IsPlaying());
    EXPECT_FALSE(sound->IsPlayingFootStep());
    sound->PlayFootStep(own);
    EXPECT_EQ(steps.Clip(), own);
    EXPECT_TRUE(steps.IsPlaying());
}

TEST_F(SoundManagerTest, CharacterClipsTakeTheEffectsVolumeOfTheMoment) {
    const SoundData& data = *sound->soundData;
    // The flag picks the half of the role's pair: false plays the swing, true the hit.
    sound->PlayWeaponSound(Role::Batsman, false, *character);
    EXPECT_EQ(character->Clip(), data.AudioAttacks[size_t(Role::Batsman)].swing);
    EXPECT_EQ(character->Volume(), 1.f);
    sound->PlayDeadSound(false, *character);
    EXPECT_EQ(character->Clip(), data.AudioZombieDie);
    sound->PlayDeadSound(true, *character);
    // Human deaths have two clips and either may be picked, so both are accepted.
    EXPECT_TRUE(character->Clip() == data.AudiosHumanDie[0] || character->Clip() == data.AudiosHumanDie[1]);
    Silence();
    sound->PlayWeaponSound(Role::Batsman, true, *character);
    EXPECT_EQ(Sounding(), IdOf(data.AudioAttacks[size_t(Role::Batsman)].hit));
    Silence();

    sound->SettingFxSound(false);
    EXPECT_TRUE(sound->fxSound->IsMuted());
    EXPECT_TRUE(sound->fxSoundFootStep->IsMuted());
    sound->PlayWeaponSound(Role::Batsman, false, *character);
    // The volume is set on the character's source when the clip is played, so a switched-off
    // effects setting shows here as 0 and not as a mute.
    EXPECT_EQ(character->Volume(), 0.f);
    sound->PlaySoundButton();
    EXPECT_EQ(Sounding(), 0);
    // The table has kRoleCount slots, so this index is one past the last. It must throw even while
    // effects are off.
    EXPECT_THROW(sound->PlayWeaponSound(Role(kRoleCount), false, *character), std::out_of_range);
}

TEST_F(SoundManagerTest, StartAppliesTheStoredSwitches) {
    platform::GameObject::Create("Data").Add<PlayerDataManager>().SetSoundSetting(false);
    // The switch is stored as an integer under this key, with 0 for off. Vibration is not stored
    // at all, and the last check expects it to be on by default.
    platform::Preferences::SetInt("MusicSetting", 0);
    // The next run's service reads the switches at its start.
    Restart();
    // The data object must exist before the frame in which the new service starts, because the
    // service takes its switches from there. From here on the test uses objects of the new run and
    // leaves the fixture's pointers alone.
    platform::GameObject::Create("Data").Add<PlayerDataManager>();
    platform::GameObject& object = platform::GameObject::Create("SoundManager");
    SoundManager& fresh = object.Add<SoundManager>();
    fresh.bgMusic = &object.CreateChild("Music").Add<platform::AudioSource>();
    fresh.fxSound = &object.CreateChild("Effects").Add<platform::AudioSource>();
    fresh.fxSoundFootStep = &object.CreateChild("Footsteps").Add<platform::AudioSource>();
    Step();
    EXPECT_TRUE(fresh.fxSound->IsMuted());
    EXPECT_EQ(fresh.fxSoundFootStep->Volume(), 0.f);
    EXPECT_TRUE(fresh.bgMusic->IsMuted());
    EXPECT_EQ(fresh.MusicVolume(), 0.f);
    EXPECT_TRUE(fresh.IsOnVibration());
}

}  // namespace
}  // namespace game
