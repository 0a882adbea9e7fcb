#include "content/kit/SynthSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <sstream>

#include "platform/math/RandomGenerator.h"

namespace content {

namespace {

constexpr float kTwoPi = 2.f * kPi;
constexpr float kShortestEdge = 0.002f;  ///< Seconds: attacks and releases shorter than this would click.
constexpr float kLongest = 60.f;         ///< Seconds; a longer sound is surely a slip.
constexpr int kSemitonesPerOctave = 12;
constexpr float kConcertA = 440.f;  ///< Hz of A4, note 69.
constexpr int kConcertANote = 69;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// One sounding line: an oscillator through an envelope and filters.
struct Voice {
    Wave wave = Wave::Sine;
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;  ///< Seconds, and a level for sustain.
    float lowpass = 0.f, highpass = 0.f;                                   ///< Hz; 0 for none.
    float volume = 1.f;
    float bend = 0.f;  ///< Semitones over the voice's whole sound.
};

Voice ReadVoice(const Asset& asset, Voice voice = {}) {
    if (asset.Has("wave")) {
        voice.wave = asset["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                                {"square", Wave::Square},
                                                {"saw", Wave::Saw},
                                                {"triangle", Wave::Triangle},
                                                {"noise", Wave::Noise}});
    }
    asset.Read("attack", voice.attack);
    asset.Read("decay", voice.decay);
    asset.Read("sustain", voice.sustain);
    asset.Read("release", voice.release);
    asset.Read("lowpass", voice.lowpass);
    asset.Read("highpass", voice.highpass);
    asset.Read("volume", voice.volume);
    asset.Read("bend", voice.bend);
    for (const char* key : {"attack", "decay", "release", "lowpass", "highpass", "volume"}) {
        if (asset.Get(key, 0.f) < 0.f) asset[key].Fail("must not be below 0");
    }
    if (voice.sustain < 0.f || voice.sustain > 1.f) asset["sustain"].Fail("must be from 0 to 1");
    voice.attack = std::max(voice.attack, kShortestEdge);
    voice.release = std::max(voice.release, kShortestEdge);
    return voice;
}

float Envelope(const Voice& voice, float hold, float t) {
    const auto level = [&](float at) {
        if (at < voice.attack) return at / voice.attack;
        if (at < voice.attack + voice.decay) return 1.f - (1.f - voice.sustain) * (at - voice.attack) / voice.decay;
        return voice.sustain;
    };
    if (t < hold) return level(t);
    return level(hold) * std::max(0.f, 1.f - (t - hold) / voice.release);
}

/// One filter pole: the share of the gap to the input closed each sample.
float PoleOf(float hz, int sampleRate) {
    return hz > 0.f ? 1.f - std::exp(-kTwoPi * hz / float(sampleRate)) : 1.f;
}

/// Adds the voice sounding from `start` (samples) for `hold` seconds plus its release, its pitch going from `from` to
/// `to` Hz. With `wrap` what runs past the end goes on at the start.
void Render(std::vector<float>& out, int sampleRate, size_t start, const Voice& voice, float from, float to, float hold,
            float gain, bool wrap, RandomGenerator& random) {
    const float seconds = hold + voice.release;
    const size_t count = size_t(std::ceil(seconds * float(sampleRate)));
    const float lowPole = PoleOf(voice.lowpass, sampleRate), highPole = PoleOf(voice.highpass, sampleRate);
    const float ratio = (to / from) * std::exp2(voice.bend / kSemitonesPerOctave);
    // Each sample's pitch is the last one's times this, which sweeps evenly in pitch over the whole sound.
    const double growth = std::pow(double(ratio), 1. / (double(seconds) * sampleRate));
    double hz = from, phase = 0.;
    float low = 0.f, high = 0.f;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(sampleRate);
        phase += hz / sampleRate;
        hz *= growth;
        phase -= std::floor(phase);
        const float p = float(phase);
        float sample = 0.f;
        switch (voice.wave) {
            case Wave::Sine: sample = std::sin(kTwoPi * p); break;
            case Wave::Square: sample = p < 0.5f ? 1.f : -1.f; break;
            case Wave::Saw: sample = 2.f * p - 1.f; break;
            case Wave::Triangle: sample = 4.f * std::abs(p - 0.5f) - 1.f; break;
            case Wave::Noise: sample = random.Range(-1.f, 1.f); break;
        }
        low += lowPole * (sample - low);
        sample = voice.lowpass > 0.f ? low : sample;
        high += highPole * (sample - high);
        sample = voice.highpass > 0.f ? sample - high : sample;
        sample *= Envelope(voice, hold, t) * voice.volume * gain;
        const size_t at = start + i;
        if (at < out.size()) {
            out[at] += sample;
        } else if (wrap && !out.empty()) {
            out[at % out.size()] += sample;
        }
    }
}

