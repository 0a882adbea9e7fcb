#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Image.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {

/// Plays the pictures of a video file (MP4 and the like) at the video's frame rate, in real time, so that it runs on
/// beneath a held game. A thread of its own decodes a few frames ahead, so no frame ever waits for the decoder.
class VideoPlayer : public Object {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts opening a local file, which ends what played before. `OnPrepared` or `OnError` follows in a later frame.
    void Open(std::filesystem::path file);
    bool IsPrepared() const { return isPrepared; }

    /// Plays on from where it stands, or from the start once it has ended. Before the video is prepared, it plays as
    /// soon as it is.
    void Play();
    /// Stops and goes back to the start.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    /// A looping video starts again at its end; `OnEnded` is raised at every end all the same.
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool looping);

    /// The picture that is shown now; empty until the first one has come.
    const Image& Frame() const { return frame; }
    /// Pixels; zero until prepared.
    Vec2i Size() const { return size; }
    /// Frames a second; zero until prepared.
    float FrameRate() const { return frameRate; }

    Event<> OnPrepared;
    Event<> OnEnded;
    /// A file that cannot be opened, is no video, is too large or breaks off; playing stops.
    Event<const std::string&> OnError;

private:
    struct Decoder;

    void Tend();
    void Rewind();

    std::unique_ptr<Decoder> decoder;
    Image frame;
    Vec2i size{0, 0};
    float frameRate = 0.f;
    double clock = 0.0;  ///< Seconds of video played since the start.
    bool isPrepared = false;
    bool isPlaying = false;
    bool isLooping = false;
    bool hasEnded = false;
};

}  // namespace platform
