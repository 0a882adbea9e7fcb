#pragma once

#include <filesystem>
#include <string_view>

#include "platform/outside/InstalledApps.h"

namespace platform {

/// Installed applications as recorded in "installed-apps.json" in the data folder: a JSON object from application id
/// to true or false. Nothing is installed while the file is missing or damaged.
class LocalInstalledApps final : public InstalledApps {
public:
    static LocalInstalledApps& Local();

    bool IsInstalled(std::string_view applicationId) const override;
    /// Records the status in the file.
    void SetInstalled(std::string_view applicationId, bool installed);
    std::filesystem::path File() const;
};

}  // namespace platform
