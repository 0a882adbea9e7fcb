/*
 * Shows the player which role they have in this level. Each opening reads the role afresh from the
 * level manager and uses it for the colour, the name in capitals and the weapon picture, so the
 * level must have set its role before Show is called.
 */
#include "ui/screens/UiShowRole.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "characters/Role.h"
#include "characters/look/DataTexture.h"
#include "core/data/PlayerDataManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace game {

void UiShowRole::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

void UiShowRole::Init() {
    const LevelManager* level = LevelManager::Instance();
    // Without a level the screen still opens, but keeps its earlier contents.
    if (!level) return;
    const Role role = level->playerRole;
    const platform::Color& color = role == Role::NextBot ? zombieColor : humanColor;
    if (imgBackground) imgBackground->color = color;
    if (platform::Text* text = txtRole.Get()) {
        std::string name(ToString(role));
        // The parameter is an unsigned char because toupper is undefined for negative values,
        // which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        text->SetText(name);
        text->color = color;
    }
    for (const auto& object : listObjImposter) {
        if (object) object->SetActive(true);
    }
    const PlayerDataManager* store = PlayerDataManager::Instance();
    if (imgWeapon && store && store->dataTexture) {
        // Indexed by the role's number; at() throws if the list is too short for it.
        imgWeapon->sprite = store->dataTexture->ListIconRoles.at(size_t(role));
    }
}

}  // namespace game
