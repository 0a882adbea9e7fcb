#pragma once

#include <string_view>
#include <vector>

#include "content/kit/Asset.h"
#include "core/PlatformTypes.h"

namespace game {
class SoundData;
}

namespace content {

/// The clip table of the audio service, read from "sounds/table.json": each field names a sound recipe of
/// `assets/sounds/`, rendered once per application.
class SoundTable {
public:
    static constexpr std::string_view kFile = "sounds/table.json";
    static constexpr std::string_view kFolder = "sounds/";

    /// Fills every field of `data`; a field that the file leaves out, or a role without its two clips, is an error.
    /// The level tracks are at first all of "AudioBgs". Music is made only when played, but the lobby's tune at once.
    static void Fill(SoundData& data, const Asset& table);
    static void Fill(SoundData& data);

    /// The level tracks that a map of `theme` plays: its list in "ThemeMusic", or all of "AudioBgs" for a theme that
    /// has none.
    static std::vector<ClipPtr> LevelMusic(const Asset& table, std::string_view theme);
    /// Gives the running audio service the level tracks of `theme`, so that the level music it draws is the map's
    /// own, and starts making them; the tracks it held before are let go. Without an audio service, nothing.
    static void UseLevelMusic(std::string_view theme);
};

}  // namespace content
