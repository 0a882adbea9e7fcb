#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The accounts and servers that the services talk to: keys, ad units, application ids and the maker's two hosts.
/// They come from the build's settings file; everything is empty until it is read, and an empty host is never
/// contacted.
struct ServiceSettings {
    /// The port of the maker's servers when a host names none.
    static constexpr int kServerPort = 2688;
    static constexpr size_t kAppOpenUnitCount = 3;

    /// Nine lowercase hexadecimal characters at the mediation service.
    std::string mediationAppKey;
    /// The app-open ad units, tried in this order.
    std::array<std::string, kAppOpenUnitCount> appOpenUnits;
    /// The game's own application id, as the stores and the promotion server know it.
    std::string packageName;
    /// "HOST" or "HOST:PORT" of the promotion feed.
    std::string promoHost;
    /// "HOST" or "HOST:PORT" of the ad-revenue report.
    std::string analyticsHost;

    /// The running application's settings.
    static ServiceSettings& Get();

    /// "http://HOST:PORT" + `path`, the port being `kServerPort` unless `host` names one. An empty host gives an
    /// address without a host, which fails at once without sending anything.
    static std::string ServerUrl(std::string_view host, std::string_view path);
};

}  // namespace game
