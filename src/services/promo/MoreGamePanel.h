#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/UICanvas.h"
#include "services/promo/PromotionFeed.h"

namespace platform {
class GameObject;
}

namespace game {

class AppInfoItem;

/// The promotion panel: tiles of the maker's other games, drawn at random from the promotion feed, and drawn again at
/// `timeToLoadPromo` while it is shown. The feed is fetched once a run, or read from the last one kept when the device
/// is offline; installed games are left out. It works from its start, and takes no room while no tile shows a
/// creative.
class MoreGamePanel : public UICanvas {
public:
    static constexpr std::string_view TolvikPromoJsonCacheKey = "TolvikPromoJsonCache";
    /// Bounds on the feed's request; a larger or slower reply is dropped.
    static constexpr float kRequestSeconds = 20.f;
    static constexpr size_t kMaxFeedBytes = size_t(1) << 20;

    /// The tiles in order.
    std::vector<platform::Ref<AppInfoItem>> listGames;
    /// The feed used when none is kept.
    std::string PromoteDefault;
    TypeMoreGamePanel type = TypeMoreGamePanel::EndGame_SceneLevel;
    /// Real seconds between refills; none unless positive.
    float timeToLoadPromo = 0.f;
    /// Shown only while a tile shows its creative: the panel's frame and title.
    platform::Ref<platform::GameObject> frame;

    /// The feed loaded in this run, shared by every panel.
    static const std::optional<AppPromotion>& Data();
    /// The kept feed text, or `PromoteDefault`.
    std::string TolvikPromoJsonCache() const;
    /// Keeps the feed text and saves the store at once.
    void SetTolvikPromoJsonCache(std::string_view text);
    bool IntenetAvaiable() const;

    /// Parses the feed into `Data` and fills the tiles; an empty text does nothing, and one that is no feed is
    /// logged.
    void OnLoadAdData(std::string_view json);
    /// Fills the tiles with apps of the feed drawn at random, leaving out installed ones.
    void HandleData();
    void OnClickBack() {}

    /// The feed's address at the promotion host of the settings.
    static std::string FeedUrl();

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
