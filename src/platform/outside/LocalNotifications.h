#pragma once

#include <map>
#include <optional>

#include "platform/outside/Notifications.h"

namespace platform {

/// Notifications that are only recorded, in "notifications.json" in the data folder. One is delivered once the
/// calendar passes its time, unless a status has been forced on it.
class LocalNotifications final : public Notifications {
public:
    LocalNotifications();

    static LocalNotifications& Local();

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, std::string_view channel) override;
    NotificationStatus Status(int id) const override;
    void Update(int id, const Notification& notification, std::string_view channel) override;
    void Cancel(int id) override;

    /// Makes `Status` answer `status` for that identifier from now on; any value, also one beyond the known ones.
    void ForceStatus(int id, NotificationStatus status);
    std::filesystem::path File() const;

private:
    struct Entry {
        Notification notification;
        std::string channel;
        std::optional<NotificationStatus> forced;
    };

    void Store() const;

    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> entries;
    int lastId = 0;
};

}  // namespace platform
