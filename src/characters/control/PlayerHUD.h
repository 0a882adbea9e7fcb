#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;
class Health;
class RaycastWeapon;

/// The player's health and, for a gun, its magazine.
class PlayerHUD : public UICanvas {
public:
    platform::SpriteImage* healthImg = nullptr;  ///< Filled by the health ratio.
    platform::Text* healthTxt = nullptr;
    platform::Ref<platform::GameObject> gunMagazineSection;
    platform::SpriteImage* gunLoadImg = nullptr;
    platform::Text* gunLoadTxt = nullptr;

    /// At the pre-start and after every weapon switch.
    void Init();

private:
    void Update() override;

    platform::Ref<Health> playerHealth;
    RaycastWeapon* playerWeapon = nullptr;  ///< None unless the player holds a gun.
    platform::Ref<Character> player;
};

}  // namespace game
