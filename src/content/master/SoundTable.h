#pragma once

#include <string_view>

#include "content/kit/Asset.h"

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
    static void Fill(SoundData& data, const Asset& table);
    static void Fill(SoundData& data);
};

}  // namespace content
