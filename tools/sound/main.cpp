// Measures every sound recipe of the game: length, peak, loudness and, for loops, the step at the seam. With --out it
// also writes each sound as a WAV file and a spectrogram picture, to listen to and look at.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "content/kit/Asset.h"
#include "content/kit/SynthSound.h"
#include "platform/media/Picture.h"

namespace {

using content::SynthSound;

constexpr size_t kWindow = 1024;     ///< Samples of each spectrogram column.
constexpr int kPictureHeight = 256;  ///< Rows of the spectrogram, the lowest frequencies at the bottom.
constexpr int kMaxPictureWidth = 1200;
constexpr size_t kSamplesPerColumn = 32;  ///< At most; a long sound is squeezed into `kMaxPictureWidth`.
constexpr float kFloorDecibels = -90.f;   ///< Darkest shade of the spectrogram.

// Fast Fourier transform in place: puts the values in bit-reversed order, then merges transforms
// of length 2, 4, 8 and so on up to the whole. The count must be a power of two, as `kWindow` is,
// for the halves to pair up. The result is not scaled; `Spectrum` does that.
void Transform(std::vector<std::complex<float>>& values) {
    const size_t count = values.size();
    // `j` is `i` with its bits mirrored, counted up from the top bit: of 8 values, 1, 2, 3 go with
    // 4, 2, 6. Swapping only where `i < j` keeps a pair from being swapped back on the second
    // visit.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= count; length <<= 1) {
        // The step between neighbouring factors, turning backwards as a forward transform needs:
        // for length 4 it is a quarter turn, -i.
        const float angle = -2.f * float(M_PI) / float(length);
        const std::complex<float> turn(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < count; start += length) {
            std::complex<float> w(1.f);
            for (size_t k = 0; k < length / 2; ++k) {
                // Both values are copied out first, since the next two lines overwrite their
                // places.
                const auto a = values[start + k], b = values[start + k + length / 2] * w;
                values[start + k] = a + b;
                values[start + k + length / 2] = a - b;
                w *= turn;
            }
        }
    }
}

/// Magnitudes of the window of samples from `from` (Hann-weighted), one for each of kWindow / 2 bins.
std::vector<float> Spectrum(const std::vector<float>& samples, size_t from) {
    std::vector<std::complex<float>> values(kWindow);
    for (size_t i = 0; i < kWindow; ++i) {
        // The weight falls to zero at both ends of the window, so that the cut edges do not smear
        // a tone over distant bins.
        const float weight = 0.5f - 0.5f * std::cos(2.f * float(M_PI) * float(i) / float(kWindow - 1));
        // Past the end of the sound the window is filled with silence, so a short sound or a late
        // `from` still gives a full window.
        values[i] = from + i < samples.size() ? samples[from + i] * weight : 0.f;
    }
    Transform(values);
    std::vector<float> magnitudes(kWindow / 2);
    // A sine of amplitude 1 adds up to about kWindow / 4 = 256 under this weighting, so it reads
    // as about 1, or 0 dB. The upper half of the bins only mirrors the lower for real samples and
    // is left out.
    for (size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = std::abs(values[i]) / float(kWindow / 4);
    return magnitudes;
}

/// The power-weighted mean frequency over the whole sound, in Hz.
float Centroid(const SynthSound& sound) {
    double weighted = 0., total = 0.;
    for (size_t from = 0; from < sound.samples.size(); from += kWindow) {
        const auto magnitudes = Spectrum(sound.samples, from);
        // Bin 0 is the constant offset, which has no pitch but would pull the mean down.
        for (size_t bin = 1; bin < magnitudes.size(); ++bin) {
            const double power = double(magnitudes[bin]) * magnitudes[bin];
            // At a rate of 44100, bin 10 stands for 10 * 44100 / 1024 = 431 Hz.
            weighted += power * double(bin) * sound.sampleRate / kWindow;
            total += power;
        }
    }
    return total > 0. ? float(weighted / total) : 0.f;
}

float Rms(const SynthSound& sound) {
    double sum = 0.;
    for (float sample : sound.samples) sum += double(sample) * sample;
    return sound.samples.empty() ? 0.f : float(std::sqrt(sum / double(sound.samples.size())));
}

// A level of 0.5 gives about -6 dB. Zero gives minus infinity, which the spectrogram's clamp turns
// into the darkest shade.
float Decibels(float level) {
    return level > 0.f ? 20.f * std::log10(level) : -INFINITY;
}

void WriteWav(const SynthSound& sound, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as WAV wants, whatever the machine's own byte order.
    const auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
    };
    const uint32_t data = uint32_t(sound.samples.size() * 2);
    out << "RIFF";
    // The size counts what follows this field: 4 bytes of `WAVE`, 24 of the format chunk, 8 of the
    // data header, then the samples.
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4);
    // Plain PCM, one channel; after the sample rate come bytes a second, bytes a sample and bits a
    // sample, which must agree with the two bytes written for each sample below.
    put(1, 2);
    put(1, 2);
    put(uint32_t(sound.sampleRate), 4);
    put(uint32_t(sound.sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(data, 4);
    // Clamped before scaling, as a sample beyond 1 would not fit 16 bits and could flip its sign.
    for (float sample : sound.samples) put(uint32_t(int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f))), 2);
}

