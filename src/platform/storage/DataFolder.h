#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The application's persistent data folder: `AppOptions::dataFolder`, or else "$XDG_DATA_HOME/prowl" (by default
/// "~/.local/share/prowl"). It is created when it is missing.
std::filesystem::path DataFolder();
/// "$XDG_DATA_HOME/prowl", or "~/.local/share/prowl" when that is not set.
std::filesystem::path DefaultDataFolder();

/// `folder` joined with the relative path `inside`, which must not leave `folder`: an absolute path, a ".." that climbs
/// above it or an empty path is an `std::invalid_argument`.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view inside);

}  // namespace platform
