/*
 * Puts letter pickups into the level, using the letter data that the last started quest left in a
 * shared slot. Spawn picks a point away from the player, instantiates the template there and then
 * overrides the texture on its renderers.
 */
#include "pickups/quest/LetterSpawner.h"

#include "characters/Character.h"
#include "characters/Spawner.h"
#include "core/level/LevelManager.h"
#include "pickups/quest/LetterData.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProperties.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

struct Slot {
    std::shared_ptr<LetterData> data;
};

}  // namespace

std::shared_ptr<LetterData>& LetterSpawner::Data() {
    return platform::AppState<Slot>().data;
}

platform::Vec3 LetterSpawner::ChoosePoint(const platform::Vec3& player) {
    constexpr float kMinSquared = kMinPlayerDistance * kMinPlayerDistance;
    platform::Vec3 farthest{0.f};
    // Below any real squared distance, so the first point drawn becomes the farthest so far, even
    // one at the player's feet.
    float farthestSquared = -1.f;
    // A small map may have no point that far: the draws are bounded, and the farthest one drawn is taken then.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const std::vector<platform::Vec3> points = Spawner::GetRandomSpawnPosition(1);
        if (points.empty()) continue;
        const float squared = platform::SqrDistance(points.front(), player);
        if (squared >= kMinSquared) return points.front();
        if (squared > farthestSquared) {
            farthest = points.front();
            farthestSquared = squared;
        }
    }
    // Still the origin if no draw returned a point.
    return farthest;
}

void LetterSpawner::Spawn(char character) {
    LevelManager* level = LevelManager::Instance();
    const LetterData* data = Data().get();
    if (!level || !data || !data->LetterPrefab) return;
    const Character* player = level->Player();
    const platform::Vec3 point = ChoosePoint(player ? player->Node().Position() : level->MapCenter());
    platform::GameObject& letter = data->LetterPrefab.Instantiate(&level->Node());
    letter.SetPosition(point);
    // The quaternion takes w first, so this is no rotation.
    letter.SetRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    const TexturePtr face = data->GetTexture(character);
    // A letter without a face keeps the template's blank tile.
    if (!face) return;
    for (platform::Renderer* renderer : letter.GetAllInChildren<platform::Renderer>(true)) {
        platform::MaterialPropertyBlock block;
        // The block is read before it is changed, so that properties already set on the renderer
        // are kept.
        renderer->GetPropertyBlock(block);
        // The face is set under both names, so it shows whichever of the two the shader reads.
        block.SetTexture("_BaseMap", face);
        block.SetTexture("_MainTex", face);
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace game
