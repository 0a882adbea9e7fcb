#pragma once

#include "content/master/MasterParts.h"
#include "platform/scene/Template.h"

namespace platform {
class GameObject;
}

namespace game {
class MoreGamePanel;
}

namespace content {

/// The screens and services of the app shell: the settings of the outside services, the analytics service, the
/// connectivity watchdog and its panel, the reminders, the mid-level ad countdown, the rating prompt and the
/// promotion panel.
class ServiceScreens {
public:
    /// Reads "master/services.json" into the services' settings.
    static void LoadSettings();
    /// The service templates that are made on first use: the rating prompt and the analytics service.
    static void RegisterTemplates();
    /// The master scene's shell services: analytics, the watchdog, the reminders and the ad countdown.
    static void BuildMasterServices(const MasterParts& parts);
    /// The promotion panel, for a level-end screen to place as a child of its screen object. It shows nothing, and
    /// takes no room, until a tile has a game to show.
    static MoreGamePanel& BuildPromotionPanel(GameObject& screen);
};

}  // namespace content
