/*
 * Gets the promotion feed and deals its apps out to the tiles. `Start` uses the feed already in
 * memory, else requests it when online, else reads the kept text; both text routes end in
 * `OnLoadAdData`, which stores the parsed feed and calls `HandleData`. A timer may call
 * `HandleData` again later, and `LateUpdate` matches the frame to what the tiles show.
 */
#include "services/promo/MoreGamePanel.h"

#include <fmt/format.h>

#include "platform/net/Http.h"
#include "platform/outside/Reachability.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Preferences.h"
#include "services/promo/AppInfoItem.h"
#include "services/promo/ConfigGame.h"
#include "services/promo/PackageUtils.h"
#include "services/settings/ServiceSettings.h"

namespace game {

namespace {

struct Feed {
    std::optional<AppPromotion> data;
};

// The feed lives in the application's state and not in a panel, so a panel started later finds it
// and sends no request.
Feed& GetFeed() {
    return platform::AppState<Feed>();
}

}  // namespace

const std::optional<AppPromotion>& MoreGamePanel::Data() {
    return GetFeed().data;
}

std::string MoreGamePanel::FeedUrl() {
    return ServiceSettings::ServerUrl(
        ServiceSettings::Get().promoHost,
        fmt::format("/api/cross_promotion?PackageName={}&Platform={}", ConfigGame::package_name(), 0));
}

std::string MoreGamePanel::TolvikPromoJsonCache() const {
    return platform::Preferences::Text(TolvikPromoJsonCacheKey, PromoteDefault);
}

void MoreGamePanel::SetTolvikPromoJsonCache(std::string_view text) {
    platform::Preferences::SetText(TolvikPromoJsonCacheKey, text);
    platform::Preferences::Save();
}

bool MoreGamePanel::IntenetAvaiable() const {
    return platform::Reachability::Instance().IsReachable();
}

void MoreGamePanel::Start() {
    type = TypeMoreGamePanel::EndGame_SceneLevel;
    // All tiles start hidden, so those that `HandleData` has no app for stay hidden.
    for (const auto& tile : listGames) {
        if (tile) tile->Node().SetActive(false);
    }
    if (Data()) {
        HandleData();
    } else if (IntenetAvaiable()) {
        platform::Http::Get(
            *this, FeedUrl(),
            [this](platform::HttpReply& reply) {
                // Failures are swallowed; a reply that is no feed is not kept, so the last good one stays.
                if (!reply.IsSuccess()) return;
                // Parsed here only as a test before the kept text is overwritten; `OnLoadAdData`
                // parses the text again to use it.
                if (!AppPromotion::Parse(reply.body)) {
                    platform::Log::Error("The promotion feed does not parse");
                    return;
                }
                SetTolvikPromoJsonCache(reply.body);
                OnLoadAdData(TolvikPromoJsonCache());
            },
            platform::HttpLimits{kRequestSeconds, kMaxFeedBytes});
    } else {
        OnLoadAdData(TolvikPromoJsonCache());
    }
    if (timeToLoadPromo > 0.f) {
        platform::timers::Every(
            *this, timeToLoadPromo, timeToLoadPromo,
            [this] {
                // The timer keeps running while the panel is hidden, but such a tick changes
                // nothing.
                if (Node().IsActiveInHierarchy()) HandleData();
            },
            platform::timers::Clock::Real);
    }
}

void MoreGamePanel::OnLoadAdData(std::string_view json) {
    if (json.empty()) return;
    std::optional<AppPromotion> feed = AppPromotion::Parse(json);
    if (!feed) {
        platform::Log::Error("The promotion feed does not parse");
        return;
    }
    // Reached only with a parsed feed, so a bad text leaves the feed of an earlier load in place.
    GetFeed().data = std::move(feed);
    HandleData();
}

void MoreGamePanel::HandleData() {
    const std::optional<AppPromotion>& feed = Data();
    if (!feed || feed->App.empty()) return;
    // A copy, because the steps below erase from it and the shared feed must stay whole for the
    // next refill.
    std::vector<PromotionConfig> apps = feed->App;
    // Runs from the back so that erasing does not shift entries still to be checked: with A, B, C
    // and B installed, only C moves, and it has been checked already.
    for (size_t i = apps.size(); i-- > 0;) {
        if (PackageUtils::CheckInstalled(apps[i].PackageName)) apps.erase(apps.begin() + std::ptrdiff_t(i));
    }
    for (const auto& tile : listGames) {
        // With 5 tiles and 3 apps, the last 2 tiles keep what they had: hidden on the first fill,
        // their earlier entry on a refill.
        if (apps.empty()) break;
        if (!tile) continue;
        const size_t drawn = platform::CosmeticRandom().Index(apps.size());
        const PromotionConfig entry = apps[drawn];
        // Taking the drawn entry out keeps it from filling a second tile in the same pass.
        apps.erase(apps.begin() + std::ptrdiff_t(drawn));
        // The tile is activated first, since `LoadData` inside `LoadInfo` does nothing on an
        // inactive tile.
        tile->Node().SetActive(true);
        tile->LoadInfo(entry, type);
    }
}

void MoreGamePanel::LateUpdate() {
    if (!frame) return;
    bool isShowing = false;
    for (const auto& tile : listGames) {
        if (tile && tile->Node().IsActiveInHierarchy() && tile->gAds && tile->gAds->IsActiveInHierarchy())
            isShowing = true;
    }
    // The frame is switched only when its state differs, not on each frame of the game.
    if (frame->IsActiveSelf() != isShowing) frame->SetActive(isShowing);
}

}  // namespace game
