#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Model.h"
#include "core/PlatformTypes.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Template.h"

namespace platform {
class Animator;
class CharacterController;
class MeshRenderer;
}  // namespace platform

namespace game {
class RoleData;
class SkinChanger;
}  // namespace game

namespace content {

/// Body templates that the character factory draws from, by index.
inline constexpr int kBodyTemplateCount = 20;
/// Role values, and so entries of the role data table.
inline constexpr int kRoleCount = 22;
/// Pet kinds, and so pet templates.
inline constexpr int kPetCount = 6;

/// A human's measures, which every killer's body matches or exceeds. Every body shares one tree of joints (Hips,
/// Hips/Leg{R,L}, Hips/Spine, Hips/Spine/Head, Hips/Spine/Arm{R,L}, Hips/Spine/Arm{R,L}/Hand{R,L}), so that one set
/// of clips moves them all.
namespace body {
inline constexpr float kHumanHeight = 4.f;      ///< Units from the feet to the top of the head.
inline constexpr float kHumanEyeHeight = 3.5f;  ///< Units.
inline constexpr float kHumanRadius = 0.8f;     ///< Units of the character controller.
}  // namespace body

/// The clips that every body plays, by file name: "idle", "run", "attack", "attack_sweep", "attack_thrust",
/// "attack_shoot", "death", "tremble", "jump", "victory0".."victory5", and the first-person "arms_idle", "arms_run",
/// "arms_attack" and "arms_shoot".
std::shared_ptr<const AnimationClip> BodyClip(const std::string& name);
/// The animator of bodies seen from outside, with the parameters of `CharacterAction`, "AtkSpeed", "VictoryValue"
/// and "Skill".
std::shared_ptr<const AnimatorController> ThirdPersonAnimator();
/// The animator of the player's own body seen from its eyes, which raises the arms into view, with the same
/// parameters. The body's animator takes it in first person in place of the third-person one.
std::shared_ptr<const AnimatorController> FirstPersonAnimator();

/// The model of a body template, as it is drawn and icons are made of it.
const Model& BodyModel(int index);
/// Height and radius in units of a body template's character controller, and the height of its eyes.
struct BodyScale {
    float height = body::kHumanHeight;
    float radius = body::kHumanRadius;
    float eyeHeight = body::kHumanEyeHeight;
};
BodyScale BodyScaleOf(int index);
/// The 20 body templates, indexed as the character factory draws them. Each root carries the character controller,
/// the living body with its animator and the ragdoll bones.
const std::vector<Template>& BodyTemplates();
/// The objects of a built body that its components are wired to.
struct BodyLayout {
    CharacterController* controller = nullptr;  ///< On the root: the body's only live collider.
    GameObject* body = nullptr;                 ///< The living body, shown and hidden.
    Animator* animator = nullptr;               ///< The living body's, playing `ThirdPersonAnimator` at first.
    /// The arms and hands, which the player sees in first person; in tree order.
    std::vector<MeshRenderer*> firstPersonRenderers;
    /// The rest of the living body, hidden in first person; in tree order.
    std::vector<MeshRenderer*> thirdPersonRenderers;
    GameObject* head = nullptr;          ///< The head joint, which a first-person camera may hang from.
    GameObject* weaponHolder = nullptr;  ///< The right hand, which holds the weapon model.
    GameObject* hatPoint = nullptr;      ///< Where a hat sits.
};
/// The layout of a copy of one of `BodyTemplates`; a root that is none is an error.
BodyLayout LayoutOf(GameObject& root);
/// Hands a body's look the renderers that it colours and dresses in skins: first an empty one, as the body that only
/// the plain look shows (these bodies wear their plain look below the skin), then `renderers` but the face's, which a
/// skin would paint over.
void AddSkinRenderers(game::SkinChanger& look, GameObject& body, const std::vector<MeshRenderer*>& renderers);

/// The role data assets, indexed by role value; each is read from its file in "roles/".
std::vector<std::shared_ptr<game::RoleData>> RoleDataTable();
/// One role data asset: its "kind" ("empty", "cone", "gun" or "range") names its kind, whose own values it may set.
std::shared_ptr<game::RoleData> ReadRoleData(const Asset& asset);
/// The weapon model template of a model file ("bodies/weapons/sword.json"), shared between roles. Put in a body's
/// `BodyLayout::weaponHolder` with no pose of its own, it points down the arm, so a raised arm aims it; a gun's
/// "Muzzle" object lies at the end of its barrel, facing the way shots leave.
Template WeaponModel(const std::string& path);

/// Pictures of the models, for screens: each role's body holding its first weapon model, in role order; the hats
/// by id; the pets by kind.
std::vector<TexturePtr> RoleIcons();
std::vector<TexturePtr> HatIcons();
std::vector<TexturePtr> PetIcons();
/// A body's model with a weapon model in its right hand, as it is held.
Model ArmedModel(const Model& body, const Model& weapon);

/// Hats by id, as `PrefabStorage` holds them.
const std::vector<Template>& HatTemplates();
/// Pets by `TypePet` value, each with an animator that plays "Run" and "Action".
const std::vector<Template>& PetTemplates();
/// The body textures by `Skin` id.
std::vector<TexturePtr> SkinTextures();
/// The drawn faces that `NextBot` bodies wear, by face id.
std::vector<SpritePtr> NextBotFaces();
/// A splash of blood: drops from the particle system on its child "Splash" when played, and a stain on the ground of
/// the sprites below its child "Decal".
Template BloodTemplate();

}  // namespace content
