/*
 * Drives the application from an SDL window. One pass of the loop drains the event queue into the
 * input router, asks the router whether the mouse should be captured, and then runs a frame with
 * the time since the last one. That order matters, because the router's reports must be queued
 * before the frame's input stage reads them. Positions are converted here from window points
 * counted from the top left to picture pixels counted from the bottom left.
 */
#include "platform/host/Host.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

using host::HostKey;

// A pause of 50 ms after a background frame keeps the loop at no more than 20 frames a second.
constexpr uint32_t kBackgroundFrameMilliseconds = 50;

// Matches key codes rather than scan codes, so a key follows the letter of the active keyboard
// layout, not its place on the board. Keys without an entry are ignored by the caller.
std::optional<HostKey> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB: return HostKey::Tab;
        case SDLK_SPACE: return HostKey::Space;
        case SDLK_r: return HostKey::R;
        case SDLK_q: return HostKey::Q;
        case SDLK_ESCAPE: return HostKey::Escape;
        case SDLK_w: return HostKey::W;
        case SDLK_a: return HostKey::A;
        case SDLK_s: return HostKey::S;
        case SDLK_d: return HostKey::D;
        case SDLK_LALT:
        case SDLK_RALT: return HostKey::Alt;
        default: return std::nullopt;
    }
}

}  // namespace

Host::Host(Application& application, const HostOptions& options) : application(application) {
    // A touch is a touch, and the mouse a finger of its own, so neither may pretend to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also arrives as a button press, instead of
    // being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    graphics = std::make_unique<Graphics>(GraphicsOptions{.size = options.size,
                                                          .msaaSamples = options.msaaSamples,
                                                          .title = options.title,
                                                          .isResizable = true,
                                                          .isFullscreen = options.isFullscreen,
                                                          .hasVsync = true,
                                                          .turnsStopSignalsIntoQuit = true});
    // Taken after the window has opened, so that the first frame's time does not include opening
    // it.
    lastTick = SDL_GetPerformanceCounter();
}

Host::~Host() {
    // Relative mode belongs to SDL as a whole, not to this object. The body runs before `graphics`
    // is destroyed, so the pointer is given back while the window still exists.
    SDL_SetRelativeMouseMode(SDL_FALSE);
}

void Host::Run() {
    while (RunOnce()) {
    }
}

bool Host::RunOnce() {
    HandleEvents();
    // Checked before anything is reported or run, so no frame follows the closing of the window.
    if (hasQuit) return false;
    // Judged by the cursor wish that the game left in an earlier frame; a change it makes in this
    // frame counts from the next pass.
    const bool wantsCapture = router.BeforeFrame(graphics->ScreenSize());
    if (wantsCapture != isCaptured) {
        isCaptured = wantsCapture;
        SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);
    }
    // A captured mouse is already held by relative mode, so confinement is applied only while the
    // pointer is free.
    const bool isConfined = !isCaptured && Input::Cursor().isConfined;
    SDL_SetWindowMouseGrab(FrameTarget::Window(), isConfined ? SDL_TRUE : SDL_FALSE);
    const uint64_t now = SDL_GetPerformanceCounter();
    // Subtracts as integers before converting, so a large counter loses no precision. With
    // 1,000,000 ticks a second, a difference of 20,000 gives 0.02 seconds.
    const float seconds = float(double(now - lastTick) / double(SDL_GetPerformanceFrequency()));
    lastTick = now;
    application.RunFrame(seconds);
    // A minimised window has no display to wait for.
    if (!application.IsInForeground()) SDL_Delay(kBackgroundFrameMilliseconds);
    return true;
}

void Host::HandleEvents() {
    SDL_Window* window = FrameTarget::Window();
    // Events come in window points, which can differ from the picture's pixels on a dense display.
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const Vec2 screen(graphics->ScreenSize());
    // A window of 1280x720 points with a picture of 2560x1440 pixels gives a scale of 2, and the
    // point (100, 50) becomes the pixel (200, 1340). The lower limit of 1 avoids dividing by zero.
    const Vec2 scale = screen / Vec2(std::max(windowWidth, 1), std::max(windowHeight, 1));
    auto toPixels = [&](int x, int y) { return Vec2(float(x) * scale.x, screen.y - float(y) * scale.y); };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: hasQuit = true; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int width = 0;
                        int height = 0;
                        // The event carries the size in window points, so the size in pixels is
                        // asked for separately.
                        SDL_GL_GetDrawableSize(window, &width, &height);
                        graphics->SetScreenSize({width, height});
                        break;
                    }
                    case SDL_WINDOWEVENT_FOCUS_LOST: router.FocusLost(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: router.FocusGained(); break;
                    case SDL_WINDOWEVENT_MINIMIZED: application.SetInForeground(false); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: application.SetInForeground(true); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.repeat) break;
                if (auto key = KeyOf(event.key.keysym.sym)) router.KeyChanged(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes from a touch are dropped, since the finger events
                // below already report that touch.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                router.MouseButton(event.type == SDL_MOUSEBUTTONDOWN, toPixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                router.MouseMoved(toPixels(event.motion.x, event.motion.y),
                                  Vec2(float(event.motion.xrel) * scale.x, -float(event.motion.yrel) * scale.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
                // Touches come as fractions of the window from its top left.
                const Vec2 pixels{event.tfinger.x * screen.x, (1.f - event.tfinger.y) * screen.y};
                // Joins device and finger into one number, so that equal finger numbers on two
                // touch devices stay apart: device 2, finger 3 gives 8195, and device 3, finger 3
                // gives 12291.
                router.TouchChanged(int64_t(event.tfinger.touchId) * 4096 + int64_t(event.tfinger.fingerId), phase,
                                    pixels);
                break;
            }
            default: break;
        }
    }
}

}  // namespace platform
