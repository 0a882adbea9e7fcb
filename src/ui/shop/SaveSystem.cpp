/*
 * Keeps the shared face list of `GameManager` in step with the saved gallery picture. On start, if
 * the custom-image flag is set, the picture is loaded and appended as a sprite; on destruction it
 * is popped again. `isAppended` joins the two ends: it is set only after a successful append, so a
 * failed load leaves nothing to pop.
 */
#include "ui/shop/SaveSystem.h"

#include <memory>
#include <string>

#include "characters/look/NextBotData.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/Logger.h"
#include "platform/media/Picture.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Sprite.h"
#include "ui/shop/LoadImages.h"

namespace game {

namespace {

NextBotData* FaceData() {
    GameManager* root = GameManager::Instance();
    return root ? root->nextBotData.get() : nullptr;
}

}  // namespace

void SaveSystem::Start() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    NextBotData* faces = FaceData();
    if (!store || !faces || !store->GetUsingCustomImage()) return;
    const std::filesystem::path path = LoadImages::SavedPath();
    try {
        auto texture = std::make_shared<platform::Texture>(platform::LoadPicture(path, LoadImages::kMaxPictureSide));
        faces->images.push_back(std::make_shared<const platform::Sprite>(platform::Sprite{texture}));
        isAppended = true;
    } catch (const std::exception&) {
        Logger::Log("Couldn't load texture from " + path.string());
        // Without its picture the gallery face is gone: nothing is worn in its place, and no drawn face is ever
        // taken off the list for it.
        store->UnsetUsingCustomImage();
        store->SetEquipNextbot(-1);
    }
}

void SaveSystem::OnDestroy() {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    NextBotData* faces = FaceData();
    // `pop_back` removes by position, not by identity, so the flag is asked again here. Equipping
    // a face card clears the flag and pops the picture itself; a second pop would then take a
    // drawn face.
    if (isAppended && store && faces && store->GetUsingCustomImage() && !faces->images.empty()) {
        faces->images.pop_back();
    }
}

}  // namespace game
