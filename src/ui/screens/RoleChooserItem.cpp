/*
 * Sets up one button of the role choice and passes its tap on to the popup. Init looks up the
 * role's data and fills in colour, name, weapon and picture; the popup later receives the whole
 * item and can read the role and weapon index from it.
 */
#include "ui/screens/RoleChooserItem.h"

#include <string>

#include "characters/Role.h"
#include "characters/RoleData.h"
#include "characters/look/DataTexture.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/screens/PopupChooseRole.h"

namespace game {

void RoleChooserItem::Start() {
    if (button) button->onClick.Add(this, [this] { OnButtonClicked(); });
}

void RoleChooserItem::Init(Role newRole) {
    role = newRole;
    GameManager* root = GameManager::Instance();
    // The role's number is the index here and in ListIconRoles below, so both lists must follow
    // the order of Role; at() throws for a role beyond the end.
    RoleData& data = *root->roleDatas.at(size_t(role));
    if (platform::SpriteImage* face = button ? button->Node().Get<platform::SpriteImage>() : nullptr) {
        platform::Color color = data.GetColor();
        color.a = kAlpha;
        face->color = color;
    }
    if (textMesh) textMesh->SetText(std::string(ToString(role)));
    // Drawn once per Init and kept, so repeated reads of WeaponIndex agree.
    weaponIndex = data.GetIdWeaponRandom();
    const PlayerDataManager* store = PlayerDataManager::Instance();
    if (imageRole && store && store->dataTexture)
        imageRole->sprite = store->dataTexture->ListIconRoles.at(size_t(role));
}

void RoleChooserItem::OnButtonClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (popupChooseRole) popupChooseRole->OnRoleChosen(*this);
}

}  // namespace game
