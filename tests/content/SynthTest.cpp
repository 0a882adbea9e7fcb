/*
 * Renders sound recipes from JSON into sample buffers and measures the result: its peak, its
 * loudness over a window and its steps between neighbouring samples. Make turns recipe text into a
 * sound through content::Synthesize, and ExpectLevel holds a sound to the common scaling rule.
 * Effects must begin and end near silence, while music must join its end to its start. Later cases
 * play a loop through the loopback mix and check when content::LoadSound renders, shares and
 * releases clips.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/KitTestSupport.h"
#include "content/kit/SynthSound.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

using content::Asset;
using content::SynthSound;
using ::testing::HasSubstr;

SynthSound Make(const std::string& text) {
    return content::Synthesize(Asset::Parse(text, "sounds/test.json"));
}

/// The largest change from one sample to the next, within the sound.
float LargestStep(const std::vector<float>& samples) {
    // Starts at the second sample, so an empty or one-sample sound gives 0. The step from the last
    // sample back to the first is left out; the loop test measures that seam itself.
    float step = 0.f;
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// The root mean square of a window, summed in double because float would lose precision over
// thousands of small squares. The window must lie within the samples, and count must be above 0,
// as it divides the sum.
float Loudness(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0.;
    for (size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
    return float(std::sqrt(sum / double(count)));
}

/// Scaled as every sound is: as loud as its volume asks, unless its peak meets the ceiling first.
void ExpectLevel(const SynthSound& sound, float volume, const std::string& what) {
    // Both ratios must stay within volume and the larger must reach it. At volume 0.5, a peak at
    // 0.3 of its ceiling with a loudness at 0.5 of its target passes; both at 0.4 fails the last
    // check. The factor 1.0001 leaves room for float rounding.
    EXPECT_LE(sound.Peak(), SynthSound::kPeak * volume * 1.0001f) << what;
    EXPECT_LE(sound.Loudness(), SynthSound::kLoudness * volume * 1.0001f) << what;
    EXPECT_NEAR(std::max(sound.Peak() / SynthSound::kPeak, sound.Loudness() / SynthSound::kLoudness), volume, 1e-4f)
        << what;
}

TEST(SynthTest, EffectsMatchInLevelNeverClipAndStartAndEndInSilence) {
    // The expected seconds are the latest end of a layer: its delay, length and release added up.
    // The noise of the first case ends at 0.25 + 0.1 + 0.05 = 0.4 s. A layer that gives no release
    // is expected to take 0.1 s more, so a length of 0.05 gives 0.15.
    struct Case {
        std::string recipe;
        float seconds, volume;
    };
    const std::vector<Case> cases = {
        // Three layers that would sum far past full scale.
        {R"({"layers": [{"wave": "square", "pitch": 220, "length": 0.2, "release": 0.1, "volume": 3},
                        {"wave": "saw", "pitch": [220, 880], "length": 0.3, "volume": 3},
                        {"wave": "noise", "delay": 0.25, "length": 0.1, "release": 0.05, "lowpass": 2000}]})",
         0.4f, 1.f},
        {R"({"volume": 0.5, "layers": [{"wave": "sine", "pitch": 440, "length": 0.05, "volume": 0.01}]})", 0.15f, 0.5f},
        {R"({"volume": 0.5, "layers": [{"wave": "triangle", "pitch": 300, "highpass": 200, "length": 0.05}]})", 0.15f,
         0.5f},
        // A sharp click: its peak meets the ceiling before it is as loud as the others.
        {R"({"layers": [{"wave": "noise", "attack": 0.001, "length": 0.004, "release": 0.004}, {"wave": "sine",
            "pitch": 100, "delay": 0.1, "length": 0.3, "volume": 0.001}]})",
         0.5f, 1.f},
    };
    for (const Case& c : cases) {
        const SynthSound sound = Make(c.recipe);
        EXPECT_NEAR(sound.Seconds(), c.seconds, 1e-3f) << c.recipe;
        ExpectLevel(sound, c.volume, c.recipe);
        EXPECT_LT(std::abs(sound.samples.front()), 0.01f) << c.recipe;
        EXPECT_LT(std::abs(sound.samples.back()), 0.01f) << c.recipe;
        EXPECT_FALSE(sound.isLoop);
    }
    // Takes the last case, so the click must stay at the end of the list. Full peak with loudness
    // below target shows that the ceiling set its level.
    const SynthSound click = Make(cases.back().recipe);
    EXPECT_NEAR(click.Peak(), SynthSound::kPeak, 1e-4f);
    EXPECT_LT(click.Loudness(), SynthSound::kLoudness);
    // Sounds of every make-up come out equally loud.
    for (const char* wave : {"sine", "square", "saw", "noise"}) {
        const SynthSound sound =
            Make(fmt::format(R"({{"layers": [{{"wave": "{}", "length": 0.3, "volume": 0.2}}]}})", wave));
        EXPECT_NEAR(sound.Loudness(), SynthSound::kLoudness, 1e-4f) << wave;
    }
    const std::string noise = R"({"seed": 4, "layers": [{"wave": "noise", "length": 0.1}]})";
    EXPECT_EQ(Make(noise).samples, Make(noise).samples) << "the same every run";
}

TEST(SynthTest, MusicLoopsWithTheTailOfTheLastNoteRingingIntoTheStart) {
    // One bar of 4 beats at 120 a minute: 2 s. The only note starts on the last step and rings for a second.
    const SynthSound music = Make(R"({"tempo": 120, "instruments": {"bell": {"wave": "sine", "release": 1}},
        "tracks": [{"play": "bell", "notes": ". . . . . . . . . . . . . . . C4"}]})");
    ASSERT_TRUE(music.isLoop);
    EXPECT_EQ(music.samples.size(), size_t(2 * SynthSound::kSampleRate));
    ExpectLevel(music, SynthSound::kMusicShare, "music");
    // Sixteen steps share the 2 s, so the last starts at 1.875 s and ends with the bar. Its
    // release fades over the first second of the loop, which makes the first tenth loud and leaves
    // the tenth from 1 s on silent.
    const size_t tenth = SynthSound::kSampleRate / 10;
    EXPECT_GT(Loudness(music.samples, 0, tenth), 0.5f * SynthSound::kMusicShare * SynthSound::kLoudness)
        << "the start carries the tail";
    EXPECT_LT(Loudness(music.samples, music.samples.size() / 2, tenth), 1e-4f) << "silence mid-bar";
    // The seam is no larger a step than the sine makes anywhere else: no click.
    const float seam = std::abs(music.samples.front() - music.samples.back());
    EXPECT_LE(seam, LargestStep(music.samples) * 1.05f);
    // Bounds the step itself, because a click elsewhere in the loop would raise the largest step
    // and let a bad seam pass the comparison above.
    EXPECT_LT(LargestStep(music.samples), 0.1f);
}

TEST(SynthTest, ChordsDrumsAndHeldNotesFillTheirSteps) {
    // Four steps of a quarter second each. A held note sounds through its "-" and falls silent at the rest.
    constexpr float kMusicLevel = SynthSound::kMusicShare * SynthSound::kLoudness;
    const auto loudAt = [](const SynthSound& sound, int step) {
        // Measures the middle half of a step, away from the attack and release at its edges. Step
        // 2 is measured from 0.5625 to 0.6875 s, well after a release of 0.01 s that began at 0.5
        // s.
        const size_t quarter = size_t(sound.sampleRate) / 4;
        return Loudness(sound.samples, size_t(step) * quarter + quarter / 4, quarter / 2);
    };
    const SynthSound held = Make(R"({"tempo": 60, "beats": 1, "instruments": {"organ": {"wave": "sine",
        "release": 0.01}}, "tracks": [{"play": "organ", "notes": "A4 - . ."}]})");
    EXPECT_GT(loudAt(held, 0), 0.6f * kMusicLevel);
    EXPECT_GT(loudAt(held, 1), 0.6f * kMusicLevel);
    EXPECT_LT(loudAt(held, 2), 1e-3f);

    const SynthSound drums = Make(R"({"tempo": 60, "beats": 1, "tracks": [{"drums": ". k . ."}]})");
    EXPECT_LT(loudAt(drums, 0), 1e-3f);
    EXPECT_GT(loudAt(drums, 1), 0.2f * kMusicLevel);

    // A chord is its notes sounded together.
    const std::string organ = R"({"tempo": 60, "beats": 1, "instruments": {"organ": {"wave": "sine"}}, "tracks": )";
    // Am7 at octave 3 is A3, C4, E4 and G4: the chord is stacked upward from its root, so the
    // notes after A pass into octave 4.
    const SynthSound chord = Make(organ + R"([{"play": "organ", "chords": "Am7 - . .", "octave": 3}]})");
    const SynthSound notes = Make(organ + R"([{"play": "organ", "notes": "A3 - . ."}, {"play": "organ", "notes":
        "C4 - . ."}, {"play": "organ", "notes": "E4 - . ."}, {"play": "organ", "notes": "G4 - . ."}]})");
    ASSERT_EQ(chord.samples.size(), notes.samples.size());
    float largest = 0.f;
    for (size_t i = 0; i < chord.samples.size(); ++i) {
        largest = std::max(largest, std::abs(chord.samples[i] - notes.samples[i]));
    }
    EXPECT_LT(largest, 1e-5f);
}

TEST(SynthTest, TheDemoSoundsRenderIntoClips) {
    for (const char* path : {"demo/coin.json", "demo/theme.json"}) {
        const SynthSound sound = content::Synthesize(Asset::Load(path));
        ExpectLevel(sound, sound.isLoop ? SynthSound::kMusicShare : 0.8f, path);
        const auto clip = content::LoadSound(path);
        EXPECT_EQ(clip->FrameCount(), sound.samples.size());
        EXPECT_EQ(clip->SampleRate(), SynthSound::kSampleRate);
    }
    EXPECT_EQ(content::LoadSound("demo/theme.json")->Name(), "demo/theme");
}

TEST(SynthTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    const std::string music = R"({"tempo": 100, "instruments": {"lead": {"wave": "sine"}}, "tracks": [TRACK]})";
    const auto track = [&](const std::string& text) {
        std::string recipe = music;
        return recipe.replace(recipe.find("TRACK"), 5, text);
    };
    // List places count from 0, but steps within a line of notes count from 1, and a held "-" is a
    // step too: in "C4 - C" the bad note is at step 3.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"layers": [{"wave": "organ"}]})", "sounds/test.json: layers[0].wave \"organ\" is not one of"},
        {R"({"layers": [{"wave": "sine", "pitch": 0}]})", "layers[0].pitch must be above 0 Hz"},
        {R"({"layers": [{"wave": "sine", "sustain": 2}]})", "layers[0].sustain must be from 0 to 1"},
        {R"({"layers": []})", "the file has no \"layers\" to sound"},
        {track(R"({"play": "lead", "notes": "C4 H4"})"), "tracks[0].notes has \"H4\" at step 2, which is not a note"},
        {track(R"({"play": "lead", "notes": "C4 - C"})"), "has \"C\" at step 3, which is not a note with an octave"},
        {track(R"({"play": "lead", "chords": "Am Cx"})"),
         "tracks[0].chords has \"Cx\" at step 2, which is not a chord"},
        {track(R"({"play": "bass", "notes": "C4"})"), "tracks[0].play names no instrument"},
        {track(R"({"drums": "k x"})"), "tracks[0].drums has \"x\" at step 2, which is not a drum"},
        {track(R"({"play": "lead"})"), "tracks[0] needs either \"notes\" or \"chords\""},
        {R"({"tempo": 0, "tracks": []})", "tempo must be above 0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(test::AssetFailureOf([&] { Make(text); }), HasSubstr(expected)) << text;
    }
}

class SynthMixTest : public test::WorldTest {};

TEST_F(SynthMixTest, ALoopPlaysRoundAndRoundThroughTheMixWithoutAClick) {
    // The mix runs at the clip's own rate, so a pass takes as many frames as the loop has samples.
    // The buffer below therefore holds three whole passes with two joins between them.
    platform::Audio::UseLoopback(SynthSound::kSampleRate);
    // Half a second of a held sine, whose release runs on into the next pass.
    const SynthSound loop = Make(R"({"tempo": 120, "beats": 1, "instruments": {"organ": {"wave": "sine",
        "release": 0.1}}, "tracks": [{"play": "organ", "notes": "C4 - - -"}]})");
    auto& source = platform::GameObject::Create("Speaker").Add<platform::AudioSource>();
    source.SetClip(loop.ToClip("loop"));
    source.SetLooping(true);
    source.Play();
    std::vector<float> mix(loop.samples.size() * 2 * 3);  // three passes of stereo
    platform::Audio::RenderLoopback(mix);
    float peak = 0.f, step = 0.f;
    for (size_t i = 0; i < mix.size(); ++i) {
        peak = std::max(peak, std::abs(mix[i]));
        // Left and right alternate in the mix, so the previous sample of the same channel is two
        // places back.
        if (i >= 2) step = std::max(step, std::abs(mix[i] - mix[i - 2]));
    }
    // Without this bound a silent mix would pass the two checks below.
    EXPECT_GT(peak, 0.5f * loop.Peak());
    EXPECT_LE(peak, 1.f) << "nothing clips";
    EXPECT_LT(step, 0.06f) << "no click where a pass meets the next";
}

class LoadSoundTest : public test::WorldTest {};

TEST_F(LoadSoundTest, MusicIsRenderedOnlyWhenNeededToTheSamplesOfARenderingAtOnceAndLetGoWhenNoLongerHeld) {
    int tracks = 0;
    for (const auto& [name, recipe] : Asset::LoadFolder("sounds")) {
        if (!recipe.Has("tempo")) continue;
        SCOPED_TRACE(name);
        const std::string path = "sounds/" + name + ".json";
        const auto atOnce = content::Synthesize(recipe).ToClip(name);
        auto clip = content::LoadSound(path);
        EXPECT_FALSE(clip->HasSamples());
        EXPECT_EQ(clip->FrameCount(), atOnce->FrameCount());
        // Every other track is made on the worker thread, the rest where it is first needed.
        if (tracks++ % 2 == 0) clip->Prepare();
        EXPECT_TRUE(std::ranges::equal(*clip->Shorts(), *atOnce->Shorts()));
        EXPECT_EQ(content::LoadSound(path), clip) << "shared while held";

        // A weak pointer watches the clip without holding it. That it expires once the test drops
        // its own reference shows that LoadSound keeps no owning reference to music.
        const std::weak_ptr<const platform::AudioClip> held = clip;
        clip.reset();
        EXPECT_TRUE(held.expired());
        EXPECT_FALSE(content::LoadSound(path)->HasSamples()) << "made afresh when needed again";
    }
    EXPECT_GE(tracks, 6);
    const auto effect = content::LoadSound("sounds/coin.json");
    EXPECT_TRUE(effect->HasSamples());
    const std::weak_ptr<const platform::AudioClip> kept = effect;
    EXPECT_FALSE(kept.expired()) << "effects stay for the application";
}

}  // namespace
