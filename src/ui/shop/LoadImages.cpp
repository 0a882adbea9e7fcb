/*
 * Turns a gallery picture into a `NextBot` face. A tap opens the picker, OnPicked decodes the file
 * and asks for a rewarded video, and the reward callback saves, equips and announces the picture
 * through OnEquip. The face list is shared through the game manager, and the code counts on the
 * custom picture being its last entry whenever the data service says one is in use: Init shows
 * that entry, SaveTexture replaces it and OnClickBtnRemove takes it off. Both asynchronous
 * callbacks hold a handle and do nothing if this component is gone.
 */
#include "ui/shop/LoadImages.h"

#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "characters/look/NextBotData.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/shared/Logger.h"
#include "platform/media/Picture.h"
#include "platform/outside/Gallery.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteImage.h"
#include "services/ads/RewardedRequest.h"
#include "ui/UiController.h"

namespace game {

namespace {

constexpr const char* kVideoPlacement = "video_shop_skin";
// Indexed by the permission's numeric value, so the order here must match the enum.
constexpr const char* kPermissionNames[] = {"Denied", "Granted", "ShouldAsk"};

std::vector<SpritePtr>* Faces() {
    GameManager* root = GameManager::Instance();
    return root && root->nextBotData ? &root->nextBotData->images : nullptr;
}

void HideLoading() {
    GameManager* root = GameManager::Instance();
    if (root && root->uiController) root->uiController->OpenLoading(false);
}

/// Copies `from` over `to` whole or not at all: a copy that fails half-way leaves the earlier file as it was.
bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::path partial = to;
    // The partial copy sits beside the target, as SavedIcon.png.part, so the rename stays within
    // one folder and needs no second copy.
    partial += ".part";
    std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(partial, to, error);
    if (error) std::filesystem::remove(partial, error);
    return !error && std::filesystem::exists(to);
}

}  // namespace

std::filesystem::path LoadImages::SavedPath() {
    return platform::DataFolder() / kSavedFileName;
}

void LoadImages::Start() {
    if (m_button) m_button->onClick.Add(this, [this] { OnClickBtnLoadImages(); });
    if (btnUpload) btnUpload->onClick.Add(this, [this] { OnClickBtnLoadImages(); });
    if (btnRemove) btnRemove->onClick.Add(this, [this] { OnClickBtnRemove(); });
}

void LoadImages::Init() {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    const bool inUse = store && store->GetUsingCustomImage();
    std::vector<SpritePtr>* faces = Faces();
    if (inUse && m_image && faces && !faces->empty()) m_image->sprite = faces->back();
    ShowInUse(inUse);
}

void LoadImages::ShowInUse(bool isInUse) {
    if (m_image) m_image->Node().SetActive(isInUse);
    if (btnRemove) btnRemove->Node().SetActive(isInUse);
    if (iconVideo) iconVideo->SetActive(!isInUse);
    if (btnUpload) btnUpload->Node().SetActive(!isInUse);
}

void LoadImages::OnClickBtnLoadImages() {
    platform::Gallery& gallery = platform::Gallery::Instance();
    if (gallery.IsBusy()) {
        HideLoading();
        return;
    }
    platform::Ref<LoadImages> self(*this);
    const platform::GalleryPermission permission =
        gallery.PickImage("", "image/*", [self](const std::optional<std::filesystem::path>& file) {
            if (self) self->OnPicked(file);
        });
    Logger::Log("Permission result: " + std::string(kPermissionNames[int(permission)]));
    // After a denial no picture is coming, so the loading screen is closed here; OnPicked closes
    // it when the gallery answers.
    if (permission == platform::GalleryPermission::Denied) HideLoading();
}

void LoadImages::OnPicked(const std::optional<std::filesystem::path>& file) {
    HideLoading();
    if (!file) return;
    Logger::Log("Image path: " + file->string());
    TexturePtr texture;
    try {
        // Decoded before the video is requested, so a picture that cannot be read ends here
        // without costing the player a video.
        texture = std::make_shared<platform::Texture>(platform::LoadPicture(*file, kMaxPictureSide));
    } catch (const std::exception&) {
        Logger::Log("Couldn't load texture from " + file->string());
        return;
    }
    platform::Ref<LoadImages> self(*this);
    // The callback can run after this method has returned, so it owns the texture and a copy of
    // the path; `file` is a reference that may be gone by then.
    RewardedRequest::Ask(
        [self, texture, path = *file](int) {
            if (!self) return;
            GameManager* root = GameManager::Instance();
            // The gold comes before the save, so it is paid even when the copy fails.
            if (root) root->GetProfile().AddGold(kRewardGold, "custom_image_bonus");
            if (!self->SaveTexture(texture, path)) return;
            self->ShowInUse(true);
            self->OnEquip.Raise();
        },
        kVideoPlacement);
}

bool LoadImages::SaveTexture(const TexturePtr& texture, const std::filesystem::path& path) {
    if (!CopyWhole(path, SavedPath())) {
        Logger::Log("Couldn't save the picture to " + SavedPath().string());
        return false;
    }
    auto sprite = std::make_shared<const platform::Sprite>(platform::Sprite{texture});
    if (m_image) {
        m_image->sprite = sprite;
        m_image->preserveAspect = true;
    }
    PlayerDataManager* store = PlayerDataManager::Instance();
    std::vector<SpritePtr>* faces = Faces();
    if (!store || !faces) return true;
    // Asked before SetUsingCustomImage below, since the answer decides between replacing and
    // appending. With 8 drawn faces the first picture is appended and equipped as index 8; a
    // second one replaces it, leaving the size at 9 and the index at 8.
    if (store->GetUsingCustomImage() && !faces->empty()) {
        faces->back() = sprite;
    } else {
        faces->push_back(sprite);
    }
    store->SetUsingCustomImage();
    store->SetEquipNextbot(int(faces->size()) - 1);
    return true;
}

void LoadImages::OnClickBtnRemove() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    // Read before the flag is cleared below, because it decides whether the last face is taken off
    // the list.
    const bool wasInUse = store->GetUsingCustomImage();
    store->SetEquipNextbot(-1);
    store->UnsetUsingCustomImage();
    ShowInUse(false);
    // Only the gallery picture comes off the list, never a drawn face.
    std::vector<SpritePtr>* faces = Faces();
    if (wasInUse && faces && !faces->empty()) faces->pop_back();
}

}  // namespace game
