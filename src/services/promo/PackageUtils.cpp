/*
 * Asks the platform whether an application is installed and answers false when that question
 * throws a standard exception.
 */
#include "services/promo/PackageUtils.h"

#include <exception>

#include "platform/outside/InstalledApps.h"

namespace game {

bool PackageUtils::CheckInstalled(std::string_view package) {
    try {
        return platform::InstalledApps::Instance().IsInstalled(package);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace game
