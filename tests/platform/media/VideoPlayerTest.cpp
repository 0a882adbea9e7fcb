extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/media/VideoPlayer.h"
#include "support/WorldTest.h"

namespace {

using platform::VideoPlayer;

// Ten frames at ten a second make a clip of exactly one second; the times in the tests rest on
// that.
constexpr int kWidth = 32, kHeight = 24, kFrameCount = 10, kFramesPerSecond = 10;

/// Grey level of frame `index` of the clip, far enough apart to survive lossy coding.
uint8_t GreyOf(int index) {
    // Frame 0 is 20 and frame 9 is 218. An index of 11 would give 262 and no longer fit the byte.
    return uint8_t(20 + 22 * index);
}

/// Writes an MP4 clip whose frame `i` is a flat grey of `GreyOf(i)`.
void WriteClip(const std::filesystem::path& file) {
    // The ASSERT macros leave the function with a plain return, so it must return void.
    AVFormatContext* format = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), 0);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    ASSERT_TRUE(encoder);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = kWidth;
    codec->height = kHeight;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's timestamp is simply its index.
    codec->time_base = {1, kFramesPerSecond};
    codec->framerate = {kFramesPerSecond, 1};
    // Every frame is a key frame and can be decoded without its neighbours.
    codec->gop_size = 1;
    codec->bit_rate = 400000;
    // MP4 keeps the codec's setup data in the file header instead of the packets. The flag only
    // works if set before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(codec, encoder, nullptr), 0);
    // Copied after opening, because opening the encoder fills in the setup data that the stream
    // has to carry.
    avcodec_parameters_from_context(stream->codecpar, codec);
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    ASSERT_GE(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(format, nullptr), 0);

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    // Writes every packet that is ready. A negative result means that the encoder wants more input
    // or has finished.
    auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) >= 0) {
            // Writing the header may change the stream's time base, so timestamps are converted:
            // with a base of 1/1000, frame 3 would move from 3 to 300.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int i = 0; i < kFrameCount; ++i) {
        // The encoder may still hold the previous picture's buffer; this gives the frame its own
        // copy before it is painted over.
        av_frame_make_writable(frame);
        // Rows are filled one by one because a row in memory may be longer than the picture is
        // wide.
        for (int y = 0; y < kHeight; ++y) std::memset(frame->data[0] + y * frame->linesize[0], GreyOf(i), kWidth);
        // The two colour planes have half the width and height in this format, and 128 means no
        // colour, which leaves pure grey.
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < kHeight / 2; ++y)
                std::memset(frame->data[plane] + y * frame->linesize[plane], 128, kWidth / 2);
        }
        frame->pts = i;
        avcodec_send_frame(codec, frame);
        drain();
    }
    // A null frame tells the encoder that the input is over, so the drain after it fetches the
    // packets still held back. Both must come before the trailer.
    avcodec_send_frame(codec, nullptr);
    drain();
    av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

class VideoPlayerTest : public test::WorldTest {
protected:
    // The clip's path is a member with an initializer, so it is set before this body runs.
    VideoPlayerTest() { WriteClip(clip); }

    /// Runs frames with a little real time between them, so that the decoder keeps ahead as it would in play.
    void Play(float seconds) {
        // Video time advances by whole steps; rounding keeps a float quotient just under a whole
        // number from losing a frame.
        for (int i = 0; i < int(std::lround(seconds / kFrameSeconds)); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    void Prepare(VideoPlayer& player) {
        for (int i = 0; i < 2000 && !player.IsPrepared(); ++i) Play(kFrameSeconds);
        ASSERT_TRUE(player.IsPrepared());
    }

    /// The frame index that the shown grey stands for.
    static int ShownIndex(const VideoPlayer& player) {
        // -1 stands for no picture yet, which no real frame index can equal.
        if (player.Frame().IsEmpty()) return -1;
        // Back from full-range red to the limited-range brightness that the clip was coded with.
        double brightness = 16.0 + player.Frame().rgba[0] * 219.0 / 255.0;
        // Frame 4 is coded as 108 and shown as a red of about 107, which turns back into 107.9;
        // less 20 and divided by 22 that is 3.99, so 4. Coding errors of up to about 10 levels
        // still round to the right frame.
        return int(std::lround((brightness - GreyOf(0)) / double(GreyOf(1) - GreyOf(0))));
    }

    std::filesystem::path clip = dataFolder.Path() / "clip.mp4";
};

TEST_F(VideoPlayerTest, PlaysAtItsFrameRateAndEndsOnce) {
    VideoPlayer player;
    int prepared = 0, ended = 0;
    player.OnPrepared.Add([&] { ++prepared; });
    player.OnEnded.Add([&] { ++ended; });
    player.Open(clip);
    // The request is remembered and takes effect once the video is prepared.
    player.Play();  // before it is prepared
    Prepare(player);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player.Size(), platform::Vec2i(kWidth, kHeight));
    EXPECT_FLOAT_EQ(player.FrameRate(), float(kFramesPerSecond));
    ASSERT_EQ(player.Frame().rgba.size(), size_t(kWidth * kHeight * 4));
    EXPECT_EQ(ShownIndex(player), 0);

    // At 0.45 s frame 4 is showing, from 0.4 to 0.5. Times halfway through a frame keep small
    // timing differences from changing the result.
    Play(0.45f);
    EXPECT_EQ(ShownIndex(player), 4);
    EXPECT_TRUE(player.IsPlaying());
    Play(0.7f);
    // After 1.15 s the clip of one second is over, and its last picture stays.
    EXPECT_EQ(ShownIndex(player), kFrameCount - 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ended, 1);

    player.Play();  // from the start again
    Play(0.25f);
    EXPECT_EQ(ShownIndex(player), 2);
    player.Stop();
    Play(0.5f);
    // Stopping keeps the picture that was showing.
    EXPECT_EQ(ShownIndex(player), 2);
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAndReportsEveryEnd) {
    VideoPlayer player;
    int ended = 0;
    player.OnEnded.Add([&] { ++ended; });
    player.SetLooping(true);
    player.Open(clip);
    player.Play();
    Prepare(player);
    Play(2.35f);
    // 2.35 s holds two full rounds and 0.35 s of a third, which shows frame 3.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(ShownIndex(player), 3);
}

TEST_F(VideoPlayerTest, FilesThatAreNoVideoGiveAnErrorAndNoPicture) {
    std::ifstream whole(clip, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(whole), {});
    auto write = [&](const char* name, const std::string& content) {
        std::ofstream(dataFolder.Path() / name, std::ios::binary) << content;
        return dataFolder.Path() / name;
    };
    // The trailer writes the clip's index at the end of the file, so the first third of the bytes
    // lacks it. The last entry is a folder.
    const std::filesystem::path files[] = {
        dataFolder.Path() / "missing.mp4",
        write("text.mp4", "not a video at all"),
        write("cut.mp4", bytes.substr(0, bytes.size() / 3)),
        dataFolder.Path(),
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        VideoPlayer player;
        std::string error;
        player.OnError.Add([&](const std::string& why) { error = why; });
        player.Open(file);
        player.Play();
        // The error arrives through an event while frames run, so the loop waits for it, up to 500
        // frames.
        for (int i = 0; i < 500 && error.empty(); ++i) Play(kFrameSeconds);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(player.Frame().IsEmpty());
    }
}

}  // namespace
