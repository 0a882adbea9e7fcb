/*
 * Opens the one SDL window and OpenGL ES context of the process and owns the off-window buffers
 * that a picture is drawn into. A frame runs from `FrameTarget::Begin`, which binds the buffer to
 * draw in, to `End`, which resolves smoothed samples into the frame buffer and copies that to the
 * window. `ReadFrame` reads the same frame buffer, so it works with or without a visible window.
 * The buffers depend on the screen size and the sample count, so a change of either frees and
 * remakes them. `FrameTarget` reaches the device through the static `current`, so its methods need
 * an open device.
 */
#include "platform/render/Graphics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/render/detail/FrameDrawer.h"
#include "platform/scene/Application.h"

namespace platform {

// Exactly three conversions must succeed: "1280x720" gives 3, "1280x" gives 2, and "1280x720p"
// gives 4 because the last %c catches the leftover. The text is copied first since a string_view
// need not end in a null, which sscanf relies on.
std::optional<Vec2i> ParseScreenSize(std::string_view text) {
    const std::string line(text);
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    if (std::sscanf(line.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3) return std::nullopt;
    if (separator != 'x' || width <= 0 || height <= 0) return std::nullopt;
    return Vec2i{width, height};
}

namespace {

constexpr int kRequiredMajorVersion = 3;
constexpr std::string_view kOffscreenDriver = "offscreen";

// The header keeps the window as `void*` so that it need not include SDL; this is the way back to
// the real type.
SDL_Window* WindowOf(void* window) {
    return static_cast<SDL_Window*>(window);
}

}  // namespace

Graphics::Graphics(const GraphicsOptions& options) {
    // Checked before SDL is touched, so a refused second device leaves the open one as it was.
    if (current) throw GraphicsError("a graphics device is open already");
    // Without this an X11 display would give a desktop OpenGL context through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The hints have to be in place before the video subsystem starts, which is when SDL acts on
    // them.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.turnsStopSignalsIntoQuit ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("There is no display to draw on ({}).", SDL_GetError()));
    }
    // Without a display the video library would quietly draw offscreen; that must be asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool isOffscreen = driver && driver == kOffscreenDriver;
    if (isOffscreen && !(asked && asked == kOffscreenDriver)) {
        // A constructor that throws gets no destructor call, so what was started is undone here by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError(
            "There is no display to draw on. Set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw "
            "without one.");
    }
    // The video library and its GL driver stay loaded for the rest of the run once a device has opened: unloading the
    // driver would strand what it set up once, and a device opened again comes up sooner.
    [[maybe_unused]] static const bool isLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kRequiredMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The picture is drawn into buffers of our own; the window needs colour alone.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isResizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             options.size.x, options.size.y, flags);
    if (!sdlWindow) {
        const std::string reason = SDL_GetError();
        throw GraphicsError(fmt::format("Could not open a window to draw in ({}).", reason));
    }
    SDL_GLContext sdlContext = SDL_GL_CreateContext(sdlWindow);
    // One check covers each way to fail: "OpenGL ES 3.2 ..." gives 3 and passes, while a missing
    // context, a missing version or a string with another beginning leaves `major` at 0.
    const char* version = sdlContext ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    int major = 0;
    if (version) std::sscanf(version, "OpenGL ES %d", &major);
    if (major < kRequiredMajorVersion) {
        // The reason is copied before the clean-up, whose own SDL calls could replace the error
        // text.
        const std::string reason =
            sdlContext ? fmt::format("got {}", version ? version : "no version") : SDL_GetError();
        if (sdlContext) SDL_GL_DeleteContext(sdlContext);
        SDL_DestroyWindow(sdlWindow);
        throw GraphicsError(fmt::format("OpenGL ES 3.0 is not available ({}).", reason));
    }
    window = sdlWindow;
    context = sdlContext;
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // this one.
    SDL_GL_SetSwapInterval(options.hasVsync ? 1 : 0);
    presentsToWindow = !isOffscreen;

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(sdlWindow, &width, &height);
    // On a high-density display the drawable can have more pixels than the size asked for, so the
    // picture takes the drawable's size. The options serve only where SDL reports nothing usable.
    screenSize = {width > 0 ? width : options.size.x, height > 0 ? height : options.size.y};
    int maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = renderer.find("llvmpipe") != std::string_view::npos ||
                 renderer.find("softpipe") != std::string_view::npos ||
                 renderer.find("SwiftShader") != std::string_view::npos;
    // With the automatic choice, a hardware device that allows 8 samples gets 4, one that allows 2
    // gets 2, and a software renderer gets 0.
    const int wanted =
        options.msaaSamples == kAutomaticSmoothing ? (isSoftware ? 0 : kHardwareSmoothing) : options.msaaSamples;
    msaaSamples = glm::clamp(wanted, 0, maxSamples);

    // The size and sample count must be settled by now, as `MakeTargets` allocates from them. The
    // first device to open has generation 1.
    current = this;
    ++generation;
    MakeTargets();
    ConnectFrameDrawing();
}

