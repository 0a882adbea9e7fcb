#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Image.h"

namespace platform {

/// Why a graphics device could not be opened: no display, or no OpenGL ES 3.0.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kAutomaticSmoothing = -1;
inline constexpr int kHardwareSmoothing = 4;

/// "WIDTHxHEIGHT" in pixels, such as "1280x720"; nothing when the text is not a size.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

struct GraphicsOptions {
    Vec2i size{1280, 720};  ///< Pixels of the picture, until the window is resized.
    /// Samples per pixel for smoothing edges; 0 or 1 for none. The automatic choice smooths unless the drawing is done
    /// in software, where it would cost most of a frame.
    int msaaSamples = kAutomaticSmoothing;
    std::string title = "Prowl";
    bool isResizable = false;
    bool isFullscreen = false;
    bool hasVsync = false;  ///< Waits for the display between frames.
    /// SIGINT and SIGTERM become a quit event, for a host that polls for one; otherwise they end the process as usual.
    bool turnsStopSignalsIntoQuit = false;
};

/// The graphics device: an OpenGL ES 3.0 context on a window, which is invisible under `SDL_VIDEODRIVER=offscreen`.
/// There is at most one at a time. While one is open, the current application draws its cameras and the overlay at
/// `FrameStage::Present`; without one nothing is drawn and play is the same.
class Graphics {
public:
    /// Throws `GraphicsError` when there is no display or no suitable OpenGL.
    explicit Graphics(const GraphicsOptions& options = {});
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static bool IsOpen() { return current != nullptr; }
    static Graphics& Current() { return *current; }
    /// Rises each time a device opens, so that what was made on an earlier device is made again; 0 before the first.
    static uint64_t Generation() { return generation; }

    /// Pixels of the picture.
    Vec2i ScreenSize() const { return screenSize; }
    /// Follows the window: the host calls it when the window is resized. Input sees the new size.
    void SetScreenSize(const Vec2i& pixels);

    int MsaaSamples() const { return msaaSamples; }
    /// True when the pixels are drawn by the processor rather than a graphics card.
    bool IsSoftware() const { return isSoftware; }
    void SetMsaaSamples(int samples);

    /// The picture of the last frame that was drawn, with the top row first.
    Image ReadFrame() const;
    /// Waits until every drawing asked of the device is done: the device may still be drawing after a frame ends.
    void Finish() const;
    /// Draw calls sent to the device since it opened.
    uint64_t DrawCalls() const { return drawCalls; }

private:
    friend class FrameTarget;

    void MakeTargets();
    void FreeTargets();

    static inline Graphics* current = nullptr;
    static inline uint64_t generation = 0;

    void* window = nullptr;
    void* context = nullptr;
    Vec2i screenSize;
    int msaaSamples = 0;
    bool presentsToWindow = true;
    bool isSoftware = false;
    uint64_t drawCalls = 0;
    // The frame is drawn into a buffer of our own, which can be read back and resolved, then copied to the window.
    uint32_t sceneFramebuffer = 0;
    uint32_t sceneColor = 0;
    uint32_t sceneDepth = 0;
    uint32_t frameFramebuffer = 0;
    uint32_t frameColor = 0;
};

}  // namespace platform
