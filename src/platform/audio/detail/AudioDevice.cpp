/*
 * Owns the OpenAL device and context, opened at the first `Acquire` or by `UseLoopback`, and hands
 * out sources and buffers by id. A clip is uploaded once and remembers its buffer, while released
 * sources are kept for reuse. An id of 0 stands for a silent voice throughout. `Present` runs in
 * the frame's present stage: it places the listener, advances the joined `AudioSource` objects and
 * then the loose voices of `PlayAt`, and gives back what has ended.
 */
#include "platform/audio/detail/AudioDevice.h"

#include <algorithm>
#include <stdexcept>

#include <AL/alext.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace platform {

namespace {

// Our space is left-handed with z forward; the device's is right-handed with z backward.
void ToDevice(const Vec3& v, ALfloat* out) {
    // Negating one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3).
    out[0] = v.x, out[1] = v.y, out[2] = -v.z;
}

}  // namespace

// A new number for each device tells its buffers from those of an earlier one, whose ids may be
// the same.
AudioDevice::AudioDevice() : serial(++lastSerial) {
    live = this;
    Application::Current().At(FrameStage::Present).Add(this, &AudioDevice::Present);
}

AudioDevice::~AudioDevice() {
    std::vector<ALuint> all(freeSources.begin(), freeSources.end());
    // Sources that outlive the application keep their settings but lose their voices.
    for (AudioSource* source : sources) {
        // `Leave` leaves null entries until `Present` closes the gaps.
        if (!source) continue;
        if (source->main.source) all.push_back(std::exchange(source->main.source, 0));
        for (auto& voice : source->oneShots) {
            if (voice.source) all.push_back(std::exchange(voice.source, 0));
        }
        source->isJoined = false;
    }
    if (context) {
        for (const auto& voice : looseVoices) {
            if (voice.source) all.push_back(voice.source);
        }
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses. The context has to be current for these calls, so it is released and destroyed
        // after them, and the device is closed last.
        alSourceStopv(ALsizei(all.size()), all.data());
        alDeleteSources(ALsizei(all.size()), all.data());
        alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    // Clips and sources that are destroyed later find no live device and leave OpenAL alone.
    live = nullptr;
}

bool AudioDevice::Open() {
    // The system's device is looked for once; later sounds do not repeat a failed attempt.
    if (isOpenTried) return context != nullptr;
    isOpenTried = true;
    device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("no sound device: the game plays silently");
        return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("the sound device gives no context: the game plays silently");
        return false;
    }
    // Applies a volume that was set while there was no context to take it.
    SetVolume(volume);
    return true;
}

void AudioDevice::UseLoopback(int sampleRate) {
    if (isOpenTried) throw std::logic_error("the sound output is open already");
    // Marks the output as opened, so that `Open` uses the loopback context instead of opening the
    // system's device.
    isOpenTried = true;
    isLoopback = true;
    // An extension function has to be looked up at run time; the result is null where the library
    // lacks it.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) throw std::runtime_error("the sound library renders no loopback mix");
    device = open(nullptr);
    // Linear and unlimited, so that what is measured is the mix itself.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) throw std::runtime_error("no loopback sound output");
    SetVolume(volume);
}

void AudioDevice::Render(std::span<float> interleavedStereo) {
    if (!isLoopback) throw std::logic_error("the sound output is not a loopback");
    static const auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // OpenAL counts frames here, not floats: a span of 960 floats takes 480 stereo frames.
    render(device, interleavedStereo.data(), ALCsizei(interleavedStereo.size() / 2));
}

void AudioDevice::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (context) alListenerf(AL_GAIN, volume);
}

uint32_t AudioDevice::BufferOf(const AudioClip& clip) {
    // A buffer id has meaning only on the device that made it, hence the serial.
    if (clip.buffer && clip.bufferDevice == serial) return clip.buffer;
    // An empty clip gets no buffer; its voice has length 0 and ends at the next advance.
    if (clip.FrameCount() == 0) return 0;
    // A clip that makes its own samples makes them first, so that an error of its maker leaves no buffer behind.
    const auto floats = clip.Floats();
    const auto shorts = floats.empty() ? clip.Shorts() : nullptr;
    ALuint buffer = 0;
    // OpenAL keeps an error until it is read, so an old one is cleared first; otherwise it would
    // be blamed on the call below.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const bool mono = clip.Channels() == 1;
    if (!floats.empty()) {
        alBufferData(buffer, mono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, floats.data(),
                     ALsizei(floats.size_bytes()), clip.SampleRate());
    } else {
        // The size is in bytes: 1000 stereo frames are 2000 samples, thus 4000 bytes.
        alBufferData(buffer, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, shorts->data(),
                     ALsizei(shorts->size() * sizeof(int16_t)), clip.SampleRate());
    }
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("the sound device refuses clip \"" + clip.Name() + "\"");
        return 0;
    }
    clip.buffer = buffer;
    clip.bufferDevice = serial;
    // `alBufferData` has copied the samples by now, so the clip can drop those it is able to make
    // again.
    clip.GiveUpMadeSamples();
    buffers.push_back(buffer);
    return buffer;
}

void AudioDevice::ReleaseBuffer(uint32_t buffer, uint64_t deviceSerial) {
    // A device that is gone has deleted its own buffers, and the live one may use the same id for
    // another clip.
    if (!buffer || !live || live->serial != deviceSerial) return;
    alDeleteBuffers(1, &buffer);
    auto& list = live->buffers;
    list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
}