/// Scales the sound to `kLoudness` times `volume`, or to where its peak meets `kPeak` times it if that comes first.
void Normalise(SynthSound& sound, float volume) {
    const float peak = sound.Peak(), loudness = sound.Loudness();
    if (peak <= 0.f || loudness <= 0.f) return;
    const float gain = Clamp01(volume) * std::min(SynthSound::kPeak / peak, SynthSound::kLoudness / loudness);
    for (float& sample : sound.samples) sample *= gain;
}

size_t SamplesOf(float seconds, int sampleRate) {
    return size_t(std::lround(double(seconds) * sampleRate));
}

/// How a music loop is cut: its steps, and the seconds of each.
struct Loop {
    int stepCount;
    float stepSeconds;
};

Loop LoopOf(const Asset& recipe) {
    const float tempo = recipe.Get<float>("tempo");
    const int bars = recipe.Get("bars", 1), beats = recipe.Get("beats", 4), steps = recipe.Get("steps", 4);
    if (tempo <= 0.f) recipe["tempo"].Fail("must be above 0 beats a minute");
    if (bars < 1 || beats < 1 || steps < 1) recipe.Fail("needs \"bars\", \"beats\" and \"steps\" of 1 or more");
    const Loop loop{bars * beats * steps, 60.f / tempo / float(steps)};
    if (float(loop.stepCount) * loop.stepSeconds > kLongest) recipe.Fail(fmt::format("lasts over {} s", kLongest));
    return loop;
}

/// The note number of "C4", "F#3" or "Bb2"; none when the text is not a note.
std::optional<int> NoteOf(std::string_view text, size_t& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G from C
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = kLetters[text[0] - 'A'];
    used = 1;
    if (used < text.size() && (text[used] == '#' || text[used] == 'b')) semitone += text[used++] == '#' ? 1 : -1;
    return semitone;
}

float FrequencyOf(int note) {
    return kConcertA * std::exp2(float(note - kConcertANote) / kSemitonesPerOctave);
}

[[noreturn]] void FailStep(const Asset& track, std::string_view token, size_t step, std::string_view what) {
    track.Fail(fmt::format("has \"{}\" at step {}, which is not {}", token, step + 1, what));
}

/// The notes that a note or chord token sounds.
std::vector<int> Pitches(const Asset& track, std::string_view token, bool chords, int octave, size_t step) {
    const auto fail = [&](std::string_view what) { FailStep(track, token, step, what); };
    size_t used = 0;
    const auto semitone = NoteOf(token, used);
    if (!semitone) fail(chords ? "a chord" : "a note");
    if (!chords) {
        int noteOctave = 0;
        const auto rest = token.substr(used);
        if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') fail("a note with an octave such as \"F#3\"");
        noteOctave = rest[0] - '0';
        return {*semitone + kSemitonesPerOctave * (noteOctave + 1)};
    }
    static const std::vector<std::pair<std::string_view, std::vector<int>>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
    };
    const auto quality = token.substr(used);
    for (const auto& [name, intervals] : kQualities) {
        if (name != quality) continue;
        std::vector<int> notes;
        for (int interval : intervals) notes.push_back(*semitone + kSemitonesPerOctave * (octave + 1) + interval);
        return notes;
    }
    FailStep(track, token, step, "a chord");
}

