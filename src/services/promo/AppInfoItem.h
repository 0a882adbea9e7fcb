#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "services/promo/PromotionFeed.h"

namespace platform {
class GameObject;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace platform

namespace game {

/// One tile of the promotion panel: a promoted app's name, description and creative, a picture or a video, cached in
/// the data folder by the feed's version. A tap opens the app's link with the campaign's parameters.
class AppInfoItem : public platform::Component {
public:
    enum class State : int32_t { None = 0, Loading = 1, Playing = 2 };

    /// Refused larger: pictures and videos of the feed are outside input.
    static constexpr size_t kMaxPictureBytes = size_t(8) << 20;
    static constexpr size_t kMaxVideoBytes = size_t(32) << 20;
    /// Longer picture sides are scaled down, in pixels.
    static constexpr int kMaxPictureSide = 1024;

    /// Shown once a creative is ready.
    platform::Ref<platform::GameObject> gAds;
    platform::Ref<platform::RawImage> Icon;
    platform::Ref<platform::Text> Name;
    /// Optional.
    platform::Ref<platform::Text> Des;
    std::optional<PromotionConfig> config;
    TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::EndGame_SceneLevel;

    AppInfoItem();
    ~AppInfoItem() override;

    State NowState() const { return nowState; }
    /// "TolvikPromoVersion_" + the entry's package name; empty without a config.
    std::string TolvikPromoVersionKey() const;
    /// The creative version cached for the entry's app; 0 when none.
    int Version() const;
    void SetVersion(int version);

    /// Shows `entry` from now on: everything hidden until its creative is ready.
    void LoadInfo(const PromotionConfig& entry, TypeMoreGamePanel type);
    /// Starts loading the creative when the tile has an entry, is idle and is shown.
    void LoadData();
    void OnOpenButtonClick();

    /// The cache folders in the data folder.
    static std::filesystem::path ImageFolder();
    static std::filesystem::path VideoFolder();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void LoadImage();
    void PlayVideo();
    void OnLoadImageComplete(platform::Image picture);
    void OnVideoReady();
    void ShowContent();
    /// Whether a load begun for `generation` still belongs to the entry that the tile shows.
    bool IsCurrent(uint64_t generation) const { return generation == loadGeneration && config.has_value(); }
    /// Where the entry's creative is cached; nothing for an id that cannot name a file.
    std::optional<std::filesystem::path> CacheFile() const;

    std::unique_ptr<platform::VideoPlayer> videoPlayer;
    platform::TexturePtr texture;
    State nowState = State::None;
    /// Counts the entries given, so that a late answer for an earlier one is dropped.
    uint64_t loadGeneration = 0;
    /// The entry whose video the player was last given.
    uint64_t openedGeneration = 0;
};

}  // namespace game
