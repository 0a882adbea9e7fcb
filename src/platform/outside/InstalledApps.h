#pragma once

#include <string_view>

namespace platform {

/// Which other applications are installed on the device.
class InstalledApps {
public:
    virtual ~InstalledApps() = default;

    /// The running application's view of the device.
    static InstalledApps& Instance();

    /// False also when the device cannot be asked.
    virtual bool IsInstalled(std::string_view applicationId) const = 0;
};

}  // namespace platform
