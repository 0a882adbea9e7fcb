#pragma once

#include <memory>
#include <string_view>

#include "core/shared/Singleton.h"
#include "platform/outside/Notifications.h"
#include "services/reminders/DataNotification.h"

namespace game {

/// Local reminders, 24 hours ahead on two channels: one when the game starts, and one after a free spin of the wheel.
/// A reminder that is still scheduled is replaced, and one already delivered is only taken away.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr std::string_view CHANNEL_LUCKY = "channel_lucky";
    static constexpr std::string_view CHANNEL_OPEN_APP = "channel_open_app";
    /// How far ahead a reminder is due, in hours.
    static constexpr int kHoursAhead = 24;

    std::shared_ptr<const DataNotification> data;

    /// The free-spin reminder.
    void SendNotiLuckyWheel();
    /// The reminder to come back to the game.
    void SendNotiOpenApp();
    /// Registers the two channels.
    void InitNotiChanel();

    int IdentifierSpin() const { return identifierSpin; }
    int IdentifierOpenApp() const { return identifierOpenApp; }

protected:
    void Start() override;

private:
    /// Schedules, replaces or takes away the reminder of `type` by the status of `identifier`. A missing kind or an
    /// empty text list is a content error: `std::out_of_range`.
    void Send(TypeNoti type, std::string_view channel, int& identifier);

    int identifierSpin = 0;
    int identifierOpenApp = 0;
    platform::NotificationChannel luckyChanel;
    platform::NotificationChannel openAppChanel;
};

}  // namespace game
