/*
 * Carries a grab from aim to drop. Each update casts rays and starts an attack when they find a
 * target; the hit frame takes the first scanned body and sends the arm towards it. From there the
 * arm's events drive the rest: reaching hangs the victim on the arm's tip, finishing kills and
 * drops it, and falling out sets it free. `victim` links these steps, while a list shared by all
 * grab weapons keeps two of them off the same body.
 */
#include "weapons/GrabWeapon.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/death/RagdollController.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "weapons/GrabSkill.h"
#include "weapons/LevelCast.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

namespace {

/// A dropped body lies this high, world units.
constexpr float kDropHeight = 0.1f;
/// The arm reaches this far above the victim's feet, world units.
constexpr float kReachHeight = 1.f;
/// A victim let go lands on the mesh within this many world units.
constexpr float kFallOutReach = 2.f;

/// Who all grab weapons hold, ending with the application.
struct Grabbed {
    std::vector<platform::Ref<Character>> beingGrabbed;
};

// Entries whose character no longer exists are swept out on each access, so the callers below meet
// only live references and the list doesn't pile up.
std::vector<platform::Ref<Character>>& BeingGrabbed() {
    auto& list = platform::AppState<Grabbed>().beingGrabbed;
    std::erase_if(list, [](const platform::Ref<Character>& entry) { return !entry; });
    return list;
}

}  // namespace

GrabWeapon::GrabWeapon(Character& character) : Weapon(character), scan(character, RayScan::Targets::Humans) {
    Init();
}

GrabWeapon::~GrabWeapon() {
    // A grab cut short by its weapon's end holds nobody any longer.
    Release();
}

void GrabWeapon::AddToGrabbingList(Character& character) {
    BeingGrabbed().push_back(&character);
}

void GrabWeapon::RemoveFromGrabbingList(const Character& character) {
    std::erase_if(BeingGrabbed(), [&](const platform::Ref<Character>& entry) { return entry.Get() == &character; });
}

bool GrabWeapon::CheckIsBeingGrab(const Character& character) {
    const auto& list = BeingGrabbed();
    return std::any_of(list.begin(), list.end(),
                       [&](const platform::Ref<Character>& entry) { return entry.Get() == &character; });
}

void GrabWeapon::Init() {
    CleanUp();
    data = dynamic_cast<const ZombieRangeData*>(character->DataRole());
    platform::Animator* body = character->AliveAnimator();
    grabSkill = body ? body->Node().Get<GrabSkill>() : nullptr;
    if (GrabSkill* arm = grabSkill.Get()) {
        arm->Init(*character);
        // The arm sits on the body and outlives one `Init`, so the old handlers go first;
        // otherwise a `Renew` would make each event run its step twice. This also drops handlers
        // added by other code.
        arm->OnReach.Clear();
        arm->OnGrabFinish.Clear();
        arm->OnFallOut.Clear();
        arm->OnReach.Add([this] { OnGrabReach(); });
        arm->OnGrabFinish.Add([this] { OnGrabFinish(); });
        arm->OnFallOut.Add([this] { OnFallOut(); });
    }
    if (!data) {
        throw std::invalid_argument(
            fmt::format("{} should have a ZombieRangeData. Wrong data is applied?", ToString(character->GetRole())));
    }
}

void GrabWeapon::Renew() {
    Release();
    Init();
}

void GrabWeapon::CleanUp() {
    weapon_effects::ClearConeMesh(*character);
    weapon_effects::ResetHeldModel(*character);
}

void GrabWeapon::Draw() {
    scan.Clear();
    const platform::GameObject& view = RayScan::View(*character);
    const platform::Vec3 origin = view.Position();
    const platform::Vec3 right = character->Node().Right() * kRayOffset;
    const platform::Vec3 up = platform::kUp * kRayOffset;
    const std::array<platform::Vec3, 5> starts{origin, origin + right, origin - right, origin - up, origin + up};
    // The centre goes first, then right, left, down and up. The first ray to strike a collider
    // ends the search even when `Handle` takes nothing from it, so an obstacle before the centre
    // hides a human whom a side ray would have met.
    for (const platform::Vec3& start : starts) {
        const auto hit = platform::Physics::Raycast(start, view.Forward(), data->Range(), character->FOVBlockLayer());
        if (!hit || !hit->collider) continue;
        scan.Handle(*hit->collider, hit->point);
        return;
    }
}

