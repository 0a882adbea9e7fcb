/*
 * Runs the cross-promotion panel against an HTTP server on the same machine and checks what it
 * shows, caches, opens and sends. A test typically sets the feed reply, builds the panel and steps
 * frames until the tiles reach the expected state; meanwhile the panel fetches the feed, and its
 * tiles their pictures or clips. Handlers run on the server's threads, and the feed route takes
 * the server's mutex before it touches the reply the test has set. Settings are written again
 * after a restart, while hit counters and routes live in the fixture and carry on from run to run.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ClipBytes.h"
#include "content/screens/ServiceScreens.h"
#include "platform/media/Picture.h"
#include "platform/net/Http.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/LocalInstalledApps.h"
#include "platform/outside/Reachability.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticsRevenueAds.h"
#include "services/promo/AppInfoItem.h"
#include "services/promo/MoreGamePanel.h"
#include "services/settings/ServiceSettings.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using nlohmann::json;
using State = AppInfoItem::State;

// The game's own application id, which comes back in the feed query, the link's campaign and the
// posted form.
constexpr const char* kOwnPackage = "com.prowl.game";

// One flat colour per picture, in a lossless format, so a single pixel is enough to tell which one
// was shown or cached.
std::string PngOf(const platform::Color& color) {
    const std::vector<uint8_t> bytes = platform::EncodePng(platform::Image(16, 16, color));
    return std::string(bytes.begin(), bytes.end());
}

// Builds one app record of the feed. `id` matters for caching: the picture file is named by
// package and id, so com.maker.alpha with 7 is kept as com.maker.alpha7.
json Entry(const std::string& package, int version, CreativeType type, const std::string& creative, int id = 7) {
    return {{"Version", version},
            {"Id", id},
            {"PackageName", package},
            {"Name", "Game " + package},
            {"Description", "About " + package},
            {"Url", "https://store.example/app?id=" + package},
            {"Creative", creative},
            {"Type", int(type)}};
}

/// The promotion panel on a level-end screen, against a real promotion server on 127.0.0.1.
class MoreGamePanelTest : public test::WorldTest {
protected:
    // Routes are added before the server starts, and the settings are filled after it, from the
    // address it answers on.
    MoreGamePanelTest() {
        server.routes.Get("/api/cross_promotion", [this](const httplib::Request& request, httplib::Response& reply) {
            std::lock_guard lock(server.mutex);
            ++feedHits;
            feedQuery = request.get_param_value("PackageName") + "|" + request.get_param_value("Platform");
            // The reply runs with the mutex held, which the slow case in the bad-reply test counts
            // on.
            feedReply(reply);
        });
        // The name in the address picks the colour: red gives red and any other name green.
        server.routes.Get(R"(/img/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& reply) {
            std::lock_guard lock(server.mutex);
            ++pictureHits;
            reply.set_content(
                request.matches[1] == "red" ? PngOf(platform::colors::kRed) : PngOf(platform::colors::kGreen),
                "image/png");
        });
        server.routes.Get("/video/clip.mp4", [this](const httplib::Request&, httplib::Response& reply) {
            // Counts without the mutex, hence the atomic counter.
            ++videoHits;
            reply.set_content(std::string(std::begin(test::kClipBytes), std::end(test::kClipBytes)), "video/mp4");
        });
        server.routes.Get("/slow.png", [this](const httplib::Request&, httplib::Response& reply) {
            std::unique_lock lock(server.mutex);
            // The reply is held back until the test calls Release, which keeps a download under
            // way for as long as needed.
            server.WaitForRelease(lock);
            reply.set_content(PngOf(platform::colors::kRed), "image/png");
        });
        server.routes.Get("/text.png", [](const httplib::Request&, httplib::Response& reply) {
            // The content type promises a picture while the body is plain text, so just the bytes
            // can tell.
            reply.set_content("no picture here", "image/png");
        });
        server.routes.Get("/to-file.png", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect("file:///etc/hostname");
        });
        server.routes.Post("/api/firebase_analystic",
                           [this](const httplib::Request& request, httplib::Response& reply) {
                               std::lock_guard lock(server.mutex);
                               form = request.body;
                               reply.set_content("ok", "text/plain");
                           });
        server.Start();
        Configure();
    }

    void Configure() {
        ServiceSettings& settings = ServiceSettings::Get();
        settings.packageName = kOwnPackage;
        settings.promoHost = Host();
        settings.analyticsHost = Host();
    }

    /// A new run on the same data folder.
    void NewRun() {
        Restart();
        // Settings are written again here, as the new run must point at the local server too.
        Configure();
    }

    std::string Host() const { return server.Host(); }
    std::string Url(const std::string& path) const { return server.Url(path); }

    void ServeFeed(const json& feed) {
        std::lock_guard lock(server.mutex);
        // The feed is turned into text now and owned by the function, so the reply does not depend
        // on the caller's object. The mutex is taken here, so callers must not hold it already.
        feedReply = [text = feed.dump()](httplib::Response& reply) { reply.set_content(text, "application/json"); };
    }

    json Feed(std::vector<json> apps) const { return {{"PackageName", "com.maker"}, {"App", std::move(apps)}}; }

    MoreGamePanel& Panel() {
        platform::GameObject& screen = platform::GameObject::Create("UiWin");
        return content::ServiceScreens::BuildPromotionPanel(screen);
    }

    /// Runs frames, with a little real time between them, until `done` holds; false after `seconds`.
    bool StepUntil(const std::function<bool()>& done, float seconds = 10.f) {
        // Real time is measured because downloads go on outside the frame clock. `done` is tested
        // before the deadline, so a condition met by the last frame still counts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Runs frames for `seconds` of real time.
    void StepFor(float seconds) {
        // The condition never holds, so the time limit ends the loop; used to give something
        // unwanted the chance to happen.
        StepUntil([] { return false; }, seconds);
    }

    /// The tiles that show a creative, by the name they show.
    static std::vector<std::string> Shown(const MoreGamePanel& panel) {
        std::vector<std::string> names;
        for (const auto& tile : panel.listGames) {
            if (tile->Node().IsActiveInHierarchy() && tile->NowState() == State::Playing)
                names.push_back(tile->Name->GetText());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static platform::Color IconColor(const AppInfoItem& tile) {
        // A tile without a texture gives a colour that equals neither test picture.
        return tile.Icon->texture ? tile.Icon->texture->Pixels().Pixel(8, 8) : platform::Color(0.f);
    }

    static std::filesystem::path PromotionFolder() { return platform::DataFolder() / "AppPromotion"; }

    std::function<void(httplib::Response&)> feedReply = [](httplib::Response& reply) { reply.status = 404; };
    int feedHits = 0;
    int pictureHits = 0;
    std::atomic<int> videoHits = 0;
    std::string feedQuery;
    std::string form;
    // Declared last and so destroyed first, while the reply, counters and strings used by its
    // handlers still exist.
    test::LoopbackServer server{[this] { app.reset(); }};
};

TEST_F(MoreGamePanelTest, ShowsPictureAndVideoTilesAndCachesThemByVersion) {
    platform::LocalInstalledApps::Local().SetInstalled("com.maker.owned", true);
    ServeFeed(Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/img/red.png")),
                    Entry("com.maker.beta", 3, CreativeType::Video, Url("/video/clip.mp4")),
                    Entry("com.maker.owned", 1, CreativeType::Image, Url("/img/green.png"))}));
    MoreGamePanel& panel = Panel();
    ASSERT_FALSE(panel.frame->IsActiveSelf()) << "no room is taken before a tile shows a game";
    const std::vector<std::string> both{"Game com.maker.alpha", "Game com.maker.beta"};
    ASSERT_TRUE(StepUntil([&] { return Shown(panel) == both; })) << "shown: " << Shown(panel).size();
    Step(2);
    EXPECT_EQ(feedQuery, std::string(kOwnPackage) + "|0");
    EXPECT_TRUE(panel.frame->IsActiveSelf());
    EXPECT_FALSE(panel.listGames[2]->Node().IsActiveSelf())
        << "two games for three tiles; the installed one is left out";
    EXPECT_EQ(pictureHits, 1);
    EXPECT_EQ(videoHits, 1);
    EXPECT_TRUE(std::filesystem::exists(PromotionFolder() / "Image" / "com.maker.alpha7"));
    EXPECT_TRUE(std::filesystem::exists(PromotionFolder() / "Video" / "com.maker.beta.mp4"));
    EXPECT_EQ(platform::Preferences::Int("TolvikPromoVersion_com.maker.alpha"), 1);
    EXPECT_EQ(platform::Preferences::Int("TolvikPromoVersion_com.maker.beta"), 3);
    for (const auto& tile : panel.listGames) {
        if (tile->config && tile->config->PackageName == "com.maker.alpha") {
            EXPECT_EQ(IconColor(*tile), platform::colors::kRed);
        }
    }

    // The next run reads both creatives from the cache.
    NewRun();
    MoreGamePanel& again = Panel();
    ASSERT_TRUE(StepUntil([&] { return Shown(again) == both; }));
    // Counters carry over from the first run: the feed is fetched once more, while the picture and
    // clip stay at one download each.
    EXPECT_EQ(feedHits, 2);
    EXPECT_EQ(pictureHits, 1);
    EXPECT_EQ(videoHits, 1);

    // A new version is downloaded again, over the cached one.
    ServeFeed(Feed({Entry("com.maker.alpha", 2, CreativeType::Image, Url("/img/green.png"))}));
    NewRun();
    MoreGamePanel& changed = Panel();
    ASSERT_TRUE(StepUntil([&] { return Shown(changed) == std::vector<std::string>{"Game com.maker.alpha"}; }));
    // Version 2 differs from the stored 1, so the picture is fetched once more; the id is still 7,
    // so it replaces the same file.
    EXPECT_EQ(pictureHits, 2);
    EXPECT_EQ(platform::Preferences::Int("TolvikPromoVersion_com.maker.alpha"), 2);
    EXPECT_EQ(platform::LoadPicture(PromotionFolder() / "Image" / "com.maker.alpha7").Pixel(8, 8),
              platform::colors::kGreen);
}

TEST_F(MoreGamePanelTest, AnOfflineStartShowsTheKeptFeedAndANewInstallShowsNothing) {
    platform::LocalReachability::Local().SetReach(platform::Reach::None);
    MoreGamePanel& empty = Panel();
    StepFor(0.3f);
    EXPECT_EQ(Shown(empty), std::vector<std::string>{});
    EXPECT_FALSE(empty.frame->IsActiveSelf());
    EXPECT_EQ(feedHits, 0);

    ServeFeed(Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/img/red.png"))}));
    NewRun();
    MoreGamePanel& online = Panel();
    ASSERT_TRUE(StepUntil([&] { return !Shown(online).empty(); }));

    NewRun();
    // A new run comes up online, so the network is taken away again before the panel is built.
    platform::LocalReachability::Local().SetReach(platform::Reach::None);
    MoreGamePanel& offline = Panel();
    ASSERT_TRUE(StepUntil([&] { return !Shown(offline).empty(); }));
    EXPECT_EQ(feedHits, 1) << "offline, the kept feed and the cached picture serve";
    EXPECT_EQ(pictureHits, 1);
}

TEST_F(MoreGamePanelTest, ATileOpensItsLinkWithTheCampaignAndRefusesOtherKindsOfAddress) {
    // Kept aside until the tile has shown an ordinary game; its address is a script, which must
    // never be opened.
    json hostile = Entry("com.maker.gamma", 1, CreativeType::Gif, "");
    hostile["Url"] = "javascript:alert(1)";
    ServeFeed(Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/img/red.png"))}));
    MoreGamePanel& panel = Panel();
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel).empty(); }));
    AppInfoItem& tile = *panel.listGames[0];
    platform::CallLog::TakeSinceLast();
    tile.OnOpenButtonClick();
    const auto opened = platform::CallLog::CallsTo("links", "Open");
    ASSERT_EQ(opened.size(), 1u);
    // The address already has a query, so the campaign is appended with `&`: own package, place of
    // the panel and kind of creative.
    EXPECT_EQ(json::parse(opened[0].args)["url"],
              "https://store.example/app?id=com.maker.alpha&c=com.prowl.game&af_adset=EndGame_SceneLevel&af_ad=Image");

    // A gif tile is shown with its content hidden, and its script address is not handed on.
    tile.LoadInfo(*AppPromotion::Parse(Feed({hostile}).dump())->App.begin(), TypeMoreGamePanel::EndGame_SceneLevel);
    Step(2);
    EXPECT_TRUE(tile.Node().IsActiveInHierarchy());
    EXPECT_FALSE(tile.gAds->IsActiveSelf());
    tile.OnOpenButtonClick();
    EXPECT_EQ(platform::CallLog::CallsTo("links", "Open").size(), 1u);
}

TEST_F(MoreGamePanelTest, ABadReplyLeavesTheKeptFeedAndThePlayGoesOn) {
    const std::string kept = Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/img/red.png"))}).dump();
    struct Case {
        const char* what;
        std::function<void(httplib::Response&)> reply;
    };
    // Each case fails in its own way: cut-off JSON, valid JSON of the wrong shape, a wrong member
    // type, a bad status, and replies that stall, never end or stop early.
    const std::vector<Case> cases{
        {"malformed", [](httplib::Response& reply) { reply.set_content("{\"App\": [", "application/json"); }},
        {"not a feed", [](httplib::Response& reply) { reply.set_content("[1, 2, 3]", "application/json"); }},
        {"a member of another kind",
         [](httplib::Response& reply) {
             reply.set_content("{\"App\": [{\"Version\": \"one\"}]}", "application/json");
         }},
        {"an error status", [](httplib::Response& reply) { reply.status = 500; }},
        {"slow",
         [this](httplib::Response& reply) {
             // Held until the test ends; the mutex is the feed route's own, so it waits without it.
             std::unique_lock lock(server.mutex, std::adopt_lock);
             server.WaitForRelease(lock);
             // Gives up ownership without unlocking, since the route's own guard unlocks the mutex
             // when the handler returns; unlocking here too would do it twice.
             lock.release();
             reply.set_content("{}", "application/json");
         }},
        {"endless",
         [](httplib::Response& reply) {
             reply.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                 const std::string chunk(64 << 10, ' ');
                 // The provider never reports an end, so blank data flows until a write fails.
                 return sink.write(chunk.data(), chunk.size());
             });
         }},
        {"broken off",
         [](httplib::Response& reply) {
             // A length of 1000 bytes is announced, but 9 are sent and the next call reports
             // failure, which cuts the body short.
             reply.set_content_provider(1000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                 if (offset > 0) return false;
                 const std::string start = "{\"App\": [";
                 sink.write(start.data(), start.size());
                 return true;
             });
         }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        NewRun();
        // Seeds the cache in place of an earlier successful run, so the check below can see
        // whether a bad reply overwrites it.
        platform::Preferences::SetText(MoreGamePanel::TolvikPromoJsonCacheKey, kept);
        {
            // The guard ends with its block: held while stepping, it would keep the feed handler
            // out, and the wait for a new hit would time out.
            std::lock_guard lock(server.mutex);
            feedReply = bad.reply;
        }
        const int hits = feedHits;
        MoreGamePanel& panel = Panel();
        ASSERT_TRUE(StepUntil([&] { return feedHits > hits; }));
        // The hit is counted before the reply is sent, so some time is needed for the bad reply to
        // arrive and be handled.
        StepFor(0.5f);
        EXPECT_EQ(platform::Preferences::Text(MoreGamePanel::TolvikPromoJsonCacheKey), kept);
        // Unlike an offline start, a bad reply does not bring the kept feed to the screen.
        EXPECT_EQ(Shown(panel), std::vector<std::string>{});
        EXPECT_FALSE(MoreGamePanel::Data());
    }
}

TEST_F(MoreGamePanelTest, FeedValuesNeverReachPathsOrOtherSchemes) {
    ServeFeed(Feed({
        Entry("../../escape", 1, CreativeType::Image, Url("/img/red.png")),
        Entry("com.maker.file", 1, CreativeType::Image, "file:///etc/hostname"),
        Entry("com.maker.hop", 1, CreativeType::Image, Url("/to-file.png")),
    }));
    MoreGamePanel& panel = Panel();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel) == std::vector<std::string>{"Game ../../escape"}; }))
        << "a name that is not an application id is shown, but never cached";
    StepFor(0.5f);
    EXPECT_EQ(Shown(panel).size(), 1u) << "only http and https creatives are fetched, redirects included";
    // From AppPromotion/Image, two steps up is the data folder itself, so a name used as it stands
    // would have written escape7 there.
    EXPECT_FALSE(std::filesystem::exists(platform::DataFolder() / "escape7"));
    EXPECT_FALSE(std::filesystem::exists(PromotionFolder() / "escape7"));
    EXPECT_FALSE(platform::Preferences::HasKey("TolvikPromoVersion_../../escape"));
    EXPECT_FALSE(platform::Preferences::HasKey("TolvikPromoVersion_com.maker.file"));
    EXPECT_FALSE(platform::Preferences::HasKey("TolvikPromoVersion_com.maker.hop"));
    EXPECT_FALSE(std::filesystem::exists(PromotionFolder() / "Image" / "com.maker.hop7"));
}

TEST_F(MoreGamePanelTest, ACreativeIsKeptOnlyWholeAndOnlyForTheEntryThatAskedForIt) {
    ServeFeed(Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/slow.png"))}));
    MoreGamePanel& panel = Panel();
    // The slow route holds the first download open, so the tile is sure to be mid-load when its
    // entry changes.
    ASSERT_TRUE(StepUntil([&] { return panel.listGames[0]->NowState() == State::Loading; }));
    AppInfoItem& tile = *panel.listGames[0];

    // The tile is given the app's next version while the first download is under way; the late download is dropped.
    tile.LoadInfo(
        *AppPromotion::Parse(Feed({Entry("com.maker.alpha", 4, CreativeType::Image, Url("/img/green.png"))}).dump())
             ->App.begin(),
        TypeMoreGamePanel::EndGame_SceneLevel);
    ASSERT_TRUE(StepUntil([&] { return tile.NowState() == State::Playing; }));
    // Version 1 is let through after version 4 is on show. Both use the file com.maker.alpha7, so
    // a late write would turn the green picture red.
    server.Release();
    StepFor(0.5f);
    EXPECT_EQ(tile.config->Version, 4);
    EXPECT_EQ(IconColor(tile), platform::colors::kGreen);
    EXPECT_EQ(platform::Preferences::Int("TolvikPromoVersion_com.maker.alpha"), 4);
    EXPECT_EQ(platform::LoadPicture(PromotionFolder() / "Image" / "com.maker.alpha7").Pixel(8, 8),
              platform::colors::kGreen);
    // Counts the folder's entries: a second one would be a partial or abandoned download.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PromotionFolder() / "Image"), {}), 1)
        << "nothing is left beside the cached picture";

    // A reply that is no picture is neither shown nor kept.
    tile.LoadInfo(*AppPromotion::Parse(Feed({Entry("com.maker.text", 1, CreativeType::Image, Url("/text.png"))}).dump())
                       ->App.begin(),
                  TypeMoreGamePanel::EndGame_SceneLevel);
    ASSERT_TRUE(StepUntil([&] { return tile.NowState() == State::None; }));
    EXPECT_FALSE(tile.gAds->IsActiveSelf());
    EXPECT_FALSE(std::filesystem::exists(PromotionFolder() / "Image" / "com.maker.text7"));
    EXPECT_FALSE(platform::Preferences::HasKey("TolvikPromoVersion_com.maker.text"));
}

TEST_F(MoreGamePanelTest, RevenueIsPostedAsAFormAndAnEmptyHostIsNeverContacted) {
    const ImpressionData impression{"DE", "network", "unit-1", "video_reward_revive", 0.0125, "video_rewarded"};
    AnalyticsRevenueAds::SendEventServer(impression, AdFormat::video_rewarded);
    ASSERT_TRUE(StepUntil([&] {
        // The form is written on a server thread, so each look at it while waiting takes the
        // mutex.
        std::lock_guard lock(server.mutex);
        return !form.empty();
    }));
    // The whole text is compared, so field order counts too; the value stays 0.0125 in full, and
    // both ids are sent empty.
    EXPECT_EQ(form,
              "platform=0&packagename=com.prowl.game&ad_platform=applovin&ad_source=network&ad_unit_name=unit-1"
              "&ad_format=video_rewarded&currency=USD&value=0.0125&appsflyer_id=&firebase_id=");

    // A default install names no host, so nothing is sent anywhere.
    NewRun();
    // Cleared after NewRun, which has just filled both hosts in again.
    ServiceSettings::Get().promoHost.clear();
    ServiceSettings::Get().analyticsHost.clear();
    ServeFeed(Feed({Entry("com.maker.alpha", 1, CreativeType::Image, Url("/img/red.png"))}));
    MoreGamePanel& panel = Panel();
    AnalyticsRevenueAds::SendEventServer(impression, AdFormat::banner);
    StepFor(0.3f);
    EXPECT_EQ(feedHits, 0);
    EXPECT_EQ(Shown(panel), std::vector<std::string>{});
    EXPECT_EQ(platform::Http::PendingCount(), 0u);
}

}  // namespace
}  // namespace game
