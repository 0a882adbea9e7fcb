/*
 * Registers both channels when the component starts and then schedules the open-app reminder,
 * while the spin reminder waits for a caller. Both kinds go through one method, which draws the
 * texts, builds the notification and lets the platform's status for the stored identifier decide
 * what happens to it.
 */
#include "services/reminders/NotificationManager.h"

#include <chrono>
#include <stdexcept>

#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// An entry drawn at random; an empty list is a content error.
const std::string& Draw(const std::vector<std::string>& list) {
    if (list.empty()) throw std::out_of_range("a reminder text list is empty");
    // Not the play generator: a reminder must not change how a match goes.
    return list[platform::CosmeticRandom().Index(list.size())];
}

}  // namespace

void NotificationManager::Start() {
    // The channels come first, because the reminder sent next names one of them.
    InitNotiChanel();
    SendNotiOpenApp();
}

void NotificationManager::InitNotiChanel() {
    platform::Notifications& notifications = platform::Notifications::Instance();
    luckyChanel = {std::string(CHANNEL_LUCKY), "Spin Channel", "Spin notifications",
                   platform::kDefaultNotificationImportance};
    openAppChanel = {std::string(CHANNEL_OPEN_APP), "Open App Channel", "Open App notifications",
                     platform::kDefaultNotificationImportance};
    notifications.RegisterChannel(luckyChanel);
    notifications.RegisterChannel(openAppChanel);
}

void NotificationManager::SendNotiLuckyWheel() {
    Send(TypeNoti::Spin, CHANNEL_LUCKY, identifierSpin);
}

void NotificationManager::SendNotiOpenApp() {
    Send(TypeNoti::Open_App, CHANNEL_OPEN_APP, identifierOpenApp);
}

void NotificationManager::Send(TypeNoti type, std::string_view channel, int& identifier) {
    if (!data) throw std::out_of_range("no reminder texts");
    // `at` throws `std::out_of_range` for a kind that has no entry, the same error as for missing
    // texts or an empty list.
    const DataNoti& texts = data->DictDataNoti.at(type);
    platform::Notification notification;
    notification.title = Draw(texts.ListTitles);
    notification.text = Draw(texts.ListContents);
    notification.smallIcon = "icon_small";
    notification.largeIcon = "icon_large";
    notification.fireTime = platform::Calendar::Now() + std::chrono::hours(kHoursAhead);
    platform::Notifications& notifications = platform::Notifications::Instance();
    switch (notifications.Status(identifier)) {
        // Replacing keeps the identifier, so repeated calls move one reminder instead of piling
        // up: sent at 10:00 and again at 15:00, it is due at 15:00 the next day.
        case platform::NotificationStatus::Scheduled: notifications.Update(identifier, notification, channel); break;
        case platform::NotificationStatus::Delivered: notifications.Cancel(identifier); break;
        // `identifier` refers to the caller's member, so the new number is what the next call asks
        // about.
        case platform::NotificationStatus::Unknown: identifier = notifications.Send(notification, channel); break;
        default: break;
    }
}

}  // namespace game
