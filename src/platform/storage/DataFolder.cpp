#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/scene/Application.h"

namespace platform {

namespace {
constexpr const char* kFolderName = "prowl";
}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / kFolderName;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set, so there is no data folder");
    return std::filesystem::path(home) / ".local" / "share" / kFolderName;
}

std::filesystem::path DataFolder() {
    const std::filesystem::path& chosen = Application::Current().Options().dataFolder;
    std::filesystem::path folder = chosen.empty() ? DefaultDataFolder() : chosen;
    std::error_code ignored;  // a folder that cannot be made shows up as a failure of whatever writes into it
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace platform
