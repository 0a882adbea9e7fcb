/*
 * Loads and shows the creative of one promoted app, taking it from the cache folders when the
 * stored version matches the feed and downloading it otherwise. `LoadInfo` hides the tile's parts,
 * raises `loadGeneration` and calls `LoadData`, which starts `LoadImage` or `PlayVideo`. The state
 * goes from None to Loading to Playing, and a new load starts only from None. Answers arrive later
 * through callbacks, which compare the generation they captured with the current one before they
 * touch the tile. `Awake` must have made the player before `LoadInfo` is called.
 */
#include "services/promo/AppInfoItem.h"

#include <fmt/format.h>

#include "platform/media/Picture.h"
#include "platform/media/VideoPlayer.h"
#include "platform/net/Http.h"
#include "platform/outside/Links.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "services/promo/ConfigGame.h"

namespace game {

namespace {

constexpr std::string_view kVersionKeyPrefix = "TolvikPromoVersion_";
constexpr float kDownloadSeconds = 30.f;

/// Shows or hides a part of the tile; a part on the tile's own object is switched off instead, so the tile stays.
void ShowPart(platform::Component* part, const platform::GameObject& tile, bool isShown) {
    if (!part) return;
    // Deactivating the tile's own object would make `IsActiveInHierarchy` false, and `LoadData`
    // would then refuse to start anything.
    if (&part->Node() == &tile)
        part->SetEnabled(isShown);
    else
        part->Node().SetActive(isShown);
}

void RemoveFile(const std::filesystem::path& file) {
    // With an error code, a file that cannot be removed does not throw into the callback that
    // wanted it gone; a missing file is no error at all.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

/// Counts the downloads of the run, so that each has a file of its own.
struct DownloadCount {
    uint64_t count = 0;
};

/// Where one download comes in beside the cache file, so that a late one for an earlier entry of the same app, or one
/// of another tile, never lands in the cache in its place.
std::filesystem::path PartFile(const std::filesystem::path& file) {
    // The counter is shared by all tiles and raised before use: the first download of a run for
    // "com.a.b.mp4" goes to "com.a.b.mp4.part1", the next one for it gets a higher number.
    const uint64_t serial = ++platform::AppState<DownloadCount>().count;
    return file.parent_path() / fmt::format("{}.part{}", file.filename().string(), serial);
}

/// Moves the finished download into the cache; false, with the error logged, when it cannot.
bool Keep(const std::filesystem::path& part, const std::filesystem::path& file) {
    std::error_code error;
    // The part lies in the same folder as its target, so this is a plain rename that replaces an
    // older cached file in one step.
    std::filesystem::rename(part, file, error);
    if (!error) return true;
    platform::Log::Info("File write error " + error.message());
    RemoveFile(part);
    return false;
}

}  // namespace

// The constructor and destructor are defined here because the header only declares `VideoPlayer`,
// and the `unique_ptr` needs the whole type to destroy it.
AppInfoItem::AppInfoItem() = default;
AppInfoItem::~AppInfoItem() = default;

std::filesystem::path AppInfoItem::ImageFolder() {
    return platform::DataFolder() / "AppPromotion" / "Image";
}

std::filesystem::path AppInfoItem::VideoFolder() {
    return platform::DataFolder() / "AppPromotion" / "Video";
}

std::string AppInfoItem::TolvikPromoVersionKey() const {
    return config ? std::string(kVersionKeyPrefix) + config->PackageName : std::string();
}

int AppInfoItem::Version() const {
    return config ? platform::Preferences::Int(TolvikPromoVersionKey(), 0) : 0;
}

void AppInfoItem::SetVersion(int version) {
    if (!config) return;
    platform::Preferences::SetInt(TolvikPromoVersionKey(), version);
    platform::Preferences::Save();
}

std::optional<std::filesystem::path> AppInfoItem::CacheFile() const {
    // The package name comes from the feed, so only a plain id may name a file in the cache folders.
    if (!config || !IsPlainApplicationId(config->PackageName)) return std::nullopt;
    // A video is named by its package alone, as in "com.a.b.mp4"; a picture's name is the package
    // followed directly by the entry's `Id`, without an extension.
    if (config->Type == CreativeType::Video) return VideoFolder() / (config->PackageName + ".mp4");
    return ImageFolder() / fmt::format("{}{}", config->PackageName, config->Id);
}

void AppInfoItem::Awake() {
    if (!Icon) Icon = Node().Get<platform::RawImage>();
    // `LoadInfo` and `LateUpdate` use the player without a check, so it is made here, ahead of
    // both.
    videoPlayer = std::make_unique<platform::VideoPlayer>();
    videoPlayer->OnPrepared.Add(this, [this] { OnVideoReady(); });
    videoPlayer->OnError.Add(this, [this](const std::string& error) {
        platform::Log::Warning("Video error.\n" + error);
        // Outside Loading an error is only logged, so the cached file and the state stay as they
        // are.
        if (nowState != State::Loading) return;
        // A file that does not play is not kept, so that the next load fetches it again.
        if (const auto file = CacheFile()) RemoveFile(*file);
        nowState = State::None;
    });
}

// Takes up the load that `LoadData` declined while the tile was hidden. A tile that is already
// Loading or Playing is left alone.
void AppInfoItem::OnEnable() {
    LoadData();
}

void AppInfoItem::LoadInfo(const PromotionConfig& entry, TypeMoreGamePanel type) {
    config = entry;
    // From here on `IsCurrent` fails for every callback of an earlier entry. That is what allows
    // the state to go back to None although an older download may still be running.
    ++loadGeneration;
    nowState = State::None;
    const platform::GameObject& tile = Node();
    if (platform::GameObject* content = gAds.Get()) content->SetActive(false);
    if (platform::Text* name = Name.Get()) {
        name->SetText(entry.Name);
        ShowPart(name, tile, false);
    }
    ShowPart(Icon.Get(), tile, false);
    if (platform::Text* description = Des.Get()) {
        description->SetText(entry.Description);
        ShowPart(description, tile, false);
    }
    typeMoreGamePanel = type;
    // A picture on show is in the Playing state too. If the earlier entry's video kept running,
    // `LateUpdate` would copy its frames over the new picture.
    videoPlayer->Stop();
    LoadData();
}

void AppInfoItem::LoadData() {
    // A hidden tile stays in None here, so `OnEnable` can try again once it is shown.
    if (!config || nowState != State::None || !Node().IsActiveInHierarchy()) return;
    switch (config->Type) {
        case CreativeType::Video: PlayVideo(); break;
        case CreativeType::Image: LoadImage(); break;
        // Nothing is loaded for a Gif: the state stays None and the parts hidden by `LoadInfo`
        // stay hidden.
        case CreativeType::Gif: break;
    }
}

void AppInfoItem::LoadImage() {
    if (!config || nowState != State::None) return;
    nowState = State::Loading;
    const uint64_t generation = loadGeneration;
    const std::optional<std::filesystem::path> file = CacheFile();

    // Used both when the cache has no fitting file and when the cached file does not decode. It
    // captures the generation and the path by value because it can run long after `LoadImage` has
    // returned.
    auto download = [this, generation, file] {
        if (!IsCurrent(generation)) return;
        if (config->Creative.empty()) {
            platform::Log::Info("URL is nothing.");
            return;
        }
        // Going back to None lets a later `LoadData` try again. Callers check `IsCurrent` first;
        // otherwise a late failure would reset the state of a newer entry.
        auto failed = [this](const std::string& error) {
            platform::Log::Info("File load error.\n" + error);
            nowState = State::None;
        };
        const platform::HttpLimits limits{kDownloadSeconds, kMaxPictureBytes};
        if (!file) {
            // Shown, but never cached.
            platform::Http::Get(
                *this, config->Creative,
                [this, generation, failed](platform::HttpReply& reply) {
                    if (!IsCurrent(generation)) return;
                    if (!reply.IsSuccess()) return failed(reply.error);
                    // The decoding goes on in the background after this callback has returned, so
                    // it is given bytes of its own.
                    std::vector<uint8_t> bytes(reply.body.begin(), reply.body.end());
                    platform::DecodePictureInBackground(
                        *this, std::move(bytes), kMaxPictureSide,
                        [this, generation, failed](platform::Image& picture, const std::string& error) {
                            // Checked a second time, since the tile may have been given another
                            // entry while the picture was being decoded.
                            if (!IsCurrent(generation)) return;
                            if (!error.empty()) return failed(error);
                            platform::Log::Info("use file from url");
                            OnLoadImageComplete(std::move(picture));
                        });
                },
                limits);
            return;
        }
        // The cached file is replaced only by a whole picture for the entry that the tile still shows.
        const std::filesystem::path part = PartFile(*file);
        platform::Http::Download(
            *this, config->Creative, part,
            [this, generation, file, part, failed](platform::HttpReply& reply) {
                if (!IsCurrent(generation)) return RemoveFile(part);
                if (!reply.IsSuccess()) return failed(reply.error);
                // The picture is decoded from the part file, before it enters the cache, so a
                // broken download never replaces a cached file that still works.
                platform::LoadPictureInBackground(
                    *this, part, kMaxPictureSide,
                    [this, generation, file, part, failed](platform::Image& picture, const std::string& error) {
                        if (!IsCurrent(generation)) return RemoveFile(part);
                        if (!error.empty()) {
                            RemoveFile(part);
                            return failed(error);
                        }
                        platform::Log::Info("use file from url");
                        OnLoadImageComplete(std::move(picture));
                        // The version is stored only once the file is in place. When the move
                        // fails, the picture is still shown, but the stored version stays as it
                        // was.
                        if (Keep(part, *file)) SetVersion(config->Version);
                    });
            },
            limits);
    };

    std::error_code ignored;
    // Both checks are needed: the version is stored per package, while a picture's file name also
    // holds the `Id`, so a matching version does not prove that this file exists. With version 3
    // stored and 4 in the feed, the file is downloaded again.
    if (file && std::filesystem::exists(*file, ignored) && Version() == config->Version) {
        platform::LoadPictureInBackground(
            *this, *file, kMaxPictureSide,
            [this, generation, download](platform::Image& picture, const std::string& error) {
                if (!IsCurrent(generation)) return;
                if (error.empty()) {
                    platform::Log::Info("use file from cache");
                    OnLoadImageComplete(std::move(picture));
                    return;
                }
                platform::Log::Info("cache load error.\n" + error);
                // The state is still Loading, so this carries on the same load instead of starting
                // another.
                download();
            });
        return;
    }
    download();
}

// The member and the icon share one texture. For a picture, Playing simply means that it is on
// show, which also keeps `LoadData` from loading it again.
void AppInfoItem::OnLoadImageComplete(platform::Image picture) {
    texture = std::make_shared<platform::Texture>(std::move(picture));
    if (platform::RawImage* icon = Icon.Get()) icon->texture = texture;
    ShowContent();
    nowState = State::Playing;
}

void AppInfoItem::PlayVideo() {
    if (!config || nowState != State::None) {
        platform::Log::Warning(fmt::format("Already loading. | {} | {}", videoPlayer ? "player" : "no player",
                                           config ? config->PackageName : "no config"));
        return;
    }
    nowState = State::Loading;
    const std::optional<std::filesystem::path> file = CacheFile();
    if (!file) {
        // A video plays from a file, and this id cannot name one.
        platform::Log::Info("Not a plain application id: " + config->PackageName);
        return;
    }
    std::error_code ignored;
    if (std::filesystem::exists(*file, ignored) && Version() == config->Version) {
        // The player's ready signal does not say which entry it belongs to, so the generation is
        // noted before the file is opened and `OnVideoReady` compares it.
        openedGeneration = loadGeneration;
        videoPlayer->Open(*file);
        return;
    }
    if (config->Creative.empty()) {
        platform::Log::Info("URL is nothing.");
        return;
    }
    const uint64_t generation = loadGeneration;
    const std::filesystem::path part = PartFile(*file);
    platform::Http::Download(
        *this, config->Creative, part,
        [this, generation, file, part](platform::HttpReply& reply) {
            if (!IsCurrent(generation)) return RemoveFile(part);
            if (!reply.IsSuccess()) {
                platform::Log::Info("File load error.\n" + reply.error);
                nowState = State::None;
                return;
            }
            // Unlike a picture, a video is moved into the cache first and played from there, so a
            // failed move ends the load. A file that turns out not to play is removed again by the
            // error handler set in `Awake`.
            if (!Keep(part, *file)) {
                nowState = State::None;
                return;
            }
            SetVersion(config->Version);
            openedGeneration = generation;
            videoPlayer->Open(*file);
        },
        platform::HttpLimits{kDownloadSeconds, kMaxVideoBytes});
}

void AppInfoItem::OnVideoReady() {
    // Drops a signal for an earlier entry: if the file was opened in generation 4 and `LoadInfo`
    // has since raised the count to 5, nothing happens. `IsCurrent` also proves that `config`
    // holds a value, so it has to come before the type is read.
    if (nowState != State::Loading || !IsCurrent(openedGeneration) || config->Type != CreativeType::Video) return;
    nowState = State::Playing;
    videoPlayer->SetLooping(true);
    videoPlayer->Play();
    // The player may have no frame yet; a one-pixel image then stands in until `LateUpdate` copies
    // the first real frame.
    texture = std::make_shared<platform::Texture>(videoPlayer->Frame().IsEmpty() ? platform::Image(1, 1)
                                                                                 : videoPlayer->Frame());
    if (platform::RawImage* icon = Icon.Get()) icon->texture = texture;
    ShowContent();
}

void AppInfoItem::LateUpdate() {
    // Writes into the texture that the icon already holds, so the icon needs no new assignment.
    // For a picture the player is stopped, and its pixels stay untouched.
    if (nowState == State::Playing && texture && videoPlayer->IsPlaying() && !videoPlayer->Frame().IsEmpty())
        texture->SetPixels(videoPlayer->Frame());
}

// Undoes the hiding done in `LoadInfo`, for pictures and videos alike.
void AppInfoItem::ShowContent() {
    const platform::GameObject& tile = Node();
    if (platform::GameObject* content = gAds.Get()) content->SetActive(true);
    ShowPart(Des.Get(), tile, true);
    ShowPart(Name.Get(), tile, true);
    if (platform::RawImage* icon = Icon.Get()) {
        icon->color = platform::colors::kWhite;
        ShowPart(icon, tile, true);
    }
}

void AppInfoItem::OnOpenButtonClick() {
    if (!config) return;
    // The names come from `ToString`: a video tile of the end panel adds
    // "&af_adset=EndGame_SceneLevel&af_ad=Video".
    const std::string link = fmt::format("{}&c={}&af_adset={}&af_ad={}", config->OpenURL(), ConfigGame::package_name(),
                                         ToString(typeMoreGamePanel), ToString(config->Type));
    // The address comes from the feed: only the kinds that the system may open are handed on.
    if (!platform::IsOpenableLink(link)) {
        platform::Log::Warning("Not an address to open: " + link);
        return;
    }
    // A failure to open the link is logged and does not leave the click handler.
    try {
        platform::Links::Instance().Open(link);
    } catch (const std::exception& error) {
        platform::Log::Warning(error.what());
    }
}

}  // namespace game