/// Time runs left to right, frequency bottom to top on a logarithmic scale from 40 Hz; the waveform's envelope is
/// drawn in a strip beneath.
void WriteSpectrogram(const SynthSound& sound, const std::filesystem::path& file) {
    constexpr int kStrip = 64;
    // 16000 samples give 500 columns; 48000 would give 1500 and are held to 1200, of 40 samples
    // each. An empty sound still gets one column.
    const size_t columns = std::clamp<size_t>(sound.samples.size() / kSamplesPerColumn, 1, kMaxPictureWidth);
    platform::Image image(int(columns), kPictureHeight + kStrip, platform::Color(0.f, 0.f, 0.f, 1.f));
    const float nyquist = float(sound.sampleRate) / 2.f, lowest = 40.f;
    for (size_t x = 0; x < columns; ++x) {
        const size_t from = x * sound.samples.size() / columns;
        const auto magnitudes = Spectrum(sound.samples, from);
        for (int y = 0; y < kPictureHeight; ++y) {
            // The bottom row is 40 Hz and the top one just under `nyquist`. With `nyquist` at
            // 22050, row 127 has the exponent 0.5 and shows about 939 Hz.
            const float hz = lowest * std::pow(nyquist / lowest, float(kPictureHeight - 1 - y) / kPictureHeight);
            const size_t bin = std::min(magnitudes.size() - 1, size_t(hz / nyquist * float(magnitudes.size())));
            // 0 dB gives 1, -45 dB gives 0.5, and -90 dB or less gives 0.
            const float shade = std::clamp(1.f - Decibels(magnitudes[bin]) / kFloorDecibels, 0.f, 1.f);
            image.SetPixel(int(x), y, platform::Color(shade, shade * shade, shade * 0.3f + 0.1f * (1 - shade), 1.f));
        }
        // The next column's start, so that each sample counts towards exactly one column's peak.
        const size_t to = (x + 1) * sound.samples.size() / columns;
        float peak = 0.f;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(sound.samples[i]));
        const int rise = int(std::lround(peak * (kStrip / 2)));
        for (int y = kStrip / 2 - rise; y <= kStrip / 2 + rise; ++y) {
            // A peak of 1 rises 32 rows, so `y` runs from 0 to 64, and the clamp keeps the last
            // within the strip. Silence still draws its middle row.
            image.SetPixel(int(x), kPictureHeight + std::clamp(y, 0, kStrip - 1),
                           peak > 0.999f ? platform::Color(1.f, 0.f, 0.f, 1.f) : platform::Color(0.5f, 0.8f, 1.f, 1.f));
        }
    }
    platform::SavePng(image, file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the game's synthesised sounds.");
    std::string out;
    app.add_option("--out", out, "folder for a WAV file and a spectrogram picture of each sound");
    CLI11_PARSE(app, argc, argv);
    if (!out.empty()) std::filesystem::create_directories(out);

    std::printf("%-16s %6s %7s %8s %8s %8s %8s %8s\n", "sound", "kind", "seconds", "peak", "peak dB", "loudness",
                "rms dB", "centroid");
    for (const auto& [name, recipe] : content::Asset::LoadFolder("sounds")) {
        if (name == "table") continue;
        const SynthSound sound = content::Synthesize(recipe);
        // The tempo is asked first, so a looping recipe that has one is listed as music.
        const char* kind = recipe.Has("tempo") ? "music" : sound.isLoop ? "loop" : "effect";
        std::printf("%-16s %6s %7.2f %8.3f %8.1f %8.3f %8.1f %8.0f", name.c_str(), kind, sound.Seconds(), sound.Peak(),
                    Decibels(sound.Peak()), sound.Loudness(), Decibels(Rms(sound)), Centroid(sound));
        // Playing round, a loop jumps from its last sample to its first. A jump well above the
        // largest step inside the sound, say 0.2 against 0.05, tends to be heard as a click.
        if (sound.isLoop && sound.samples.size() > 1) {
            float largest = 0.f;
            for (size_t i = 1; i < sound.samples.size(); ++i) {
                largest = std::max(largest, std::abs(sound.samples[i] - sound.samples[i - 1]));
            }
            std::printf("  seam %.4f of largest step %.4f", std::abs(sound.samples.front() - sound.samples.back()),
                        largest);
        }
        std::printf("\n");
        if (!out.empty()) {
            // Only the last part of the name is kept, so the files land directly in the folder.
            const std::filesystem::path base = std::filesystem::path(out) / std::filesystem::path(name).filename();
            WriteWav(sound, base.string() + ".wav");
            WriteSpectrogram(sound, base.string() + ".png");
        }
    }
    return 0;
}
