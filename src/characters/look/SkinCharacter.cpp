/*
 * Puts the equipped skin on a set of meshes whenever the component is enabled, reading the saved
 * id afresh so a change made while hidden shows up.
 */
#include "characters/look/SkinCharacter.h"

#include "characters/look/DataTextureSkin.h"
#include "characters/look/SkinChanger.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/TypeEquipment.h"
#include "core/flow/GameManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void SkinCharacter::OnEnable() {
    const int id = PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::SKIN);
    if (!renderers.empty() && renderers[0]) renderers[0]->Node().SetActive(id == 0);
    const TexturePtr& texture = GameManager::Instance()->dataTextureSkin->skinTextures.at(size_t(id)).studentTexture;
    for (size_t i = 1; i < renderers.size(); ++i) {
        // A new block for each mesh, filled from that mesh first, so its other property values
        // survive the texture change.
        platform::MaterialPropertyBlock block;
        renderers[i]->GetPropertyBlock(block);
        block.SetTexture(SkinChanger::kBaseMapProperty, texture);
        renderers[i]->SetPropertyBlock(block);
    }
}

}  // namespace game
