/*
 * Hands out the application-wide settings and builds the servers' HTTP addresses.
 */
#include "services/settings/ServiceSettings.h"

#include <fmt/format.h>

#include "platform/scene/Application.h"

namespace game {

ServiceSettings& ServiceSettings::Get() {
    return platform::AppState<ServiceSettings>();
}

std::string ServiceSettings::ServerUrl(std::string_view host, std::string_view path) {
    if (host.empty()) return fmt::format("http://{}", path);
    // A colon counts as a port: "HOST:80" with "/x" keeps 80, while "HOST" gets 2688.
    const bool hasPort = host.find(':') != std::string_view::npos;
    return hasPort ? fmt::format("http://{}{}", host, path) : fmt::format("http://{}:{}{}", host, kServerPort, path);
}

}  // namespace game
