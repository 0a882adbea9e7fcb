/*
 * Plays a video by decoding it on one thread and showing it on another. The decoding thread opens
 * the file, converts each picture to RGBA and queues it with its time in seconds; `Tend`, on the
 * main thread, advances a clock and takes the pictures that have come due. The queue, the requests
 * to stop, rewind or loop, and the opening results are shared under one mutex, while the FFmpeg
 * objects belong to the decoding thread until it has been joined. Errors cross over as text and
 * are raised as events from `Tend`.
 */
#include "platform/media/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "platform/media/Picture.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

// The queue is measured before each packet is read, so a packet that yields several pictures, or
// the draining at the end, can take it past this number.
constexpr size_t kFramesAhead = 4;
// Stands in when the file states no usable rate, as the rate is also a divisor when times are
// worked out.
constexpr double kFallbackFrameRate = 30.0;

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// A decoded picture, or the marker of the video's end.
struct Decoded {
    double seconds = 0.0;
    Image image;
    bool isEnd = false;
};

}  // namespace

/// The decoding thread and what it shares with the main thread.
struct VideoPlayer::Decoder {
    explicit Decoder(std::filesystem::path file, bool looping) : isLooping(looping), file(std::move(file)) {
        thread = std::thread([this] { Run(); });
    }

    ~Decoder() {
        {
            // Set under the mutex although it is atomic: otherwise the thread could test its wait
            // condition, miss the change and the notification, and sleep while `join` waits for
            // it.
            std::lock_guard lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        // The thread uses everything freed below, so it must be finished first. The free functions
        // accept null pointers, which covers an opening that failed halfway.
        thread.join();
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Shared with the main thread, guarded by `mutex`.
    std::mutex mutex;
    std::condition_variable wake;
    // In playing order, the next due at the front. The thread appends; the main thread removes.
    std::deque<Decoded> ahead;
    std::optional<std::string> failure;
    bool isOpen = false;
    bool isRewindAsked = false;
    std::atomic<bool> isStopping = false;  ///< Also read by the file reader's interrupt test.
    bool isLooping;
    Vec2i size{0, 0};
    double frameRate = 0.0;

private:
    // FFmpeg calls this during blocking reads, without the mutex. A nonzero answer aborts the
    // read, so destroying the player need not wait for a slow disk.
    static int Interrupt(void* self) { return static_cast<Decoder*>(self)->isStopping ? 1 : 0; }

    void Run() {
        try {
            OpenFile();
            Decode();
        } catch (const std::exception& error) {
            // An exception leaving a thread's function would end the whole program, so it is kept
            // as text for `Tend` to collect.
            std::lock_guard lock(mutex);
            failure = error.what();
        }
    }

    void OpenFile() {
        // Failures reach the caller through `OnError`; the library's own lines would only repeat them.
        av_log_set_level(AV_LOG_FATAL);
        // Allocated by hand so that the interrupt test is already in place while the file is being
        // opened.
        format = avformat_alloc_context();
        format->interrupt_callback = {&Decoder::Interrupt, this};
        AVDictionary* options = nullptr;
        // Limits FFmpeg to local files, so a file that refers to a network address cannot make it
        // connect there.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        int code = avformat_open_input(&format, file.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (code < 0) throw std::runtime_error(fmt::format("cannot open {} ({})", file.string(), Describe(code)));
        if ((code = avformat_find_stream_info(format, nullptr)) < 0) {
            throw std::runtime_error(fmt::format("{} is not a video ({})", file.string(), Describe(code)));
        }
        const AVCodec* kind = nullptr;
        // Also picks the matching decoder into `kind`; the result is negative if there is no video
        // stream or no decoder for it.
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (stream < 0) throw std::runtime_error(file.string() + " holds no pictures that can be decoded");
        AVStream* video = format->streams[stream];
        codec = avcodec_alloc_context3(kind);
        avcodec_parameters_to_context(codec, video->codecpar);
        if ((code = avcodec_open2(codec, kind, nullptr)) < 0) {
            throw std::runtime_error(fmt::format("cannot decode {} ({})", file.string(), Describe(code)));
        }
        if (codec->width <= 0 || codec->height <= 0 || int64_t(codec->width) * codec->height > kMaxPicturePixels) {
            throw std::runtime_error(fmt::format("a video of {}x{} pixels is too large", codec->width, codec->height));
        }
        AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
        timeBase = av_q2d(video->time_base);
        // Not every stream starts at stamp 0, so this is subtracted from each one. With a time
        // base of 1/90000 and a start of 9000, stamp 12000 becomes 3000/90000, about 0.033
        // seconds.
        startStamp = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
        packet = av_packet_alloc();
        picture = av_frame_alloc();
        // Only the fields that the main thread reads need the lock. `isOpen` is set along with
        // them, so whoever sees it true finds the size and rate filled in.
        std::lock_guard lock(mutex);
        frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kFallbackFrameRate;
        size = {codec->width, codec->height};
        isOpen = true;
    }

    void Decode() {
        bool isAtEnd = false;
        double offset = 0.0;  ///< Seconds of the loops played before this one.
        double lastSeconds = 0.0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                // Sleeps while the queue is full, or at the end of a video that does not loop. A
                // stop or a rewind gets through in either case.
                wake.wait(lock, [&] {
                    return isStopping || isRewindAsked || ((!isAtEnd || isLooping) && ahead.size() < kFramesAhead);
                });
                if (isStopping) return;
                bool isRewinding = isRewindAsked || isAtEnd;
                // A requested rewind starts again from 0, to match the reset clock. A loop instead
                // continues the time line: at 25 pictures a second with the last at 9.96, the next
                // round starts at 10.0.
                if (isRewindAsked)
                    offset = 0.0;
                else if (isAtEnd)
                    offset = lastSeconds + 1.0 / frameRate;
                isRewindAsked = false;
                if (isRewinding) {
                    // Seeking can touch the disk, and the main thread must not wait for the mutex
                    // meanwhile.
                    lock.unlock();
                    av_seek_frame(format, stream, startStamp, AVSEEK_FLAG_BACKWARD);
                    // Drops pictures kept from before the jump, and lets the codec take packets
                    // again after it was drained at the end.
                    avcodec_flush_buffers(codec);
                    isAtEnd = false;
                    continue;
                }
            }
            int code = av_read_frame(format, packet);
            if (code == AVERROR_EOF) {
                // An empty packet tells the codec that no more will come, so that it gives up the
                // pictures it was holding back for reordering.
                avcodec_send_packet(codec, nullptr);
                Receive(offset, lastSeconds);
                // The marker falls due one picture's length after the last picture, which is thus
                // shown for its full time.
                Push({.seconds = lastSeconds + 1.0 / frameRate, .isEnd = true});
                isAtEnd = true;
                continue;
            }
            if (code < 0) throw std::runtime_error(fmt::format("{} breaks off ({})", file.string(), Describe(code)));
            if (packet->stream_index == stream) {
                // A damaged packet costs its picture, not the video.
                if (avcodec_send_packet(codec, packet) >= 0) Receive(offset, lastSeconds);
            }
            // The same packet is reused for every read, so its data is released each time, also
            // for packets of other streams such as sound.
            av_packet_unref(packet);
        }
    }

