/*
 * Checks the local versions of the platform's services: analytics, remote config, notifications,
 * store review, installed apps, reachability, gallery and links. Many of them keep their state in
 * files, so the tests read those files back, or overwrite them with new or damaged content and
 * look at what the service then says. Answers given through callbacks mostly need a stepped frame,
 * while expiry times are reached by shifting the calendar. Where a test restarts the world, it
 * asks for the instances again and sees just what was stored.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalAnalytics.h"
#include "platform/outside/LocalGallery.h"
#include "platform/outside/LocalInstalledApps.h"
#include "platform/outside/LocalLinks.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/outside/LocalRemoteConfig.h"
#include "platform/outside/LocalStoreReview.h"
#include "platform/outside/Reachability.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

// Reads a file with one JSON value to a line. A malformed line throws and so fails the test; a
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Creates the folders on the way and replaces what the file held.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ServicesTest : public test::WorldTest {};

TEST_F(ServicesTest, AnalyticsWritesEventsInOrderWhileCollectingAndStartsSessionsAfterInactivity) {
    Analytics& analytics = Analytics::Instance();
    analytics.SetSessionTimeout(60.f);
    analytics.LogEvent("ad_impression", nlohmann::ordered_json{{"ad_platform", "local"}, {"value", 0.5}, {"a", 1}});
    analytics.SetUserProperty("current_level", "7");
    analytics.SetCollectionEnabled(false);
    // Collection is off here, so this event must leave no line.
    analytics.LogEvent("dropped", nlohmann::ordered_json::object());
    analytics.SetCollectionEnabled(true);
    // One second over the session timeout of 60 s, so the next event opens a new session.
    Calendar::Shift(61s);
    analytics.LogEvent("tap_to_play", nlohmann::ordered_json::object());

    std::vector<nlohmann::json> lines = ReadLines(LocalAnalytics::Local().File());
    // Session start, ad_impression, the user property, the second session start and tap_to_play.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].value("sessionStart", false));
    EXPECT_EQ(lines[1].at("event"), "ad_impression");
    std::ifstream raw(LocalAnalytics::Local().File());
    std::string first, second;  // the parameters keep the order given, which parsing would lose
    std::getline(raw, first);
    std::getline(raw, second);
    EXPECT_NE(second.find(R"("parameters":{"ad_platform":"local","value":0.5,"a":1})"), std::string::npos) << second;
    EXPECT_EQ(lines[2].at("userProperty"), "current_level");
    EXPECT_EQ(lines[2].at("value"), "7");
    EXPECT_TRUE(lines[3].value("sessionStart", false));
    EXPECT_EQ(lines[4].at("event"), "tap_to_play");

    int status = -1;
    std::string instanceId;
    analytics.CheckDependencies([&](int answer) { status = answer; });
    analytics.AppInstanceId([&](const std::string& id) { instanceId = id; });
    // The starting value still stands: the answer waits for the next frame.
    EXPECT_EQ(status, -1);
    Step();
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(instanceId.empty());
    EXPECT_FALSE(analytics.AttributionId().empty());
}

TEST_F(ServicesTest, TheAnalyticsFileStaysBounded) {
    std::string padding(1000, 'p');
    // At least 3,000,000 bytes in all from the padding alone.
    for (int i = 0; i < 3000; ++i) Analytics::Instance().LogEvent("e", nlohmann::ordered_json{{"padding", padding}});
    auto file = LocalAnalytics::Local().File();
    EXPECT_LE(std::filesystem::file_size(file), LocalAnalytics::kMaxFileBytes);
    // file_size throws for a missing file, so this also proves that older lines were moved to a
    // second file.
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), LocalAnalytics::kMaxFileBytes);
    // The newest event is in the main file and whole, and each line before it parses as well.
    EXPECT_EQ(ReadLines(file).back().at("parameters").at("padding"), padding);
}

TEST_F(ServicesTest, RemoteValuesAreReadOnceActivatedAndFetchesHonourTheCacheExpiry) {
    RemoteConfig& config = RemoteConfig::Instance();
    auto file = LocalRemoteConfig::Local().File();
    // Mixes JSON numbers, texts and booleans, as the typed getters must cope with each: the text
    // "2.5" reads as a real, the number 5 as an int.
    WriteText(file, R"({"config_check_internet": false, "config_show_rate_game": 5, "min_value_revenue": "2.5",
                        "decimal": 1.5, "word": "maybe"})");
    bool isSet = false;
    config.SetDefaults({{"config_show_rate_game", "1000"}}, [&] { isSet = true; });
    std::optional<FetchInfo> info;
    // 3 * 3600 s is three hours, the age up to which an earlier fetch is used again.
    config.Fetch(3 * 3600.f, [&](const FetchInfo& answer) { info = answer; });
    Step();
    ASSERT_TRUE(isSet && info);
    EXPECT_EQ(info->status, FetchStatus::Success);
    EXPECT_EQ(config.Int("config_show_rate_game"), 1000);  // not yet activated
    EXPECT_FALSE(config.HasKey("config_check_internet"));

    bool changed = false;
    config.Activate([&](bool answer) { changed = answer; });
    Step();
    EXPECT_TRUE(changed);
    EXPECT_EQ(config.Bool("config_check_internet"), false);
    EXPECT_EQ(config.Int("config_show_rate_game"), 5);
    EXPECT_EQ(config.Real("min_value_revenue"), 2.5);
    EXPECT_EQ(config.Int("decimal"), std::nullopt);  // a point is no int
    EXPECT_EQ(config.Real("decimal"), 1.5);
    // Text that is no boolean gives nothing rather than false, so a caller can tell it from a real
    // false.
    EXPECT_EQ(config.Bool("word"), std::nullopt);
    EXPECT_EQ(config.Text("word"), "maybe");
    EXPECT_EQ(config.Int("missing"), std::nullopt);

    WriteText(file, R"({"config_show_rate_game": 9})");
    config.Fetch(3 * 3600.f, [](const FetchInfo&) {});
    // No frame is stepped before the check below: activated values count at once, and only the
    // callback waits.
    config.Activate([](bool) {});
    EXPECT_EQ(config.Int("config_show_rate_game"), 5);  // the cached fetch
    // One second past the three hours, so the next fetch reads the file again and finds the 9.
    Calendar::Shift(3h + 1s);
    config.Fetch(3 * 3600.f, [](const FetchInfo&) {});
    config.Activate([](bool) {});
    EXPECT_EQ(config.Int("config_show_rate_game"), 9);
    // Activating replaces the whole set, so a key that the new file lacks is gone.
    EXPECT_FALSE(config.HasKey("word"));

    WriteText(file, "{broken");
    info.reset();
    // An expiry of 0 rules out the cached fetch and makes the service read the broken file.
    config.Fetch(0.f, [&](const FetchInfo& answer) { info = answer; });
    Step();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status, FetchStatus::Failure);
    EXPECT_EQ(info->failure, FetchFailure::Error);
    // A failed fetch leaves the active values as they were.
    EXPECT_EQ(config.Int("config_show_rate_game"), 9);
}

TEST_F(ServicesTest, NotificationsAreScheduledDeliveredReplacedAndRemembered) {
    Notifications& notifications = Notifications::Instance();
    notifications.RegisterChannel({"channel_lucky", "Spin Channel", "Spin notifications", 3});
    Notification reminder{"Free spin", "Come back", "icon_small", "icon_large", Calendar::Now() + 24h};
    int spin = notifications.Send(reminder, "channel_lucky");
    int open = notifications.Send(reminder, "channel_open_app");
    // The same reminder is sent again with an earlier time, so three notifications are pending:
    // two in 24 hours and one in a single hour.
    reminder.fireTime = Calendar::Now() + 1h;
    int soon = notifications.Send(reminder, "channel_open_app");
    EXPECT_GT(spin, 0);
    EXPECT_NE(spin, open);
    EXPECT_EQ(notifications.Status(spin), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications.Status(0), NotificationStatus::Unknown);

    reminder.fireTime = Calendar::Now() + 48h;
    // Keeps the id and moves the time from 24 to 48 hours.
    notifications.Update(spin, reminder, "channel_lucky");
    notifications.Cancel(open);
    // Past the one hour and past the original 24, but short of 48: the updated one is still
    // scheduled, and the cancelled one is unknown rather than delivered.
    Calendar::Shift(25h);
    EXPECT_EQ(notifications.Status(spin), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications.Status(open), NotificationStatus::Unknown);
    EXPECT_EQ(notifications.Status(soon), NotificationStatus::Delivered);
    LocalNotifications::Local().ForceStatus(spin, NotificationStatus(7));

    Restart();
    // The forced status must come back from storage unchanged. The instance is asked for again,
    // since the reference above dates from before the restart.
    EXPECT_EQ(Notifications::Instance().Status(spin), NotificationStatus(7));
    // Numbering goes on after a restart, so a new notification cannot take over the id of a stored
    // one.
    EXPECT_GT(Notifications::Instance().Send(reminder, "channel_lucky"), spin);
    auto stored = nlohmann::json::parse(std::ifstream(LocalNotifications::Local().File()));
    EXPECT_EQ(stored.at("channels").at(0).at("name"), "Spin Channel");
    EXPECT_EQ(stored.at("notifications").at(0).at("title"), "Free spin");
}

TEST_F(ServicesTest, StoreReviewAnswersTheErrorsItIsGivenAndRecordsLaunches) {
    StoreReview& review = StoreReview::Instance();
    struct Case {
        // The launches are a running total over the cases, not the number for one case.
        int requestError, launchError, launches;
    };
    // The first launch makes the total 1. The second fails with 4 and leaves it there. In the
    // third the request fails with 2, yet launching with the info it gave still works and makes 2.
    for (const Case& each : {Case{0, 0, 1}, Case{0, 4, 1}, Case{2, 0, 2}}) {
        LocalStoreReview::Local().SetRequestError(each.requestError);
        LocalStoreReview::Local().SetLaunchError(each.launchError);
        std::optional<int> requested, launched;
        review.RequestFlow([&](int error, const ReviewInfo& info) {
            requested = error;
            review.LaunchFlow(info, [&](int launchError) { launched = launchError; });
        });
        // One frame for the answer to the request, whose callback starts the launch, and one for
        // the answer to the launch.
        Step(2);
        EXPECT_EQ(requested, each.requestError);
        EXPECT_EQ(launched, each.launchError);
        EXPECT_EQ(LocalStoreReview::Local().LaunchCount(), each.launches);
    }
}

TEST_F(ServicesTest, InstalledAppsFollowTheRecordAndADamagedOneMeansNone) {
    InstalledApps& apps = InstalledApps::Instance();
    EXPECT_FALSE(apps.IsInstalled("com.example.one"));
    LocalInstalledApps::Local().SetInstalled("com.example.one", true);
    LocalInstalledApps::Local().SetInstalled("com.example.two", false);
    EXPECT_TRUE(apps.IsInstalled("com.example.one"));
    EXPECT_FALSE(apps.IsInstalled("com.example.two"));
    WriteText(LocalInstalledApps::Local().File(), "[not");
    // The same app was installed a moment ago, so the record is read from the file again instead
    // of being remembered.
    EXPECT_FALSE(apps.IsInstalled("com.example.one"));
    // One entry for each of the four questions above, whatever the answer was.
    EXPECT_EQ(CallLog::CallsTo("installedApps", "IsInstalled").size(), 4u);
}

// A folder where a stored file belongs is a damaged file: nothing of it is known, and reading it throws nothing.
TEST_F(ServicesTest, AFolderInPlaceOfAStoredFileReadsAsADamagedOne) {
    // Both services write their files first, so that there is something to replace with a folder.
    LocalInstalledApps::Local().SetInstalled("com.example.one", true);
    Notifications::Instance().Send({"Free spin", "", "", "", Calendar::Now()}, "channel_lucky");
    for (const std::filesystem::path& file : {LocalInstalledApps::Local().File(), LocalNotifications::Local().File()}) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    }
    // Makes the services start from what is on disk, which is now two folders.
    Restart();
    EXPECT_FALSE(InstalledApps::Instance().IsInstalled("com.example.one"));
    EXPECT_EQ(Notifications::Instance().Status(1), NotificationStatus::Unknown);
}

TEST_F(ServicesTest, TheDeviceIsReachableUnlessSetOtherwise) {
    EXPECT_TRUE(Reachability::Instance().IsReachable());
    LocalReachability::Local().SetReach(Reach::None);
    EXPECT_FALSE(Reachability::Instance().IsReachable());
}

TEST_F(ServicesTest, TheGalleryListsPicturesAndAnswersThePickersChoice) {
    auto pictures = dataFolder.Path() / "Pictures";
    // Covers an extension in capitals, a picture in a subfolder and a file that is no picture.
    for (const char* name : {"b.PNG", "a.jpg", "holiday/c.jpeg", "notes.txt"}) WriteText(pictures / name, "x");
    LocalGallery& gallery = LocalGallery::Local();
    gallery.SetPicturesFolder(pictures);
    // Sorted by path, with the text file left out.
    EXPECT_EQ(gallery.Pictures(), (std::vector<std::filesystem::path>{pictures / "a.jpg", pictures / "b.PNG",
                                                                      pictures / "holiday/c.jpeg"}));

    std::vector<std::optional<std::filesystem::path>> answers;
    auto keep = [&](const std::optional<std::filesystem::path>& file) { answers.push_back(file); };
    EXPECT_EQ(Gallery::Instance().PickImage("", "image/*", keep), GalleryPermission::Granted);
    EXPECT_TRUE(gallery.IsPickerOpen());
    // Refused while the picker is open, and the callback of this call is never run.
    EXPECT_EQ(Gallery::Instance().PickImage("", "image/*", keep), GalleryPermission::Denied);  // busy
    gallery.Choose(pictures / "a.jpg");
    EXPECT_FALSE(gallery.IsBusy());
    Gallery::Instance().PickImage("", "image/*", keep);
    gallery.Cancel();

    gallery.SetNextAnswer({GalleryPermission::Granted, pictures / "b.PNG"});
    Gallery::Instance().PickImage("", "image/*", keep);
    // Choose and Cancel have answered by now without a frame, which makes two; the set answer
    // would be the third.
    EXPECT_EQ(answers.size(), 2u);  // the set answer also comes in a later frame
    Step();
    gallery.SetNextAnswer({GalleryPermission::Denied, std::nullopt});
    EXPECT_EQ(Gallery::Instance().PickImage("", "image/*", keep), GalleryPermission::Denied);
    Step();
    // The cancelled pick gives an empty answer. The denied one gives none at all: its result was
    // the return value.
    EXPECT_EQ(answers, (std::vector<std::optional<std::filesystem::path>>{pictures / "a.jpg", std::nullopt,
                                                                          pictures / "b.PNG"}));
}

TEST_F(ServicesTest, LinksOfOtherKindsAreRefused) {
    // Besides other schemes, this has a scheme with nothing after it and a web address with a line
    // break inside.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "https",
                            "http:", "https://example.com/\nrm -rf /", "intent://x"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(IsOpenableLink(url));
        EXPECT_FALSE(Links::Instance().Open(url));
    }
    // The scheme is matched in any case. These are only checked and not opened, so the test starts
    // no browser.
    for (const char* url : {"http://example.com", "HTTPS://example.com/a?b=c&d=e", "market://details?id=com.x"}) {
        EXPECT_TRUE(IsOpenableLink(url)) << url;
    }
}

TEST_F(ServicesTest, ALinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    auto bin = dataFolder.Path() / "bin";
    auto received = dataFolder.Path() / "received";
    WriteText(bin / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + received.string() + "'\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    // Copied, because setenv may invalidate the text that getenv points to.
    std::string path = std::getenv("PATH");
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    // A shell would split this at the & and the semicolon and run the commands in it.
    const std::string url = "https://example.com/?a=1&b=$(touch pwned);c`id`";
    bool isOpened = Links::Instance().Open(url);
    // Restored before the assertion, which would otherwise leave the changed path to later tests
    // when it fails.
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(isOpened);

    // The opener is a process of its own, so this waits up to 500 times 10 ms, about 5 s, for its
    // file.
    for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    // The file exists as soon as the script opens it, slightly before the text is written.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(received);
    // A count of 1 shows that the whole address arrived as a single argument, with nothing
    // expanded or cut.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
