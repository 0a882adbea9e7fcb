#pragma once

#include <filesystem>

namespace platform {

/// The application's persistent data folder: `AppOptions::dataFolder`, or else "$XDG_DATA_HOME/prowl" (by default
/// "~/.local/share/prowl"). It is created when it is missing.
std::filesystem::path DataFolder();
/// "$XDG_DATA_HOME/prowl", or "~/.local/share/prowl" when that is not set.
std::filesystem::path DefaultDataFolder();

}  // namespace platform