std::vector<std::string> Tokens(const Asset& track, std::string_view key) {
    std::vector<std::string> tokens;
    std::istringstream in(track.Get<std::string>(key));
    for (std::string token; in >> token;) {
        if (token != "|") tokens.push_back(token);
    }
    if (tokens.empty()) track[key].Fail("has no steps");
    return tokens;
}

struct Drum {
    std::vector<std::pair<Voice, Vec2>> layers;  ///< Each voice with its pitch from and to, in Hz.
    float hold;
};

const Drum* DrumOf(char name) {
    static const Drum kKick{{{Voice{.attack = 0.001f, .decay = 0.25f, .sustain = 0.f}, {150.f, 40.f}}}, 0.25f};
    static const Drum kSnare{
        {{Voice{.wave = Wave::Noise,
                .attack = 0.001f,
                .decay = 0.15f,
                .sustain = 0.f,
                .lowpass = 8000.f,
                .highpass = 1200.f},
          {1.f, 1.f}},
         {Voice{.wave = Wave::Triangle, .attack = 0.001f, .decay = 0.08f, .sustain = 0.f, .volume = 0.6f},
          {200.f, 160.f}}},
        0.15f};
    static const Drum kHat{{{Voice{.wave = Wave::Noise,
                                   .attack = 0.001f,
                                   .decay = 0.04f,
                                   .sustain = 0.f,
                                   .highpass = 7000.f,
                                   .volume = 0.4f},
                             {1.f, 1.f}}},
                           0.04f};
    static const Drum kOpenHat{{{Voice{.wave = Wave::Noise,
                                       .attack = 0.001f,
                                       .decay = 0.25f,
                                       .sustain = 0.f,
                                       .highpass = 6000.f,
                                       .volume = 0.35f},
                                 {1.f, 1.f}}},
                               0.25f};
    switch (name) {
        case 'k': return &kKick;
        case 's': return &kSnare;
        case 'h': return &kHat;
        case 'o': return &kOpenHat;
        default: return nullptr;
    }
}

}  // namespace

namespace {

/// A second-order filter section, run along the samples.
struct Biquad {
    double b0 = 1., b1 = 0., b2 = 0., a1 = 0., a2 = 0.;
    double x1 = 0., x2 = 0., y1 = 0., y2 = 0.;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
    static Biquad Of(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
    /// Raises what lies above `hz` by `decibels`.
    static Biquad HighShelf(double hz, double decibels, int sampleRate) {
        const double a = std::pow(10., decibels / 40.), w = 2. * std::numbers::pi * hz / sampleRate;
        const double cosine = std::cos(w), alpha = std::sin(w) / std::numbers::sqrt2, root = 2. * std::sqrt(a) * alpha;
        return Of(a * ((a + 1.) + (a - 1.) * cosine + root), -2. * a * ((a - 1.) + (a + 1.) * cosine),
                  a * ((a + 1.) + (a - 1.) * cosine - root), (a + 1.) - (a - 1.) * cosine + root,
                  2. * ((a - 1.) - (a + 1.) * cosine), (a + 1.) - (a - 1.) * cosine - root);
    }
    /// Lowers what lies below `hz`.
    static Biquad HighPass(double hz, double q, int sampleRate) {
        const double w = 2. * std::numbers::pi * hz / sampleRate, cosine = std::cos(w), alpha = std::sin(w) / (2. * q);
        return Of((1. + cosine) / 2., -(1. + cosine), (1. + cosine) / 2., 1. + alpha, -2. * cosine, 1. - alpha);
    }
};

constexpr double kShelfHz = 1700., kShelfDecibels = 4.;  ///< The ear's greater weight of the highs.
constexpr double kLowCutHz = 40., kLowCutQ = 0.5;        ///< The ear's lesser weight of the deepest lows.

/// The samples as the ear weighs them, for measuring loudness, one after another.
struct EarWeighting {
    Biquad shelf, lowCut;

