/*
 * Runs a melee attack in two phases that find their targets differently. OnUpdate casts the fan
 * and tells the character to attack when a ray met an enemy or a prop. OnAttackFrame then walks
 * the level's cast with the geometric reach test and breaks the props the last fan recorded. Both
 * depend on the cone data that Renew installs. Execute is a plain kill by default, while an
 * override such as the bat's calls Strike to deal damage and push the body.
 */
#include "weapons/ConeFOVWeapon.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/death/RagdollController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/level/EnumUti.h"
#include "core/shared/EventBroker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "weapons/HitDamage.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/ConeFOVData.h"

namespace game {

namespace {

// A human's blow deals its data damage times a draw in this range; on the player, this share of it.
constexpr float kLeastBlow = 0.8f;
constexpr float kMostBlow = 1.2f;
constexpr float kShareOnPlayer = 0.3f;

// Used for the error text only. A value outside the table, a negative one included, is printed as
// its number.
std::string SkinName(Skin skin) {
    constexpr const char* kNames[] = {"Default", "Leenk1", "Leenk2", "Leenk3", "Leenk4"};
    const auto index = size_t(skin);
    return index < std::size(kNames) ? kNames[index] : std::to_string(int32_t(skin));
}

}  // namespace

ConeFOVWeapon::ConeFOVWeapon(Character& character)
    : Weapon(character), fieldOfView(character, character.fovMeshFilter) {}

void ConeFOVWeapon::OnUpdate() {
    if (!character->CanKill()) {
        fieldOfView.DeleteFieldOfView();
        return;
    }
    // Returning before the scan leaves the lists of the last fan as they were, and the hit frame
    // still reads its props from them.
    if (character->CanNotAttack()) return;
    // The scan must come first, because HasTargetInRange only reads the lists it fills.
    fieldOfView.DrawFieldOfView();
    if (HasTargetInRange()) character->Attack();
}

bool ConeFOVWeapon::CanAttack() {
    return !character->IsAttacking();
}

bool ConeFOVWeapon::IsInRange(const platform::Vec3& position, float size) {
    return fieldOfView.IsInRange(position, size);
}

bool ConeFOVWeapon::HasTargetInRange() {
    return !fieldOfView.Characters().empty() || !fieldOfView.BreakableObjectsInView().empty();
}

// The data must be set before the closing OnUpdate, since a fan without data has no rays. That
// first scan can start an attack at once. When the data is of the wrong kind, the throw leaves the
// earlier parameter in place.
void ConeFOVWeapon::Renew() {
    CleanUp();
    const auto* data = dynamic_cast<const ConeFOVData*>(character->DataRole());
    if (!data) {
        const SkinChanger* skin = character->GetSkinChanger();
        throw std::invalid_argument(
            "The role data is not a view cone's. Role: " + std::string(ToString(character->GetRole())) +
            ". Skin: " + SkinName(skin ? skin->GetSkin() : Skin::Default));
    }
    fieldOfView.SetParameter(data);
    OnUpdate();
}

void ConeFOVWeapon::CleanUp() {
    fieldOfView.DeleteFieldOfView();
}

void ConeFOVWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    KillAllInRange();
    DestroyBreakableObjects();
}

AttackType ConeFOVWeapon::ShouldAIAttack() {
    return FirstInReach([](const Character& c) { return c.GetRole() == Role::NextBot; });
}

bool ConeFOVWeapon::CanKill(Character& victim) {
    return !EnumUti::IsHuman(victim.GetRole()) && victim.CanDie() && IsInRange(victim.Node().Position(), victim.Size());
}

void ConeFOVWeapon::Execute(Character& victim) {
    character->Kill(victim);
}

void ConeFOVWeapon::Strike(Character& victim, const Blow& blow) {
    const auto* data = dynamic_cast<const ConeFOVData*>(character->DataRole());
    if (!data) throw std::invalid_argument("A blow needs the role data of a view cone.");
    // Data damage of 50 draws between 40 and 60, before HitDamage takes the attacker and victim
    // into account.
    const float drawn = platform::Random().Range(kLeastBlow, kMostBlow) * data->Damage();
    victim.GetHealth().TakeDamage(HitDamage(drawn, *character, victim, kShareOnPlayer), &character->Node());
    if (EventBroker* broker = EventBroker::Instance()) broker->EmitCombatEvent(*character, victim);
    platform::Rigidbody* bone = weapon_effects::FirstBone(victim);
    // Without a bone the damage and the combat event still stand, but there is no push and no
    // blood.
    if (!bone) return;
    if (victim.GetHealth().CurrentHealth() <= 0.f) {
        // The ragdoll is switched on before the impulse, so that the push acts on the limp body.
        if (RagdollController* ragdoll = victim.GetRagdollController()) ragdoll->SetRagdollActive(true);
        bone->AddForce(blow.deadImpulse, platform::ForceMode::Impulse);
        if (blow.deadDrag >= 0.f) bone->SetDrag(blow.deadDrag);
    } else {
        bone->AddForce(blow.aliveImpulse, platform::ForceMode::Impulse);
    }
    weapon_effects::SplashBlood(bone->Node().Position(), blow.bloodRotation, &victim.Node());
}

void ConeFOVWeapon::DestroyBreakableObjects() {
    // The props of the last fan; one destroyed since is passed over.
    const std::vector<platform::Ref<platform::GameObject>> props = fieldOfView.BreakableObjectsInView();
    // The list is a copy, so a new scan during the loop cannot disturb it.
    for (const platform::Ref<platform::GameObject>& prop : props) {
        if (platform::GameObject* object = prop.Get()) weapon_effects::BreakProp(*object);
    }
}

AttackType ConeFOVWeapon::FirstInReach(const std::function<bool(const Character&)>& counts) {
    if (character->IsAttacking()) return AttackType::SHOULD_NOT_ATTACK;
    for (Character* c : LevelCast()) {
        // The cheap tests run before the reach test, and the first body to pass them all ends the
        // walk.
        if (c == character || !c->IsAlive() || !c->CanDie() || !counts(*c)) continue;
        if (IsInRange(c->Node().Position(), c->Size())) return AttackType::ATTACK_CHARACTER;
    }
    return AttackType::SHOULD_NOT_ATTACK;
}

void ConeFOVWeapon::KillAllInRange() {
    bool struck = false;
    for (Character* c : LevelCast()) {
        // Asked right before each blow, so a body that an earlier blow made unable to die is
        // passed over.
        if (!CanKill(*c)) continue;
        Execute(*c);
        struck = true;
    }
    // One sound covers the whole swing: three victims still give one, and a miss gives none here.
    if (!struck) return;
    SoundManager* sound = SoundManager::Instance();
    if (!sound || !character->audioSource) return;
    if (EnumUti::IsHuman(character->GetRole())) {
        if (!character->attackSound.empty() && character->attackSound[0]) {
            sound->PlayFxSound(character->attackSound[0], *character->audioSource);
        }
    } else {
        // Characters that are not human have their sound chosen by role instead of from their own
        // clips.
        sound->PlayWeaponSound(character->GetRole(), true, *character->audioSource);
    }
}

}  // namespace game