uint32_t AudioDevice::Acquire(const AudioClip& clip) {
    if (!Open()) return 0;
    const ALuint buffer = BufferOf(clip);
    if (!buffer) return 0;
    ALuint source = 0;
    // Reuses a released source before asking OpenAL for another, as their number is limited.
    if (!freeSources.empty()) {
        source = freeSources.back();
        freeSources.pop_back();
    } else {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;  // all in use: this voice plays silently
    }
    alSourcei(source, AL_BUFFER, ALint(buffer));
    return source;
}

void AudioDevice::Release(uint32_t source) {
    if (!source || !context) return;
    alSourceStop(source);
    // Detaching the buffer lets the clip's destructor delete it while the source waits in the free
    // list.
    alSourcei(source, AL_BUFFER, 0);
    freeSources.push_back(source);
}

void AudioDevice::Play(uint32_t source) {
    // Silent voices pass 0 here and to the setters below, so callers need no check of their own.
    if (source) alSourcePlay(source);
}

void AudioDevice::SetGain(uint32_t source, float gain) {
    if (source) alSourcef(source, AL_GAIN, gain);
}

void AudioDevice::SetPitch(uint32_t source, float pitch) {
    if (source) alSourcef(source, AL_PITCH, pitch);
}

void AudioDevice::SetLooping(uint32_t source, bool looping) {
    if (source) alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioDevice::Place(uint32_t source, bool spatial, const Vec3& position, float minDistance, float maxDistance) {
    if (!source) return;
    ALfloat at[3] = {0.f, 0.f, 0.f};
    if (spatial) ToDevice(position, at);
    // A flat source sits at the origin relative to the listener, so moving the listener does not
    // change how it sounds.
    alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, at);
    // The distances are kept in order: a minimum of 10 with a maximum of 5 gives 10 for both, and
    // a minimum of 0 is raised to 0.001.
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(minDistance, 1e-3f));
    alSourcef(source, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
}

void AudioDevice::Join(AudioSource& source) {
    if (source.isJoined) return;
    source.isJoined = true;
    // The index lets `Leave` find the entry without a search.
    source.deviceIndex = sources.size();
    sources.push_back(&source);
}

void AudioDevice::Leave(AudioSource& source) {
    if (!source.isJoined) return;
    source.isJoined = false;
    // The entry is emptied, not erased, because `Present` may be walking the list and the other
    // sources' indices must still hold.
    sources[source.deviceIndex] = nullptr;
    hasGaps = true;
}

void AudioDevice::AddListener(AudioListener& listener) {
    // The newest goes to the end, where `PlaceListener` takes it; when it is removed, the one
    // before it hears again.
    listeners.push_back(&listener);
}

void AudioDevice::RemoveListener(AudioListener& listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

void AudioDevice::PlayAt(std::shared_ptr<const AudioClip> clip, const Vec3& position, float volume) {
    if (!clip) return;
    const uint32_t source = Acquire(*clip);
    if (source) {
        SetLooping(source, false);
        SetPitch(source, 1.f);
        SetGain(source, Clamp01(volume));
        Place(source, true, position, 1.f, 500.f);
        Play(source);
    }
    // Read before the clip is moved from. The loose voice then shares the clip, so that its buffer
    // lasts as long as the sound, and it is kept without a source too.
    const double length = clip->Length();
    looseVoices.push_back({std::move(clip), source, length});
}

void AudioDevice::PlaceListener() {
    ALfloat position[3] = {0.f, 0.f, 0.f};
    // Three floats for forward, then three for up. Forward is -1 in z here, which is our z forward
    // after `ToDevice`.
    ALfloat orientation[6] = {0.f, 0.f, -1.f, 0.f, 1.f, 0.f};
    if (!listeners.empty()) {
        const GameObject& ears = listeners.back()->Node();
        ToDevice(ears.Position(), position);
        ToDevice(ears.Forward(), orientation);
        ToDevice(ears.Up(), orientation + 3);
    }
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Present() {
    const float seconds = Application::Current().FrameSeconds();
    // Only the listener needs a context; the countdowns below also run without one, so silent
    // voices end on time.
    if (context) PlaceListener();
    // Sources that start meanwhile are advanced from the next frame; those that stop are skipped.
    const size_t count = sources.size();
    // Walks by index, since a source that joins during the loop may make the vector move its
    // storage.
    for (size_t i = 0; i < count; ++i) {
        AudioSource* source = sources[i];
        if (source && !source->Present(seconds)) Leave(*source);
    }
    // Closes the gaps once the walk is over: of [A, null, C], C moves to index 1 and the size
    // becomes 2. The stored index has to move along, or a later `Leave` would empty another
    // source's entry.
    if (hasGaps) {
        size_t kept = 0;
        for (AudioSource* source : sources) {
            if (!source) continue;
            source->deviceIndex = kept;
            sources[kept++] = source;
        }
        sources.resize(kept);
        hasGaps = false;
    }
    for (auto& voice : looseVoices) {
        // Loose voices play at pitch 1, so real seconds are clip seconds.
        voice.remaining -= seconds;
        if (voice.remaining <= 0.) Release(voice.source);
    }
    // Erased after the release above, so that the source has let go of the buffer before the clip
    // may be destroyed.
    std::erase_if(looseVoices, [](const LooseVoice& voice) { return voice.remaining <= 0.; });
}

}  // namespace platform
