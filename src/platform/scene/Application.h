#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Time.h"

namespace platform {

class SceneManager;

/// The "assets" folder next to the running program.
std::filesystem::path DefaultAssetFolder();

struct AppOptions {
    std::filesystem::path dataFolder;  ///< Created when it is missing.
    std::filesystem::path assetFolder = DefaultAssetFolder();
    uint64_t seed = 1;
    Vec2i screenSize{1280, 720};                       ///< Pixels, until the host reports another.
    std::optional<Calendar::TimePoint> calendarStart;  ///< Without one the calendar is the system's.
};

/// The places in a frame where the platform's systems do their work, in the order of running.
enum class FrameStage {
    Background,  ///< Finished background work; runs also while the game is held.
    Physics,     ///< Once in each fixed step, after `FixedUpdate`.
    Input,       ///< Runs also while the game is held.
    Pointers,    ///< Runs also while the game is held.
    Tweens,      ///< After `Update`, routines and timers.
    Navigation,
    Animation,
    Effects,  ///< After `LateUpdate`, before deferred destruction.
    Present,  ///< Drawing and sound; runs also while the game is held.
    Commit,   ///< Last of all, and once more when the application ends; runs also while the game is held.
    Count
};

/// One run of the game: its scenes, its class-wide state and its frame loop. There is one at a time.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    const AppOptions& Options() const { return options; }

    /// Runs one frame that took `realSeconds`.
    void RunFrame(float realSeconds);
    /// The real time of this frame, also while the game is held.
    float FrameSeconds() const { return frameSeconds; }
    /// A system adds itself here when it is first used, so one that is never used costs nothing.
    Event<>& At(FrameStage stage) { return stages[size_t(stage)]; }

    /// While it is held, as beneath a full-screen ad, the game's clocks, hooks and routines stand still.
    void SetHeld(bool held) { isHeld = held; }
    bool IsHeld() const { return isHeld; }

    bool IsInForeground() const { return isInForeground; }
    void SetInForeground(bool inForeground);
    Event<bool> OnForegroundChanged;

    /// True while the scenes are being destroyed for good.
    bool IsQuitting() const { return isQuitting; }

    /// See `AppState`.
    template <class T>
    T& State() {
        static const size_t slot = NewSlot();
        if (slot >= slots.size() || !slots[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(slots[slot]);
    }

private:
    static size_t NewSlot();
    void Keep(size_t slot, std::shared_ptr<void> state);
    void RunGame();
    void RunStage(FrameStage stage);

    static inline Application* current = nullptr;

    AppOptions options;
    std::array<Event<>, size_t(FrameStage::Count)> stages;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> states;  ///< In the order of creation.
    float frameSeconds = 0.f;
    bool isHeld = false;
    bool isInForeground = true;
    bool isQuitting = false;
};

/// The application's one `T`, made on first use. This is where class-wide state lives: it ends with the application,
/// after the scenes and in the reverse order of creation, so that a new application starts clean.
template <class T>
T& AppState() {
    return Application::Current().State<T>();
}

}  // namespace platform
