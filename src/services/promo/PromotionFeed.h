#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a promoted app's creative is.
enum class CreativeType : int32_t { Image = 0, Gif = 1, Video = 2 };

/// Where a promotion panel stands; its name goes into the campaign link.
enum class TypeMoreGamePanel : int32_t {
    SceneMainHome = 0,
    SceneChoose = 1,
    Pause_SceneLevel = 2,
    EndGame_SceneLevel = 3,
    Reborn_SceneLevel = 4,
};

/// "Image", "Gif" or "Video".
std::string_view ToString(CreativeType type);
/// The value's name, such as "EndGame_SceneLevel".
std::string_view ToString(TypeMoreGamePanel type);

/// One promoted app of the feed.
struct PromotionConfig {
    int Version = 0;  ///< Of the creative; a change makes the tiles download it again.
    int Id = 0;
    /// The app's application id: the installed test and the cache names use it.
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    int64_t Platform = 0;
    /// The app's store or tracking link.
    std::string Url;
    /// Where the picture or the video is.
    std::string Creative;
    CreativeType Type = CreativeType::Image;

    const std::string& OpenURL() const { return Url; }
};

/// The promotion feed: the server's reply, also kept as the cached text. Only `App` is used.
struct AppPromotion {
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    int64_t Platform = 0;
    std::string Url;
    std::vector<PromotionConfig> App;

    /// The feed in `text`: a JSON object whose members are the field names, missing ones keeping their defaults.
    /// Nothing when the text is not such an object, or a member present is of another kind or out of range.
    static std::optional<AppPromotion> Parse(std::string_view text);
};

/// Whether `id` is a plain application id, such as "com.maker.game": two or more dot-separated words of letters,
/// digits and underscores, each beginning with a letter. Only such ids name cache files.
bool IsPlainApplicationId(std::string_view id);

}  // namespace game