    explicit EarWeighting(int sampleRate)
        : shelf(Biquad::HighShelf(kShelfHz, kShelfDecibels, sampleRate)),
          lowCut(Biquad::HighPass(kLowCutHz, kLowCutQ, sampleRate)) {}
    double operator()(float sample) { return lowCut(shelf(sample)); }
};

}  // namespace

float SynthSound::Loudness() const {
    const size_t stretch = std::max<size_t>(1, size_t(kStretchSeconds * float(sampleRate)));
    const size_t count = std::min(stretch, samples.size());
    if (count == 0) return 0.f;
    // Stretches that overlap by half, so that a burst across a boundary is measured whole. Only the latest stretch of
    // weighted samples is kept, which a long track would otherwise need many times its own memory for.
    const size_t advance = std::max<size_t>(1, count / 2);
    EarWeighting weigh(sampleRate);
    std::vector<double> window(count);
    double loudest = 0.;
    for (size_t i = 0; i < samples.size(); ++i) {
        window[i % count] = weigh(samples[i]);
        if (i + 1 < count || (i + 1 - count) % advance != 0) continue;
        const size_t from = i + 1 - count;
        double sum = 0.;
        for (size_t at = from; at <= i; ++at) sum += window[at % count] * window[at % count];
        loudest = std::max(loudest, sum / double(count));
    }
    return float(std::sqrt(loudest));
}

float SynthSound::Peak() const {
    float peak = 0.f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

SynthSound SynthesizeEffect(const Asset& recipe) {
    recipe.AllowOnly({"volume", "layers", "loop", "length", "seed"});
    SynthSound sound;
    sound.isLoop = recipe.Get("loop", false);
    RandomGenerator random(uint64_t(recipe.Get("seed", 0)));
    struct Layer {
        Voice voice;
        Vec2 pitch;
        float hold, delay;
    };
    std::vector<Layer> layers;
    float end = 0.f;
    for (const Asset& item : recipe.Items("layers")) {
        item.AllowOnly({"wave", "pitch", "length", "attack", "decay", "sustain", "release", "lowpass", "highpass",
                        "volume", "delay", "bend"});
        Layer layer{ReadVoice(item), Vec2(440.f), item.Get("length", 0.1f), item.Get("delay", 0.f)};
        if (item.Has("pitch")) layer.pitch = item["pitch"].As<Vec2>();
        if (layer.pitch.x <= 0.f || layer.pitch.y <= 0.f) item["pitch"].Fail("must be above 0 Hz");
        if (layer.hold < 0.f || layer.delay < 0.f) item.Fail("has a \"length\" or \"delay\" below 0");
        end = std::max(end, layer.delay + layer.hold + layer.voice.release);
        layers.push_back(layer);
    }
    if (layers.empty()) recipe.Fail("has no \"layers\" to sound");
    if (sound.isLoop) end = recipe.Get("length", end);
    if (end <= 0.f || end > kLongest) recipe.Fail(fmt::format("lasts {} s, not from 0 to {} s", end, kLongest));
    sound.samples.assign(SamplesOf(end, sound.sampleRate), 0.f);
    for (const Layer& layer : layers) {
        Render(sound.samples, sound.sampleRate, SamplesOf(layer.delay, sound.sampleRate), layer.voice, layer.pitch.x,
               layer.pitch.y, layer.hold, 1.f, sound.isLoop, random);
    }
    Normalise(sound, recipe.Get("volume", 1.f));
    return sound;
}

SynthSound SynthesizeMusic(const Asset& recipe) {
    recipe.AllowOnly({"tempo", "bars", "beats", "steps", "instruments", "tracks", "volume", "seed"});
    SynthSound sound;
    sound.isLoop = true;
    RandomGenerator random(uint64_t(recipe.Get("seed", 0)));
    const Loop loop = LoopOf(recipe);
    const int stepCount = loop.stepCount;
    const float stepSeconds = loop.stepSeconds;
    sound.samples.assign(SamplesOf(float(stepCount) * stepSeconds, sound.sampleRate), 0.f);
    const auto startOf = [&](int step) { return SamplesOf(float(step) * stepSeconds, sound.sampleRate); };
    // A pattern that does not fit the loop a whole number of times is cut short at the end, and the loop jumps there.
    const auto expectFills = [&](const Asset& pattern, size_t count) {
        if (size_t(stepCount) % count != 0) {
            pattern.Fail(
                fmt::format("has {} steps, which do not fill the loop's {} a whole number of times", count, stepCount));
        }
    };

    std::vector<std::pair<std::string, Voice>> instruments;
    if (const auto list = recipe.Find("instruments")) {
        for (const auto& [name, item] : list->Members()) {
            item.AllowOnly({"wave", "attack", "decay", "sustain", "release", "lowpass", "highpass", "volume", "bend"});
            instruments.emplace_back(name, ReadVoice(item));
        }
    }
    const auto tracks = recipe.Items("tracks");
    if (tracks.empty()) recipe.Fail("has no \"tracks\" to play");
    for (const Asset& track : tracks) {
        track.AllowOnly({"play", "notes", "chords", "drums", "octave", "volume"});
        const float gain = track.Get("volume", 1.f);
        if (track.Has("drums")) {
            const auto tokens = Tokens(track, "drums");
            for (int step = 0; step < stepCount; ++step) {
                const std::string& token = tokens[size_t(step) % tokens.size()];
                if (token == "." || token == "-") continue;
                for (char name : token) {
                    const Drum* drum = DrumOf(name);
                    if (!drum) FailStep(track["drums"], token, size_t(step) % tokens.size(), "a drum (k, s, h, o)");
                    for (const auto& [voice, pitch] : drum->layers) {
                        Render(sound.samples, sound.sampleRate, startOf(step), voice, pitch.x, pitch.y, drum->hold,
                               gain, true, random);
                    }
                }
            }
            expectFills(track["drums"], tokens.size());
            continue;
        }
        const std::string instrumentName = track.Get<std::string>("play");
        const auto instrument = std::find_if(instruments.begin(), instruments.end(),
                                             [&](const auto& entry) { return entry.first == instrumentName; });
        if (instrument == instruments.end()) track["play"].Fail("names no instrument of \"instruments\"");
        const bool chords = track.Has("chords");
        if (chords == track.Has("notes")) track.Fail("needs either \"notes\" or \"chords\"");
        const auto tokens = Tokens(track, chords ? "chords" : "notes");
        const Asset place = track[chords ? "chords" : "notes"];
        const int octave = track.Get("octave", 4);
        for (int step = 0; step < stepCount; ++step) {
            const std::string& token = tokens[size_t(step) % tokens.size()];
            if (token == "." || token == "-") continue;
            int length = 1;
            while (step + length < stepCount && tokens[size_t(step + length) % tokens.size()] == "-") ++length;
            for (int note : Pitches(place, token, chords, octave, size_t(step) % tokens.size())) {
                const float hz = FrequencyOf(note);
                Render(sound.samples, sound.sampleRate, startOf(step), instrument->second, hz, hz,
                       float(length) * stepSeconds, gain, true, random);
            }
        }
        expectFills(place, tokens.size());
    }
    Normalise(sound, SynthSound::kMusicShare * recipe.Get("volume", 1.f));
    return sound;
}

SynthSound Synthesize(const Asset& recipe) {
    return recipe.Has("tempo") ? SynthesizeMusic(recipe) : SynthesizeEffect(recipe);
}

namespace {

/// Sixteen-bit samples hold half the memory of floats, in the clip and in the sound device's copy, and are as good
/// to the ear.
std::vector<int16_t> ToShorts(const std::vector<float>& samples) {
    std::vector<int16_t> shorts(samples.size());
    std::transform(samples.begin(), samples.end(), shorts.begin(), [](float sample) {
        return int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * float(std::numeric_limits<int16_t>::max())));
    });
    return shorts;
}

/// A recipe file as its clips are made from it: an effect is rendered once, and a music track, which takes a good
/// part of a second to render and a few megabytes to hold, is rendered by each clip of it when first played or
/// prepared, as a game streams music rather than holding every track ready.
struct Recipe {
    std::shared_ptr<const std::vector<int16_t>> effect;  ///< The effect's samples; none for music.
    std::optional<Asset> music;
    size_t musicFrames = 0;
    int sampleRate = SynthSound::kSampleRate;