    void Receive(double offset, double& lastSeconds) {
        // One packet may give no picture or several, so this takes pictures until the codec has no
        // more to give.
        while (avcodec_receive_frame(codec, picture) >= 0) {
            int64_t stamp = picture->best_effort_timestamp;
            // A picture without a stamp is placed one picture's length after the previous one: at
            // 25 a second, after 2.0 comes 2.04.
            double seconds = offset + (stamp == AV_NOPTS_VALUE ? lastSeconds - offset + 1.0 / frameRate
                                                               : double(stamp - startStamp) * timeBase);
            lastSeconds = seconds;
            Decoded decoded{.seconds = seconds, .image = Image(codec->width, codec->height)};
            // Returns the same converter while sizes and pixel format stay the same, and builds a
            // new one when they change.
            scaler = sws_getCachedContext(scaler, picture->width, picture->height, AVPixelFormat(picture->format),
                                          codec->width, codec->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                          nullptr);
            if (!scaler) throw std::runtime_error("cannot convert the pictures of " + file.string());
            uint8_t* rows[1] = {decoded.image.rgba.data()};
            int pitch[1] = {codec->width * 4};
            sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, rows, pitch);
            av_frame_unref(picture);
            Push(std::move(decoded));
        }
    }

    void Push(Decoded decoded) {
        std::lock_guard lock(mutex);
        // Nobody is notified, because the main thread never waits for pictures; `Tend` looks at
        // the queue each time it runs.
        ahead.push_back(std::move(decoded));
    }

    std::filesystem::path file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double timeBase = 0.0;
    int64_t startStamp = 0;
    std::thread thread;  ///< Last, so that it starts once the rest is made.
};