void GrabWeapon::OnUpdate() {
    if (character->CanNotAttack()) return;
    Draw();
    if (scan.HasTarget()) character->Attack();
}

void GrabWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    // A hit frame still playing out on a dead grabber's body must not take the victim that its death let go.
    if (scan.Characters().empty() || !character->IsAlive()) return;
    Character* first = scan.Characters().front().Get();
    // Since the scan the body may have vanished, died or been taken by another arm. Each case ends
    // the attempt before `victim` changes, so nothing needs undoing.
    if (!first || !first->IsAlive() || CheckIsBeingGrab(*first)) return;
    // Set before the arm starts, since the handlers of its events find the body through this
    // field.
    victim = first;
    if (GrabSkill* arm = grabSkill.Get()) arm->Grab(first->Node().Position() + platform::kUp * kReachHeight);
    AddToGrabbingList(*first);
}

// The victim is frozen here and not at the hit frame; the arm heads for the point taken then and
// doesn't follow a body that walks on.
void GrabWeapon::OnGrabReach() {
    Character* held = victim.Get();
    if (!held) return;
    held->SetCanMove(false);
    if (character->IsPlayer()) held->SetCanKill(false);
    if (GrabSkill* arm = grabSkill.Get(); arm && arm->grabber) held->Node().SetParent(arm->grabber.Get(), true);
}

void GrabWeapon::OnGrabFinish() {
    Character* held = victim.Get();
    // A dead grabber leaves `victim` set here, so that `OnFallOut` can still free the body.
    if (!held || !character->IsAlive()) return;
    character->Kill(*held);
    if (RagdollController* ragdoll = held->GetRagdollController()) ragdoll->SetRagdollActive(true);
    platform::GameObject& body = held->Node();
    body.SetParent(character->Node().Parent(), true);
    const platform::Vec3 at = body.Position();
    // Only the height changes: a body at (4, 1.3, 7) ends at (4, 0.1, 7).
    body.SetPosition({at.x, kDropHeight, at.z});
    body.SetLocalScale(platform::Vec3(1.f));
    body.SetRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    weapon_effects::SplashBlood(body.Position(), weapon_effects::kNoRotation, &body);
    if (platform::Animator* animator = character->AliveAnimator()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Attack));
    }
    RemoveFromGrabbingList(*held);
    victim = nullptr;
}

void GrabWeapon::OnFallOut() {
    Character* held = victim.Get();
    if (!held) return;
    platform::GameObject& body = held->Node();
    body.SetParent(character->Node().Parent(), true);
    platform::NavMeshHit hit;
    // When no mesh lies within reach, the body stays where the arm let it go.
    if (platform::NavMesh::SamplePosition(body.Position(), kFallOutReach, hit)) body.SetPosition(hit.position);
    const platform::Vec3 toGrabber = character->Node().Position() - body.Position();
    // Height is left out so that the body stands upright as it turns: a grabber at (3, 2, 4) and a
    // body at (0, 0, 0) give (3, 0, 4). A grabber straight above gives a zero vector, which has no
    // direction, so the turn is skipped.
    const platform::Vec3 flat{toGrabber.x, 0.f, toGrabber.z};
    if (platform::SqrLength(flat) > 0.f) body.SetRotation(platform::LookRotation(flat));
    body.SetLocalScale(platform::Vec3(1.f));
    held->SetCanMove(true);
    held->SetCanKill(true);
    RemoveFromGrabbingList(*held);
    victim = nullptr;
}

void GrabWeapon::Release() {
    if (Character* held = victim.Get()) RemoveFromGrabbingList(*held);
    victim = nullptr;
}

bool GrabWeapon::CanAttack() {
    return !character->IsAttacking();
}

bool GrabWeapon::HasTargetInRange() {
    return scan.HasTarget();
}

bool GrabWeapon::IsInRange(const platform::Vec3& position, float size) {
    return RayScan::IsInRectangle(RayScan::ConeHolder(*character), character->ScaleRatio(), data ? data->Range() : 0.f,
                                  position, size);
}

AttackType GrabWeapon::ShouldAIAttack() {
    return RayScan::FirstInReach(*this, *character, [](const Character& c) { return c.GetRole() == Role::NextBot; });
}

}  // namespace game
