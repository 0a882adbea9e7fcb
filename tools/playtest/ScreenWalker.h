#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Driver;

/// Taps a player's way through the screens between matches: consent, lobby, role choice, win and lose screens,
/// rewards and the chest room. It taps only what is shown and pressable, as a person would, and leaves a running
/// match to the bot.
class ScreenWalker {
public:
    explicit ScreenWalker(Driver& driver) : driver(&driver) {}

    /// Frames that no known button may be pressable before a button that closes whatever covers the screen is
    /// tapped instead.
    static constexpr int kCloseAfterFrames = 60 * 4;

    /// Looks at the screen `frames` frames after the last look and taps the next button of the road through the
    /// screens, if one is pressable; answers its name. Once nothing has been tapped for `kCloseAfterFrames`, it
    /// closes screens that it does not know.
    std::optional<std::string> TapNext(int frames);

    /// The name of the topmost pressable widget in `widgets` (as `Driver::Widgets` answers) that is the next step of
    /// the road; empty when none is. A chest is a step only while the player `hasKeys`: without one, a chest asks for
    /// a video.
    static std::optional<std::string> NextStep(const nlohmann::ordered_json& widgets, bool closesUnknown, bool hasKeys);

    /// The names of the pressable widgets in `widgets`, with commas between, for telling where a run got stuck.
    static std::string PressableNames(const nlohmann::ordered_json& widgets);

private:
    Driver* driver;
    /// Frames since the last tap, counted at the looks.
    int untappedFrames = 0;
};

}  // namespace playtest