VideoPlayer::VideoPlayer() {
    Application::Current().At(FrameStage::Background).Add(this, [this] { Tend(); });
}

// Defined here because destroying the `unique_ptr` needs the complete `Decoder`, which the header
// only declares.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(std::filesystem::path file) {
    // Joins the old thread before a new one starts. `isPlaying` is left alone, so a `Play` called
    // before opening still holds.
    decoder.reset();
    decoder = std::make_unique<Decoder>(std::move(file), isLooping);
    frame = Image();
    size = {0, 0};
    frameRate = 0.f;
    clock = 0.0;
    isPrepared = hasEnded = false;
}

void VideoPlayer::Play() {
    if (hasEnded) Rewind();
    isPlaying = true;
}

void VideoPlayer::Stop() {
    isPlaying = false;
    Rewind();
}

void VideoPlayer::SetLooping(bool looping) {
    isLooping = looping;
    if (!decoder) return;
    {
        std::lock_guard lock(decoder->mutex);
        decoder->isLooping = looping;
    }
    decoder->wake.notify_all();
}

void VideoPlayer::Rewind() {
    clock = 0.0;
    hasEnded = false;
    if (!decoder) return;
    {
        std::lock_guard lock(decoder->mutex);
        // `Tend` looks only at the front, so a picture left there from second 12 would hold back
        // those behind it once the clock is back at 0.
        decoder->ahead.clear();
        decoder->isRewindAsked = true;
    }
    decoder->wake.notify_all();
}

void VideoPlayer::Tend() {
    if (!decoder) return;
    std::optional<std::string> failure;
    bool isNowPrepared = false;
    {
        std::lock_guard lock(decoder->mutex);
        // Moved out under the lock, so that the text outlives the decoder and the event is raised
        // with the mutex free. A handler may call `Open` or `Stop`, which need that mutex or
        // destroy it.
        failure = std::exchange(decoder->failure, std::nullopt);
        // Prepared means that the first picture can be shown at once.
        if (!isPrepared && decoder->isOpen && !decoder->ahead.empty()) {
            isNowPrepared = isPrepared = true;
            size = decoder->size;
            frameRate = float(decoder->frameRate);
            // A video without a single picture has only the end marker here. It stays queued and
            // later ends playback in the usual way.
            if (!decoder->ahead.front().isEnd) {
                frame = std::move(decoder->ahead.front().image);
                decoder->ahead.pop_front();
            }
        }
    }
    if (failure) {
        decoder.reset();
        isPlaying = false;
        OnError.Raise(*failure);
        return;
    }
    if (isNowPrepared) {
        // Taking the first picture made room in the queue.
        decoder->wake.notify_all();
        OnPrepared.Raise();
        return;  // the first picture is this frame's
    }
    if (!isPlaying || !isPrepared || !decoder) return;

    clock += Application::Current().FrameSeconds();
    bool isAtEnd = false;
    {
        std::lock_guard lock(decoder->mutex);
        auto& ahead = decoder->ahead;
        // Late pictures are skipped, not shown one by one: with 0.04, 0.08 and 0.12 queued and the
        // clock at 0.10, 0.08 is shown and 0.12 waits. The loop stops at an end marker, so the
        // next round's pictures are left for the next call.
        while (!ahead.empty() && ahead.front().seconds <= clock && !isAtEnd) {
            if (ahead.front().isEnd)
                isAtEnd = true;
            else
                frame = std::move(ahead.front().image);
            ahead.pop_front();
        }
    }
    decoder->wake.notify_all();
    if (!isAtEnd) return;
    // Settled before the event, so that a handler calling `Play` rewinds and starts again. When
    // looping, the clock runs on, because the decoder's times do too.
    if (!isLooping) {
        isPlaying = false;
        hasEnded = true;
    }
    OnEnded.Raise();
}

}  // namespace platform
