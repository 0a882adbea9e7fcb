#pragma once

#include <memory>
#include <vector>

#include "content/kit/Asset.h"
#include "platform/audio/AudioClip.h"

namespace content {

/// Mono samples made by the synthesiser, from -1 to 1.
struct SynthSound {
    static constexpr int kSampleRate = 44100;  ///< Frames a second.
    /// The ceiling of every sound's samples. The headroom under full scale leaves room for the music under the
    /// loudest effect, so that the two together never clip.
    static constexpr float kPeak = 0.7f;
    /// The level of every effect at volume 1, as `Loudness` measures it, so that sounds match; a sound whose peak
    /// would pass `kPeak` first stays quieter.
    static constexpr float kLoudness = 0.2f;
    /// The share of `kLoudness` (and of `kPeak`) that music is scaled to, so that it lies under the effects.
    static constexpr float kMusicShare = 0.4f;
    /// Seconds of each stretch over which loudness is measured.
    static constexpr float kStretchSeconds = 0.05f;
    static_assert(kPeak * (1.f + kMusicShare) <= 1.f, "the music and the loudest effect together pass full scale");

    std::vector<float> samples;
    int sampleRate = kSampleRate;
    /// Made to repeat: the end runs on into the start with no step between them.
    bool isLoop = false;

    float Seconds() const { return float(samples.size()) / float(sampleRate); }
    /// The largest magnitude of any sample.
    float Peak() const;
    /// How loud the sound gets to the ear: the root mean square of its loudest stretch, which silence does not lower,
    /// after a weighting that, as hearing does, counts the highs above about 1.7 kHz up to 4 dB more and the deepest
    /// lows less.
    float Loudness() const;
    /// The samples as a clip that sources can play.
    std::shared_ptr<const AudioClip> ToClip(std::string name) const;
};

/// Renders a sound effect: layers of one voice each, mixed and then scaled to `kLoudness` times the recipe's "volume"
/// (default 1), or less where the peak would pass `kPeak` times it, so that sounds match in level and none clips.
///
///     {"volume": 0.8, "layers": [
///         {"wave": "square", "pitch": [660, 1320], "length": 0.08, "decay": 0.05, "sustain": 0.4, "release": 0.1},
///         {"wave": "noise", "highpass": 3000, "length": 0.02, "release": 0.05, "volume": 0.3, "delay": 0.01}]}
///
/// A voice reads "wave" ("sine", "square", "saw", "triangle" or "noise"), "pitch" in Hz (or [from, to], swept
/// evenly in pitch over the voice), "length" (seconds held, 0.1), an envelope of "attack" (0.005), "decay" (0.05),
/// "sustain" (level held after the decay, 0.7) and "release" (seconds of fading after the hold, 0.1), "lowpass" and
/// "highpass" (Hz), "volume" (1) and "delay" (seconds from the start). With "loop": true the tail of the sound wraps
/// round into its start, for an effect that repeats, and "length" at the top sets the loop's seconds.
SynthSound SynthesizeEffect(const Asset& recipe);

/// Renders a music loop from patterns of notes. It repeats without a click: notes that ring past the end carry on at
/// the start.
///
///     {"tempo": 110, "bars": 2, "instruments": {"lead": {"wave": "square", "release": 0.1, "lowpass": 3000}},
///      "tracks": [{"play": "lead", "notes": "E4 . G4 - A4 . . . | C5 - B4 . G4 . E4 ."},
///                 {"play": "lead", "chords": "Am . . . F . . . | C . . . G . . .", "octave": 3, "volume": 0.4},
///                 {"drums": "k . h . s . h . | k k h . s . h o"}]}
///
/// The loop lasts "bars" bars of "beats" (4) beats of "steps" (4) steps; each track's tokens fill one step each and
/// repeat to the loop's end. A note is a letter, an optional '#' or 'b' and an octave ("F#3"); a chord is a root with
/// "", "m", "7", "m7", "maj7", "dim", "sus2" or "sus4" ("Bbm7"); "-" holds what sounds, "." rests, and "|" only marks
/// bars; a track's steps must fill the loop a whole number of times. Drums are "k" kick, "s" snare, "h" closed and
/// "o" open hat. An instrument is a voice without "pitch", which may add "bend" (semitones over each note). A track
/// reads "volume" (1); the whole loop is scaled as an effect is, to `kMusicShare` of its level.
SynthSound SynthesizeMusic(const Asset& recipe);

/// Music when the recipe has a "tempo", else an effect.
SynthSound Synthesize(const Asset& recipe);
/// The frames that the music recipe lasts, read without rendering it.
size_t MusicFrames(const Asset& recipe);
/// The sound recipe at `path`, such as "sounds/coin.json", as a clip shared within the application; the clip is named
/// after the path without ".json". An effect is rendered once while its file stays unchanged, and kept. A music clip
/// renders its samples when it is first played or prepared (`AudioClip::Prepare`), and lasts while something holds
/// it: the tracks that nobody plays cost no memory.
std::shared_ptr<const AudioClip> LoadSound(const std::string& path);

}  // namespace content
