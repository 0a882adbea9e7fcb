#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "characters/Role.h"
#include "characters/Skill.h"
#include "characters/look/Skin.h"
#include "core/PlatformTypes.h"
#include "core/data/TypeEquipment.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Template.h"

namespace game {

class Character;
class DataTextureSkin;
class WeaponUser;
enum class WeaponType : int32_t;

/// A body's look: skin texture, hat, the weapon model in hand, the zombie look, the body layer by side and the
/// animation variant. The shop's preview drives it too.
class SkinChanger : public platform::Component {
public:
    /// Shader property of the zombie look's cut-off height.
    static constexpr const char* kCutOffHeightProperty = "_CutOffHeight";
    /// Shader property of the skin texture.
    static constexpr const char* kBaseMapProperty = "_BaseMap";

    platform::Ref<platform::Animator> animatorShop;
    platform::Ref<platform::GameObject> defaultHat;  ///< Shown while no chosen hat is worn.
    std::vector<platform::Ref<platform::Renderer>>
        bodyRenderers;  ///< Entry 0 is the default-skin body; the rest take the texture.
    platform::Ref<platform::GameObject> hatParentPosition;
    std::vector<platform::Ref<platform::GameObject>> roleWeaponParent;  ///< The first holds the weapon model.
    int32_t minCutOutHeight = -100;                                     ///< Cut-off height of the plain look.
    int32_t maxCutOutHeight = 0;                                        ///< Cut-off height of the zombie look.

    /// A weapon model was put in hand.
    platform::Event<SkinChanger&, WeaponUser&> WeaponChanged;

    SkinChanger();
    ~SkinChanger() override;

    Character* GetCharacter() const { return character.Get(); }
    /// The character whose look this is; at creation it is found among the parents when unset.
    void SetCharacter(Character& owner);
    const std::vector<platform::Ref<platform::Renderer>>& BodyRenderers() const { return bodyRenderers; }
    platform::MeshRenderer* MeshHat() const { return meshHat.Get(); }
    platform::Renderer* MeshSkill() const { return mesSkill.Get(); }
    /// The model in hand, or null.
    WeaponUser* Weapon() const { return weapon.Get(); }
    WeaponType WeaponTypeEquipped() const;
    Skin GetSkin() const { return skin; }
    Skill GetSkill() const { return skill; }
    DataTextureSkin& GetDataTextureSkin() const;
    platform::MaterialPropertyBlock& BlockMaterial();

    /// Dresses a human body; the player's own body wears the equipped hat and skin.
    void Init(bool isMine);
    void InitHat();
    void InitSkin();
    void ChangeSkin(int id);
    void ChangeHat(int id);
    /// The shop preview: `SKIN` and `HAT` only.
    void ChangeSkin(TypeEquipment kind, int id);
    void SetZombie(bool isZombie);
    /// 0 to 1 between the plain and the zombie cut-off height.
    void SetRendererZombieValue(float percentage);
    /// A random animation variant of the role.
    void InitSkill();
    /// A random model of the role.
    void ChangeWeapon(Role role);
    void ChangeWeapon(const platform::TemplateOf<WeaponUser>& model, Role role);
    /// -1: a random one.
    void ChangeWeapon(int weaponIndex, Role role);
    void DisableAllWeapon();
    void ResetAll();
    /// Takes nothing over from `other`: a death pose's look keeps what its template gave it.
    void CopyFrom(const SkinChanger& other);
    /// `object` and everything below it take the layer.
    static void SetLayerRecursively(platform::GameObject& object, int layer);
    void TransformToZombie(float duration, float delay);

private:
    void Awake() override;
    float LerpUnclampedHeight(float percentage) const;
    void SetRendererProperty(platform::Renderer& renderer,
                             const std::function<void(platform::MaterialPropertyBlock&)>& change);
    const std::vector<platform::TemplateOf<WeaponUser>>& RoleWeapons(Role role) const;
    platform::Routine CountZombieTime(float duration, float delay);

    platform::Ref<Character> character;
    platform::Ref<platform::GameObject> hatInstance;  ///< The chosen hat's copy, below `hatParentPosition`.
    platform::Ref<platform::MeshRenderer> meshHat;
    platform::Ref<platform::Renderer> mesSkill;
    platform::Ref<WeaponUser> weapon;
    WeaponType weaponTypeEquipped{};
    int idHat = -1;
    Skin skin = Skin::Default;
    Skill skill = 0;
    std::unique_ptr<platform::MaterialPropertyBlock> blockMaterial;
};

}  // namespace game
