/*
 * Checks how audio sources sound and how long they count as playing. The AudioTest cases mix into
 * memory and measure loudness, mostly as a ratio to a reference taken the same way, so that the
 * absolute level matters little. Two clocks are at work: Render moves the mix on, while Step and
 * StepSeconds move the game's time, on which a source's playing runs out and moved objects are
 * carried over to the mix. The last test uses the game's time alone.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

constexpr int kRate = 48000;
// A tone of 440 Hz has 44 whole cycles in 0.1 s, so its measured level does not depend on where
// the window begins.
constexpr int kWindow = kRate / 10;  // frames in a measured window of 0.1 s

std::shared_ptr<const AudioClip> Tone(float seconds, float amplitude = 0.25f) {
    std::vector<float> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.f * kPi * 440.f * float(i) / kRate);
    }
    return std::make_shared<AudioClip>("Tone", std::move(samples), 1, kRate);
}

struct Loudness {
    float left = 0.f, right = 0.f;
};

/// Renders the real mix into memory and measures it.
class AudioTest : public test::WorldTest {
protected:
    AudioTest() { Audio::UseLoopback(kRate); }

    /// The root mean square of each channel over the next `frames` of the mix.
    static Loudness Render(int frames = kWindow) {
        // The mix is interleaved stereo, left at even places and right at odd ones. Each call
        // takes the next stretch, so two calls in a row measure different moments.
        std::vector<float> mix(size_t(frames) * 2);
        Audio::RenderLoopback(mix);
        double left = 0., right = 0.;
        for (int i = 0; i < frames; ++i) {
            left += mix[size_t(2 * i)] * mix[size_t(2 * i)];
            right += mix[size_t(2 * i + 1)] * mix[size_t(2 * i + 1)];
        }
        return {float(std::sqrt(left / frames)), float(std::sqrt(right / frames))};
    }

    static AudioSource& FlatSource() { return GameObject::Create("Speaker").Add<AudioSource>(); }

    const std::shared_ptr<const AudioClip> tone = Tone(1.f);
};

TEST_F(AudioTest, VolumeMuteAndMasterVolumeScaleTheMix) {
    AudioSource& reference = FlatSource();
    reference.SetClip(tone);
    reference.Play();
    const float full = Render().left;
    ASSERT_GT(full, 0.05f);
    reference.Stop();
    EXPECT_EQ(Render().left, 0.f);

    struct Case {
        const char* name;
        float volume;
        bool muted;
        float master;
        float expected;
    };
    for (const Case& c : {Case{"half volume", 0.5f, false, 1.f, 0.5f}, Case{"muted", 1.f, true, 1.f, 0.f},
                          Case{"half master volume", 1.f, false, 0.5f, 0.5f}, Case{"both", 0.5f, false, 0.5f, 0.25f}}) {
        SCOPED_TRACE(c.name);
        Audio::SetVolume(c.master);
        AudioSource& source = FlatSource();
        source.SetClip(tone);
        source.SetVolume(c.volume);
        source.SetMuted(c.muted);
        source.Play();
        EXPECT_NEAR(Render().left / full, c.expected, 0.01f);
        // Stopped so that its tone of 1 s does not add to the next case.
        source.Stop();
    }
}

TEST_F(AudioTest, SixteenBitAndStereoClipsSoundAsTheirSamplesSay) {
    std::vector<int16_t> shorts(kRate / 2);
    std::vector<float> stereo(static_cast<size_t>(kRate));
    for (size_t i = 0; i < shorts.size(); ++i) {
        const float wave = 0.25f * std::sin(2.f * kPi * 440.f * float(i) / kRate);
        // Full scale is 32767 for 16 bits and 1 for floats, which makes the two clips equally
        // loud.
        shorts[i] = int16_t(std::lround(wave * 32767.f));
        stereo[2 * i] = wave;  // the right channel stays silent
    }
    AudioSource& source = FlatSource();
    source.SetClip(tone);
    source.Play();
    const float floats = Render().left;
    source.SetClip(std::make_shared<AudioClip>("Shorts", std::move(shorts), 1, kRate));
    source.Play();
    EXPECT_NEAR(Render().left / floats, 1.f, 0.01f);
    source.SetClip(std::make_shared<AudioClip>("Stereo", std::move(stereo), 2, kRate));
    source.Play();
    const Loudness loudness = Render();
    EXPECT_GT(loudness.left, 0.05f);
    EXPECT_LT(loudness.right, 0.01f);
    // 48000 samples in two channels are 24000 frames, or 0.5 s at 48000 Hz.
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 0.5f);

    // Six samples would fill one frame of six channels, so it is the channel count that is
    // refused; in the next line three samples do not divide into two channels.
    EXPECT_THROW(AudioClip("Surround", std::vector<float>(6), 6, kRate), std::invalid_argument);
    EXPECT_THROW(AudioClip("Ragged", std::vector<float>(3), 2, kRate), std::invalid_argument);
}

TEST_F(AudioTest, AClipThatMakesItsSamplesMakesThemOnceWhenFirstPlayedAndLeavesThemToTheDevice) {
    std::vector<int16_t> shorts(kRate / 2);
    for (size_t i = 0; i < shorts.size(); ++i) {
        shorts[i] = int16_t(std::lround(0.25f * std::sin(2.f * kPi * 440.f * float(i) / kRate) * 32767.f));
    }
    AudioSource& source = FlatSource();
    source.SetClip(std::make_shared<AudioClip>("Made", shorts, 1, kRate));
    source.Play();
    const float given = Render().left;
    ASSERT_GT(given, 0.05f);

    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "made when played");
        int made = 0;
        // This clip gets a sample count and a maker instead of samples, so its length is known,
        // 24000 / 48000 = 0.5 s, before the maker has run.
        const auto clip = std::make_shared<AudioClip>("Made", shorts.size(), 1, kRate, [&] {
            ++made;
            return shorts;
        });
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
        if (prepared) {
            clip->Prepare();
        } else {
            EXPECT_FALSE(clip->HasSamples());
        }
        source.SetClip(clip);
        source.Play();
        EXPECT_NEAR(Render().left / given, 1.f, 0.01f);
        EXPECT_FALSE(clip->HasSamples()) << "given up to the device's copy";
        // Once the device has its copy, neither Prepare nor the second Play may run the maker
        // again; made stays at 1.
        clip->Prepare();
        source.Play();
        EXPECT_NEAR(Render().left / given, 1.f, 0.01f);
        EXPECT_EQ(made, 1);
    }

    // A maker that gives the wrong count fails where the clip is first played, and again at the next play.
    int tries = 0;
    source.SetClip(std::make_shared<AudioClip>("Short", shorts.size(), 1, kRate, [&] {
        ++tries;
        return std::vector<int16_t>(10);
    }));
    // The maker returns 10 samples where 24000 were announced. The failure does not count as
    // having made them, so the second Play runs the maker again and tries reaches 2.
    EXPECT_THROW(source.Play(), std::logic_error);
    EXPECT_THROW(source.Play(), std::logic_error);
    EXPECT_EQ(tries, 2);
}

TEST_F(AudioTest, OneShotsSumWithTheClipAndEachOther) {
    AudioSource& source = FlatSource();
    source.PlayOneShot(tone);
    const float one = Render().left;
    // Only 0.1 s of the 1 s tone has been rendered, so without Stop the rest would add to the sum
    // below.
    source.Stop();
    Render();

    source.SetClip(tone);
    source.Play();
    // The sum peaks at 0.25 * 2 = 0.5, below full scale, so clipping does not spoil the ratio.
    source.PlayOneShot(tone, 0.5f);
    source.PlayOneShot(tone, 0.5f);
    // Started together, the three are in phase: 1 + 0.5 + 0.5.
    EXPECT_NEAR(Render().left / one, 2.f, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopingClipSoundsOnAndAnotherEnds) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        AudioSource& source = FlatSource();
        source.SetClip(Tone(0.1f));
        source.SetLooping(looping);
        source.Play();
        // A quarter of a second is past the clip's 0.1 s, so the next window is silent unless the
        // clip loops. IsPlaying follows the game's time, which is why that is stepped past the end
        // as well before the check.
        Render(kRate / 4);
        EXPECT_EQ(Render().left > 0.05f, looping);
        StepSeconds(0.3f);
        EXPECT_EQ(source.IsPlaying(), looping);
        source.Stop();
    }
}

TEST_F(AudioTest, ASpatialSourceFollowsItsObjectAroundTheListener) {
    GameObject& ears = GameObject::Create("Camera");
    ears.Add<AudioListener>();
    GameObject& speaker = GameObject::Create("Speaker");
    speaker.SetPosition({3.f, 0.f, 0.f});
    AudioSource& source = speaker.Add<AudioSource>();
    source.SetSpatial(true);
    source.SetClip(tone);
    source.SetLooping(true);
    source.Play();
    // A step follows each move, so that the new positions reach the mix before it is measured.
    Step();
    const Loudness right = Render();
    EXPECT_GT(right.right, 2.f * right.left) << "x is to the right of a listener looking along z";

    speaker.SetPosition({-3.f, 0.f, 0.f});
    Step();
    const Loudness left = Render();
    EXPECT_GT(left.left, 2.f * left.right);

    ears.SetRotation(AngleAxis(180.f, kUp));  // turned round, the listener has -x on its right
    Step();
    const Loudness turned = Render();
    EXPECT_GT(turned.right, 2.f * turned.left);

    speaker.SetPosition({-30.f, 0.f, 0.f});
    Step();
    EXPECT_LT(Render().right, 0.5f * turned.right) << "farther is quieter";
}

TEST_F(AudioTest, AClipPlayedAtAPointSoundsWithoutAnObject) {
    // No listener is added and no frame is stepped before the sound is measured.
    Audio::PlayClipAtPoint(tone, {0.f, 0.f, 2.f}, 0.5f);
    const Loudness loudness = Render();
    EXPECT_GT(loudness.left, 0.01f);
    EXPECT_NEAR(loudness.left, loudness.right, 0.01f) << "straight ahead";
}

TEST_F(AudioTest, AnInactiveSourceDoesNotPlayAndDeactivatingStopsOne) {
    AudioSource& source = FlatSource();
    source.SetClip(tone);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Render().left, 0.f);

    source.SetEnabled(true);
    source.Play();
    EXPECT_GT(Render().left, 0.05f);
    // Deactivating the object takes effect at once, with no step in between.
    source.Node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Render().left, 0.f);
}

/// Whatever device the machine has, or none: the game's view of playing does not change.
class AudioClockTest : public test::WorldTest {};

TEST_F(AudioClockTest, ASourcePlaysForTheClipsLengthAtItsPitch) {
    struct Case {
        float pitch;
        bool looping;
        float playingAt, stoppedAt;  // seconds
    };
    const auto clip = Tone(0.5f);
    // At pitch 2 the clip of 0.5 s lasts 0.25 s, so 0.2 and 0.3 s lie on either side of its end. A
    // negative stoppedAt marks the loop, which has no end to check.
    for (const Case& c : {Case{1.f, false, 0.45f, 0.55f}, Case{2.f, false, 0.2f, 0.3f}, Case{1.f, true, 3.f, -1.f}}) {
        SCOPED_TRACE(c.pitch);
        auto& source = GameObject::Create("Speaker").Add<AudioSource>();
        source.SetClip(clip);
        source.SetPitch(c.pitch);
        source.SetLooping(c.looping);
        source.Play();
        StepSeconds(c.playingAt);
        EXPECT_TRUE(source.IsPlaying());
        if (c.stoppedAt < 0.f) continue;
        StepSeconds(c.stoppedAt - c.playingAt);
        EXPECT_FALSE(source.IsPlaying());
    }

    // A loop that is switched off plays its pass to the end.
    auto& source = GameObject::Create("Speaker").Add<AudioSource>();
    source.SetClip(clip);
    source.SetLooping(true);
    source.Play();
    // At 0.7 s the second pass is 0.2 s in and runs to 1.0 s: still playing at 0.95 s, ended by
    // 1.05 s.
    StepSeconds(0.7f);
    source.SetLooping(false);
    StepSeconds(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace platform
