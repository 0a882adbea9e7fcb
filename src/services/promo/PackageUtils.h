#pragma once

#include <string_view>

namespace game {

/// What the device knows of other applications.
class PackageUtils {
public:
    /// Whether the application is installed; false also when the device cannot tell.
    static bool CheckInstalled(std::string_view package);
};

}  // namespace game