// The buffers belong to the context and go while it still exists, then the context, then its
// window. Clearing `current` lets another device open.
Graphics::~Graphics() {
    FreeTargets();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(WindowOf(window));
    current = nullptr;
}

// The picture is at least 1x1, so a window reported as 0x0 still has buffers that can be
// allocated. The remade buffers start black; the old picture is lost.
void Graphics::SetScreenSize(const Vec2i& pixels) {
    const Vec2i size = glm::max(pixels, Vec2i(1));
    if (size == screenSize) return;
    screenSize = size;
    // With no visible window to follow, the hidden window is made to follow the picture instead.
    if (!presentsToWindow) SDL_SetWindowSize(WindowOf(window), size.x, size.y);
    FreeTargets();
    MakeTargets();
    if (Application::Exists()) InputFeed::SetScreenSize(screenSize);
}

// The automatic value is not resolved here: -1 is clamped to 0, which means no smoothing.
void Graphics::SetMsaaSamples(int samples) {
    int maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = glm::clamp(samples, 0, maxSamples);
    if (samples == msaaSamples) return;
    msaaSamples = samples;
    FreeTargets();
    MakeTargets();
}

// Reads the resolved buffer, since glReadPixels cannot read from a multisampled one.
Image Graphics::ReadFrame() const {
    Image frame(screenSize.x, screenSize.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screenSize.x, screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    // GL's rows start at the bottom.
    const size_t rowBytes = size_t(screenSize.x) * 4;
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays.
    for (int top = 0, bottom = screenSize.y - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = frame.rgba.data() + size_t(top) * rowBytes;
        uint8_t* b = frame.rgba.data() + size_t(bottom) * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    return frame;
}

// Expects the buffer names to be 0, as they are at first and after `FreeTargets`. A
// `sceneFramebuffer` that stays 0 is how `FrameTarget` knows that there is nothing to resolve.
void Graphics::MakeTargets() {
    const bool isSmoothed = msaaSamples > 1;
    auto storage = [&](uint32_t buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, screenSize.x, screenSize.y);
    };

    glGenFramebuffers(1, &frameFramebuffer);
    glGenRenderbuffers(1, &frameColor);
    storage(frameColor, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor);

    // Without smoothing the frame buffer is drawn into directly, and holds the depth too.
    glGenRenderbuffers(1, &sceneDepth);
    // The depth buffer needs the same sample count as the colour buffer it is attached beside, or
    // the framebuffer is incomplete.
    storage(sceneDepth, GL_DEPTH24_STENCIL8, isSmoothed ? msaaSamples : 0);
    if (isSmoothed) {
        glGenFramebuffers(1, &sceneFramebuffer);
        glGenRenderbuffers(1, &sceneColor);
        storage(sceneColor, GL_RGBA8, msaaSamples);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    }
    // Goes to whichever framebuffer was bound last: the scene's when smoothing, otherwise the
    // frame's.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("the device cannot draw into a buffer of this size");
    }
    // Makes a picture read before the first frame opaque black rather than undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The names return to 0 so that none is deleted twice, and so that turning smoothing off does not
// leave `FrameTarget::Framebuffer` choosing a deleted scene buffer.
void Graphics::FreeTargets() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (uint32_t* framebuffer : {&sceneFramebuffer, &frameFramebuffer}) {
        if (*framebuffer) glDeleteFramebuffers(1, framebuffer);
        *framebuffer = 0;
    }
    for (uint32_t* renderbuffer : {&sceneColor, &sceneDepth, &frameColor}) {
        if (*renderbuffer) glDeleteRenderbuffers(1, renderbuffer);
        *renderbuffer = 0;
    }
}

void FrameTarget::Begin() {
    const Graphics& device = Graphics::Current();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, device.screenSize.x, device.screenSize.y);
}

uint32_t FrameTarget::Framebuffer() {
    const Graphics& device = Graphics::Current();
    return device.sceneFramebuffer ? device.sceneFramebuffer : device.frameFramebuffer;
}

// Works in two copies, because a multisample resolve cannot scale: first samples to frame at the
// same size, then frame to window at the window's size.
void FrameTarget::End() {
    const Graphics& device = Graphics::Current();
    const Vec2i size = device.screenSize;
    if (device.sceneFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, device.sceneFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, device.frameFramebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (device.presentsToWindow) {
        int width = 0;
        int height = 0;
        // Asked anew each frame, as the window may have changed before `SetScreenSize` is called.
        // Until then a 1280x720 picture is stretched over, say, a 1920x1080 drawable.
        SDL_GL_GetDrawableSize(WindowOf(device.window), &width, &height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, device.frameFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(WindowOf(device.window));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Graphics::Finish() const {
    glFinish();
}

SDL_Window* FrameTarget::Window() {
    return WindowOf(Graphics::Current().window);
}

}  // namespace platform
