#pragma once

#include <string>

#include "services/settings/ServiceSettings.h"

namespace game {

/// The build settings that the promotion panel presents.
class ConfigGame {
public:
    /// The game's own application id: it asks the promotion server for the feed and goes into every campaign link.
    static const std::string& package_name() { return ServiceSettings::Get().packageName; }
};

}  // namespace game
