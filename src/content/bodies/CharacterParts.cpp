#include "content/bodies/CharacterParts.h"

#include <array>
#include <filesystem>
#include <string>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/death/BloodController.h"
#include "characters/death/RagdollController.h"
#include "characters/look/SkinChanger.h"
#include "content/bodies/Bodies.h"
#include "content/pickups/PickupLooks.h"
#include "content/props/CharacterAids.h"
#include "core/Layers.h"
#include "core/camera/PerspectiveCamera.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/SkillAnimTrigger.h"
#include "weapons/WeaponUser.h"

namespace content {

namespace {

/// The weapon kind of each model file by its name; a model not listed holds no weapon of its own.
struct WeaponKind {
    std::string_view file;
    WeaponType type;
};
constexpr std::array<WeaponKind, 12> kWeaponKinds{{
    {"bat", WeaponType::bat},
    {"sword", WeaponType::katana},
    {"claws", WeaponType::zombie},
    {"spit", WeaponType::zombieRange},
    {"bone", WeaponType::zombieRange},
    {"pistol", WeaponType::AK},
    {"revolver", WeaponType::AK},
    {"rifle", WeaponType::AK},
    {"shotgun", WeaponType::AK},
    {"smg", WeaponType::AK},
    {"sniper", WeaponType::AK},
    {"blaster", WeaponType::AK},
}};

/// World units of a gun's tracer and of a killer's projectile, and the trigger radius that sets off the blast.
constexpr float kTracerSize = 0.12f;
constexpr float kBlastSize = 0.5f;
constexpr float kBlastTrigger = 0.25f;
constexpr platform::Color kTracerColor{1.f, 0.86f, 0.3f, 1.f};
constexpr platform::Color kBlastColor{0.55f, 0.95f, 0.3f, 1.f};

MeshRenderer& AddGlow(GameObject& object, float size, const platform::Color& color) {
    auto material = std::make_shared<platform::Material>("Unlit");
    material->SetMainColor(color);
    return object.Add<MeshRenderer>(platform::Mesh::Sphere(size / 2.f), material);
}

/// A gun's shot: a glowing bead that flies from the muzzle to what it hit. One per model file, as the models are.
Template TracerTemplate() {
    return Template("Tracer", [](GameObject& shot) {
        shot.SetLayer(layers::kIgnoreRays);
        AddGlow(shot, kTracerSize, kTracerColor);
    });
}

/// A killer's projectile: a glob whose trigger sets off the blast where it lands.
Template BlastTemplate() {
    return Template("Blast", [](GameObject& shot) {
        shot.SetLayer(layers::kDetector);
        AddGlow(shot, kBlastSize, kBlastColor);
        auto& trigger = shot.Add<platform::SphereCollider>(kBlastTrigger);
        trigger.SetTrigger(true);
        shot.Add<BulletCollisionHandler>().m_collider = &trigger;
    });
}

WeaponType WeaponTypeOf(std::string_view path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    for (const WeaponKind& kind : kWeaponKinds) {
        if (kind.file == stem) return kind.type;
    }
    return WeaponType::None;
}

/// World units above the feet from which a body's melee cone looks out.
constexpr float kConeHeight = 0.8f;

}  // namespace

void AddCharacterParts(GameObject& root, int bodyIndex, float eyeHeight) {
    const BodyLayout layout = LayoutOf(root);
    root.Add<Health>();
    root.Add<CharacterWeaponManager>();
    auto& character = root.Add<Character>();
    character.characterController = layout.controller;
    character.aliveCharacter = layout.body;
    character.aliveAnimator = layout.animator;
    character.ragdollController = layout.body->Require<RagdollController>();
    character.prefabIndex = bodyIndex;
    character.scaleObject = layout.body;
    character.audioSource = root.CreateChild("Voice").Add<platform::AudioSource>();
    character.firstPersonAnimatorController = FirstPersonAnimator();
    character.thirdPersonAnimatorController = ThirdPersonAnimator();
    // Entry 1 is read for a killer's swing; the sound table plays the weapons' own sounds.
    character.attackSound.resize(2);
    // Weapon view rays stop at walls, bodies and intact props.
    character.fovBlockLayer = platform::MaskOf(layers::kDefault, layers::kPlayer, layers::kBreakableObject);
    // The cones look out at knee height, low enough to meet the smallest pot and clear of the ground: from the feet
    // their rays would run along the ground, and a body standing on it, as the player's does, would see nothing.
    character.fovMeshFilter = &root.CreateChild("Cone", {0.f, kConeHeight, 0.f});

    auto& view = root.CreateChild("View", {0.f, eyeHeight, 0.f}).Add<PerspectiveCamera>();
    for (MeshRenderer* renderer : layout.firstPersonRenderers) view.firstPersonRenderers.emplace_back(renderer);
    for (MeshRenderer* renderer : layout.thirdPersonRenderers) view.thirdPersonRenderers.emplace_back(renderer);
    // The hat goes with the rest of the outside look: seen from inside the head, its brim would hang over the view.
    // Its point carries an empty renderer so that the view hides it with the body.
    if (layout.hatPoint) view.thirdPersonRenderers.emplace_back(&layout.hatPoint->Add<MeshRenderer>());
    character.perspectiveCamera = view;
    character.protectionBarrier = BuildShieldBarrier(root, layout.controller->Radius(), layout.controller->Height());

    auto& look = root.Add<SkinChanger>();
    look.hatParentPosition = layout.hatPoint;
    look.roleWeaponParent = {layout.weaponHolder};
    AddSkinRenderers(look, *layout.body, layout.thirdPersonRenderers);
    look.SetCharacter(character);
    character.skinChanger = look;
    // The clips' hit frame reaches the held weapon through the animator's own object.
    layout.body->Add<SkillAnimTrigger>().skinCharacter = look;
    AddCharacterAids(root);
}

void AddWeaponParts(GameObject& root, std::string_view path) {
    const WeaponType type = WeaponTypeOf(path);
    WeaponUser* added = nullptr;
    if (type == WeaponType::AK || type == WeaponType::zombieRange) {
        auto& shooter = root.Add<BowWeaponUser>();
        shooter.arrow = type == WeaponType::AK ? TracerTemplate() : BlastTemplate();
        added = &shooter;
    } else {
        added = &root.Add<WeaponUser>();
    }
    WeaponUser& model = *added;
    model.weaponType = type;
    root.ForEachInTree([&model](GameObject& object) {
        if (auto* renderer = object.Get<MeshRenderer>()) model.renderers.emplace_back(renderer);
        if (object.name == "Muzzle") model.fxPoint = object;
    });
    if (auto* shooter = dynamic_cast<BowWeaponUser*>(&model)) shooter->arrowPoint = model.fxPoint;
}

void AddBloodParts(GameObject& root, platform::ParticleSystem& splash, GameObject& decal) {
    auto& blood = root.Add<BloodController>();
    blood.bloodSplashFX = splash;
    blood.decal = decal;
    decal.ForEachInTree([&blood](GameObject& object) {
        if (auto* sprite = object.Get<platform::SpriteRenderer>()) blood.images.emplace_back(sprite);
    });
}

}  // namespace content