    std::shared_ptr<const AudioClip> ToClip(std::string name) const {
        if (effect) return std::make_shared<const AudioClip>(std::move(name), effect, 1, sampleRate);
        return std::make_shared<const AudioClip>(std::move(name), musicFrames, 1, sampleRate, [recipe = *music] {
            return ToShorts(SynthesizeMusic(recipe).samples);
        });
    }
};

Recipe Read(const std::string& path) {
    Asset recipe = Asset::Load(path);
    if (recipe.Has("tempo")) return {nullptr, recipe, MusicFrames(recipe)};
    const SynthSound sound = SynthesizeEffect(recipe);
    return {std::make_shared<const std::vector<int16_t>>(ToShorts(sound.samples)), std::nullopt, 0, sound.sampleRate};
}

}  // namespace

std::shared_ptr<const AudioClip> SynthSound::ToClip(std::string name) const {
    return std::make_shared<const AudioClip>(std::move(name), ToShorts(samples), 1, sampleRate);
}

size_t MusicFrames(const Asset& recipe) {
    const Loop loop = LoopOf(recipe);
    return SamplesOf(float(loop.stepCount) * loop.stepSeconds, SynthSound::kSampleRate);
}

namespace {

/// The recipe file at `path`, read once per process for as long as it stays unchanged, while its clips belong to one
/// application each.
std::shared_ptr<const Recipe> Recipes(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const Recipe>, std::less<>> byFile;
    const std::filesystem::path file = Asset::FileOf(path);
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    const auto changed = std::filesystem::last_write_time(file, timeError);
    // An unreadable file is left to the load below, which names the problem.
    if (sizeError || timeError) return std::make_shared<const Recipe>(Read(path));
    const std::string key = fmt::format("{}|{}|{}", file.string(), size, changed.time_since_epoch().count());
    const std::scoped_lock lock(guard);
    if (const auto found = byFile.find(key); found != byFile.end()) return found->second;
    auto recipe = std::make_shared<const Recipe>(Read(path));
    byFile.emplace(key, recipe);
    return recipe;
}

}  // namespace

std::shared_ptr<const AudioClip> LoadSound(const std::string& path) {
    // Effects stay for the whole application. A music clip lasts only while something holds it, so that a level's
    // track is let go with the level and rendered again when a level plays it later.
    struct Sounds {
        std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> effects;
        std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> music;
    };
    const std::string name = path.ends_with(".json") ? path.substr(0, path.size() - 5) : path;
    if (!Application::Exists()) return Recipes(path)->ToClip(name);
    auto& sounds = AppState<Sounds>();
    if (const auto found = sounds.effects.find(path); found != sounds.effects.end()) return found->second;
    if (const auto found = sounds.music.find(path); found != sounds.music.end()) {
        if (auto clip = found->second.lock()) return clip;
    }
    const auto recipe = Recipes(path);
    auto clip = recipe->ToClip(name);
    if (recipe->effect) {
        sounds.effects.emplace(path, clip);
    } else {
        sounds.music.insert_or_assign(path, clip);
    }
    return clip;
}

}  // namespace content
