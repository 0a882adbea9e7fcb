#pragma once

#include <cstdint>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;
class Health;
class RaycastWeapon;
enum class Role : int32_t;

/// The player's health and, for a gun, its magazine.
class PlayerHUD : public UICanvas {
public:
    platform::Ref<platform::SpriteImage> healthImg;  ///< Filled by the health ratio.
    platform::Ref<platform::Text> healthTxt;
    platform::Ref<platform::GameObject> gunMagazineSection;
    platform::Ref<platform::SpriteImage> gunLoadImg;
    platform::Ref<platform::Text> gunLoadTxt;

    /// At the pre-start and after every weapon switch.
    void Init();

private:
    void Start() override;
    void Update() override;
    void OnRoleChanged(Character& character, Role role);
    void ShowHealth();
    void ShowMagazine();
    /// The player's gun, or null when it holds another weapon.
    RaycastWeapon* PlayerWeapon() const;

    // The gun is read from the player's weapon manager each time: a role change rebuilds it.
    platform::Ref<Health> playerHealth;
    platform::Ref<Character> player;
};

}  // namespace game
