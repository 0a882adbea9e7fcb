#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace platform {
class Application;
class Graphics;
class SceneManager;
}  // namespace platform

namespace playtest {

struct DriverOptions {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    platform::Vec2i screenSize{1280, 720};  ///< Pixels.
    /// "HOST" or "HOST:PORT" of the promotion feed; empty for the game's own.
    std::string promoHost;
    /// Draws every frame on an offscreen graphics device of `screenSize`. Without it nothing is drawn, and play is
    /// the same.
    bool drawsPicture = false;
    /// Fills the build list, whose first scene starts; the game's own when empty.
    std::function<void(platform::SceneManager&)> buildList;
};

/// Which ads the ad networks can fill, from the best down: with a video there are all kinds, with an interstitial
/// all but videos, and with none no ad at all.
enum class AdFill { None = 0, Interstitial = 1, Video = 2 };

class Bot;

/// Runs the game from its first scene at a fixed frame time, acting on it only as a player and a device can.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// True once `Quit` has ended the game.
    bool HasQuit() const { return !app; }

    /// Runs `frames` frames; while the bot is on, it acts before each.
    void Step(int frames);
    /// Lets the bot play matches, or stops it and lifts its fingers.
    void SetBot(bool isOn);
    bool IsBotOn() const { return bot != nullptr; }
    /// The frame, the loaded scenes, the game's state and record, the level's cast and the counts of live objects and
    /// caught exceptions, as the `state` command answers them.
    nlohmann::ordered_json State() const;
    /// Live `objects`, of which `pooled` wait in the game's pools, `tweens`, `routines` (timers among them), event
    /// `listeners` and `memoryMb`, the memory the process holds now, as the `counts` command answers them. Over many
    /// loads of levels they level off, the pools growing only to the most that a match used at once.
    nlohmann::ordered_json Counts() const;
    /// The name of the loaded level's scene; empty when none is loaded.
    std::string LevelSceneName() const;
    /// `position` is in pixels from the top left of the screen.
    void Touch(int fingerId, platform::TouchPhase phase, const platform::Vec2& position);
    void Key(platform::Key key, bool isDown);
    /// Moves the calendar, as a person can in the device's settings.
    void ShiftClock(double seconds);

    /// The stored preference as a JSON int, real or text; null when there is none.
    nlohmann::ordered_json Preference(std::string_view key) const;
    /// Stores a JSON int, real or text under `key`, as the game's own writes do.
    void SetPreference(std::string_view key, const nlohmann::ordered_json& value);
    /// What the outside services were asked since the last time: objects of `service`, `name` and `args`.
    nlohmann::ordered_json TakeCalls();
    /// Whether the device reports a network.
    void SetNetwork(bool isOnline);
    void SetAdFill(AdFill fill);
    /// Sends the game to the background, which also lifts every finger and key, or brings it back.
    void SetInForeground(bool inForeground);
    /// The file that the picture picker answers next, as if the player chose it.
    void SetGalleryAnswer(const std::filesystem::path& file);

    /// Every shown button and label, bottom first: `name` (its screen's class and the fields or objects that lead to
    /// it), `rect` (`x`, `y`, `width`, `height` in pixels from the top left), `text` and `pressable` (enabled and not
    /// covered).
    nlohmann::ordered_json Widgets() const;
    /// The middle of a widget as `Widgets` lists it, in pixels from the top left.
    static platform::Vec2 CentreOf(const nlohmann::ordered_json& widget);
    /// The topmost shown widget of that name, as `Widgets` lists it; none when no widget of that name is shown.
    std::optional<nlohmann::ordered_json> Widget(std::string_view name) const;
    /// Taps the centre of the topmost shown widget of that name with `finger`, pressable or not, and runs the 3 frames
    /// of a tap: down for one, then up and two more for what the tap sets off. Throws when none is shown.
    void Tap(std::string_view name, int finger);
    /// Taps the topmost shown widget of that name as `Tap` does, with a finger of its own. Throws when there is none,
    /// or when it is not pressable, and then runs no frame.
    void Press(std::string_view name);
    /// Writes the last frame drawn as a PNG file. Throws without a picture.
    void Shot(const std::filesystem::path& file) const;

    /// Ends the game in order.
    void Quit();

    int64_t Frame() const { return frame; }
    /// Wall-clock seconds that the game took over the last frame run, without the bot's turn before it.
    double LastFrameSeconds() const { return lastFrameSeconds; }
    const DriverOptions& Options() const { return options; }
    platform::Application& App() const;

private:
    /// A real touch of `finger`, down and up at `position` (pixels from the top left), over the frames of a tap.
    void TapAt(const platform::Vec2& position, int finger);

    DriverOptions options;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::Graphics> graphics;
    std::unique_ptr<Bot> bot;
    int64_t frame = 0;
    double lastFrameSeconds = 0.0;
};

}  // namespace playtest
