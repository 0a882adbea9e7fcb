/*
 * Shows a weapon model on the ground and hands its role to the player who comes close enough.
 * Setting a role draws one of that role's models and hangs it under the anchor. From then on each
 * frame looks for a taker among the level's characters, and on success changes skin and role,
 * plays the sound, raises the event and returns the pickup to the pool. A pickup without an active
 * model removes itself, so a role or model must be set before its first update.
 */
#include "weapons/pickers/WeaponPicker.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/RoleData.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/SimplePool.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "weapons/WeaponUser.h"

namespace game {

namespace {

/// World units of height between a character and a pickup at which it can no longer reach it.
constexpr float kReachHeight = 3.f;

}  // namespace

void WeaponPicker::Start() {
    // The reach test measures from this stored point, not from the node's current position.
    position = Node().Position();
}

void WeaponPicker::SetRole(Role newRole) {
    WeaponUser* drawn = nullptr;
    const GameManager* root = GameManager::Instance();
    // The role serves as an index, so a value past the end of the table counts as having no data
    // and leads to removal.
    const RoleData* data =
        root && size_t(newRole) < root->roleDatas.size() ? root->roleDatas[size_t(newRole)].get() : nullptr;
    if (data && !data->WeaponUsers().empty()) {
        const auto& templates = data->WeaponUsers();
        const platform::TemplateOf<WeaponUser>& chosen = templates[platform::Random().Index(templates.size())];
        // An empty template stands for no model, as a role without models does.
        if (chosen) drawn = &chosen.Instantiate(sphere.Get() ? sphere.Get() : &Node());
    }
    // Reached with null too: a role without data, without models or with an empty template ends in
    // the clean-up there.
    SetWeaponUser(drawn, newRole);
}

void WeaponPicker::SetWeaponUser(WeaponUser* newModel, Role newRole) {
    if (!newModel) {
        platform::Log::Info("Empty model. Going to clean up");
        Clean();
        return;
    }
    role = newRole;
    platform::GameObject& shown = newModel->Node();
    shown.SetParent(sphere.Get() ? sphere.Get() : &Node(), true);
    shown.SetActive(true);
    // Scale and rotation are relative to the parent, so they are reset only once the model hangs
    // under its anchor.
    shown.SetLocalScale(platform::Vec3(1.f));
    shown.SetLocalRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    model = newModel;
}

void WeaponPicker::Clean() {
    SimplePool::Despawn(Node());
}

void WeaponPicker::Update() {
    const WeaponUser* shown = model.Get();
    if (!shown || !shown->Node().IsActiveInHierarchy()) {
        Clean();
        return;
    }
    Character* taker = FindTaker();
    if (!taker) return;
    if (SkinChanger* skin = taker->GetSkinChanger()) {
        // Passes on the template the shown model was made from, since the instance itself stays
        // with the pickup.
        skin->ChangeWeapon(platform::TemplateOf<WeaponUser>(shown->Node().Source()), role);
    }
    taker->SetRole(role);
    SoundManager* sound = SoundManager::Instance();
    if (sound && taker->audioSource) sound->PlayFxSound(SoundManager::Other::WeaponTake, *taker->audioSource);
    // Raised before the clean-up so that listeners still see the pickup with its role and model in
    // place.
    OnPickedUp.Raise(*this);
    Clean();
}

Character* WeaponPicker::FindTaker() const {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    for (const platform::Ref<Character>& entry : level->Characters()) {
        Character* character = entry.Get();
        // The first match in list order wins, not the nearest. A human player may take any role;
        // the next test limits only killers.
        if (!character || !character->IsAlive() || !character->IsPlayer()) continue;
        // A killer may take killers' weapons only.
        if (!EnumUti::IsHuman(character->GetRole()) && EnumUti::IsHuman(role)) continue;
        const platform::GameObject* body = character->ScaleObject();
        if (!body || !body->Parent()) continue;
        if (Reaches(*character)) return character;
    }
    return nullptr;
}

// A height difference of 3 or more is out of reach; below that, only the ground distance counts.
// With `radius` 1 and a body radius of 0.5 the limit is 1 + 0.25 = 1.25 squared, a reach of about
// 1.12. At a scale ratio of 2 the body radius becomes 1 and the reach about 1.41. Without a
// controller the body adds nothing.
bool WeaponPicker::Reaches(const Character& character) const {
    platform::Vec3 at = character.Node().Position();
    if (std::abs(at.y - position.y) >= kReachHeight) return false;
    at.y = position.y;
    const platform::CharacterController* controller = character.GetCharacterController();
    const float bodyRadius = (controller ? controller->Radius() : 0.f) * character.ScaleRatio();
    // `radius` enters unsquared: the reach is sqrt(radius + r^2), not radius + r.
    return platform::SqrDistance(at, position) <= radius + bodyRadius * bodyRadius;
}

}  // namespace game
