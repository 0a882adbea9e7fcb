/*
 * Keeps channels and notifications in two maps and mirrors them to a JSON file, which the
 * constructor reads back. Each change to the maps after that ends in `Store`, which rewrites the
 * whole file. Nothing fires at a set time: whether a notification counts as delivered is worked
 * out from the calendar whenever `Status` is asked.
 */
#include "platform/outside/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/detail/JsonFile.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kService = "notifications";

int64_t SecondsOf(Calendar::TimePoint time) {
    // Fractions of a second are cut off, so a fire time of 10.9 seconds is stored as 10 and comes
    // back as 10 in the next run.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

nlohmann::ordered_json Describe(const Notification& notification, std::string_view channel) {
    // The call log and the file share this form. The constructor reads the same keys, so renaming
    // one here means renaming it there, and files already written would then lose that value.
    return {{"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTime", SecondsOf(notification.fireTime)},
            {"channel", channel}};
}

}  // namespace

Notifications& Notifications::Instance() {
    return LocalNotifications::Local();
}

LocalNotifications& LocalNotifications::Local() {
    return AppState<LocalNotifications>();
}

LocalNotifications::LocalNotifications() {
    // Scheduled reminders outlast the run, as the system's would.
    try {
        // Missing keys fall back to the defaults given to `value`, while a value of the wrong type
        // throws and ends up in the handler below.
        nlohmann::json stored = detail::ReadJsonFile(File(), nlohmann::json::object());
        // The counter is kept as well as the entries, so an identifier that was cancelled in an
        // earlier run is not given out again.
        lastId = stored.value("lastId", 0);
        for (const auto& item : stored.value("channels", nlohmann::json::array())) {
            NotificationChannel channel{item.value("id", ""), item.value("name", ""), item.value("description", ""),
                                        item.value("importance", kDefaultNotificationImportance)};
            channels[channel.id] = channel;
        }
        for (const auto& item : stored.value("notifications", nlohmann::json::array())) {
            Entry entry;
            entry.notification = {item.value("title", ""), item.value("text", ""), item.value("smallIcon", ""),
                                  item.value("largeIcon", ""),
                                  Calendar::TimePoint(std::chrono::seconds(item.value("fireTime", int64_t(0))))};
            entry.channel = item.value("channel", "");
            // The number is cast without a range check, which lets a forced status beyond the
            // known ones survive a restart. Without the key the entry follows the calendar.
            if (item.contains("forcedStatus")) entry.forced = NotificationStatus(item["forcedStatus"].get<int>());
            entries[item.value("id", 0)] = entry;
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("cannot read " + File().string() + ", so no earlier notifications are known: " + error.what());
    }
}

std::filesystem::path LocalNotifications::File() const {
    return DataFolder() / "notifications.json";
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    CallLog::Record(kService, "RegisterChannel",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance}});
    channels[channel.id] = channel;
    Store();
}

int LocalNotifications::Send(const Notification& notification, std::string_view channel) {
    // Raised before use, so the first identifier of an empty record is 1.
    int id = ++lastId;
    CallLog::Record(kService, "Send", {{"id", id}, {"notification", Describe(notification, channel)}});
    entries[id] = {notification, std::string(channel), std::nullopt};
    Store();
    return id;
}

NotificationStatus LocalNotifications::Status(int id) const {
    auto found = entries.find(id);
    if (found == entries.end()) return NotificationStatus::Unknown;
    // A forced status wins over the calendar. Otherwise the fire time itself already counts as
    // delivered: due at 100, it is Scheduled at 99 and Delivered at 100.
    if (found->second.forced) return *found->second.forced;
    return Calendar::Now() >= found->second.notification.fireTime ? NotificationStatus::Delivered
                                                                  : NotificationStatus::Scheduled;
}

void LocalNotifications::Update(int id, const Notification& notification, std::string_view channel) {
    CallLog::Record(kService, "Update", {{"id", id}, {"notification", Describe(notification, channel)}});
    auto found = entries.find(id);
    // An unknown identifier is logged but adds no entry. For a known one, a forced status outlives
    // the update, since only the content and the channel are replaced.
    if (found == entries.end()) return;
    found->second.notification = notification;
    found->second.channel = channel;
    Store();
}

void LocalNotifications::Cancel(int id) {
    CallLog::Record(kService, "Cancel", {{"id", id}});
    // Any forced status goes with the entry, so `Status` then answers Unknown. `lastId` is not
    // lowered.
    entries.erase(id);
    Store();
}

void LocalNotifications::ForceStatus(int id, NotificationStatus status) {
    // The index operator adds an entry when there is none, so a status can be forced for an
    // identifier that `Send` never returned.
    entries[id].forced = status;
    Store();
}

void LocalNotifications::Store() const {
    nlohmann::ordered_json stored{{"lastId", lastId},
                                  {"channels", nlohmann::ordered_json::array()},
                                  {"notifications", nlohmann::ordered_json::array()}};
    for (const auto& [id, channel] : channels) {
        stored["channels"].push_back({{"id", channel.id},
                                      {"name", channel.name},
                                      {"description", channel.description},
                                      {"importance", channel.importance}});
    }
    for (const auto& [id, entry] : entries) {
        // The identifier goes in first and the rest is merged after it, because `ordered_json`
        // writes keys in the order they were added.
        nlohmann::ordered_json item{{"id", id}};
        item.update(Describe(entry.notification, entry.channel));
        // A snapshot for whoever reads the file; loading ignores it. A notification written as
        // Scheduled keeps that value in the file past its fire time, until the next `Store`.
        // `forcedStatus` is separate so that loading can tell a forced status from a computed one.
        item["status"] = int(Status(id));
        if (entry.forced) item["forcedStatus"] = int(*entry.forced);
        stored["notifications"].push_back(item);
    }
    detail::WriteJsonFile(File(), stored);
}

}  // namespace platform
