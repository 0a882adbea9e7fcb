#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Time.h"

namespace platform {

/// Values beyond these mean that the service cannot tell.
enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The importance of an ordinary notification, which makes a sound but does not pop up.
inline constexpr int kDefaultNotificationImportance = 3;

/// A kind of notification that the player can switch off by itself.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultNotificationImportance;
};

/// A reminder to be shown at a given time.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Calendar::TimePoint fireTime{};
};

/// Local notifications, shown by the system while the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// The running application's notifications.
    static Notifications& Instance();

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules the notification and answers its identifier, which is above 0.
    virtual int Send(const Notification& notification, std::string_view channel) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// Replaces a scheduled notification, keeping its identifier.
    virtual void Update(int id, const Notification& notification, std::string_view channel) = 0;
    /// Unschedules it, or takes it away once shown.
    virtual void Cancel(int id) = 0;
};

}  // namespace platform
