/*
 * Turns ray hits into lists of targets and answers the reach questions of ray weapons. A weapon
 * calls `Clear`, casts from `View` and passes a hit to `Handle`, which tells bodies from props and
 * asks `Takes` about the bodies; the lists then stand until the next `Clear`. The reach test is
 * separate: `FirstInReach` puts the level's cast through the weapon's own `IsInRange` and needs no
 * scan.
 */
#include "weapons/RayScan.h"

#include <algorithm>

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/util/Intersection.h"
#include "pickups/collect/CollectibleType.h"
#include "pickups/collect/Collector.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "weapons/LevelCast.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// The second layer that marks a body, besides the holder's own.
constexpr int kHumanHolderBodyLayer = layers::kIgnoreRays;
constexpr int kKillerHolderBodyLayer = layers::kAllyBody;

}  // namespace

void RayScan::Clear() {
    characters.clear();
    breakableObjects.clear();
    checkedObjects.clear();
}

bool RayScan::IsTargeted(const Character& character) const {
    return std::any_of(targeted.begin(), targeted.end(),
                       [&](const platform::Ref<Character>& entry) { return entry.Get() == &character; });
}

void RayScan::Handle(platform::Collider& collider, const platform::Vec3& point) {
    platform::GameObject& object = collider.Node();
    // Several rays may meet one object; only the first is handled, so a prop keeps the point of
    // its first hit.
    if (!checkedObjects.insert(&object).second) return;
    platform::GameObject& top = object.Root();
    const bool humanSide =
        targets == Targets::OtherSide ? EnumUti::IsHuman(holder->GetRole()) : holder->GetRole() != Role::NextBot;
    const int bodyLayer = humanSide ? kHumanHolderBodyLayer : kKillerHolderBodyLayer;
    // The layer and the character are read from the topmost object, so a hit on a child collider
    // counts for the whole body. The breakable tag is read from the struck object itself.
    if (top.Layer() == holder->Node().Layer() || top.Layer() == bodyLayer) {
        Character* candidate = top.Get<Character>();
        if (candidate && Takes(*candidate)) characters.push_back(candidate);
    } else if (object.tag == tags::kBreakable) {
        breakableObjects.emplace_back(&object, point);
    }
}

bool RayScan::Takes(const Character& candidate) const {
    if (IsTargeted(candidate) || !candidate.IsAlive() || !candidate.CanDie()) return false;
    bool wanted = false;
    switch (targets) {
        case Targets::OtherSide: wanted = !EnumUti::IsAlly(candidate.GetRole(), holder->GetRole()); break;
        case Targets::Humans: wanted = EnumUti::IsHuman(candidate.GetRole()); break;
        case Targets::NextBotSides:
            // True when exactly one of the two is a `NextBot`.
            wanted = (candidate.GetRole() == Role::NextBot) != (holder->GetRole() == Role::NextBot);
            break;
    }
    if (!wanted) return false;
    // Invisibility hides a body only until the holder attacks: it can't set off an attack, but one
    // already under way can take it.
    return holder->IsAttacking() || candidate.GetCollector().GetResource(CollectibleType::Invisible) <= 0.f;
}

const platform::GameObject& RayScan::View(const Character& holder) {
    if (holder.IsPlayer()) {
        const GameManager* root = GameManager::Instance();
        const CameraController* rig = root ? root->MainCamera() : nullptr;
        if (const platform::Camera* camera = rig ? rig->MainCamera() : nullptr) return camera->Node();
    }
    if (const PerspectiveCamera* view = holder.GetPerspectiveCamera()) return view->Node();
    return ConeHolder(holder);
}

const platform::GameObject& RayScan::ConeHolder(const Character& holder) {
    return holder.fovMeshFilter ? *holder.fovMeshFilter : holder.Node();
}

AttackType RayScan::FirstInReach(Weapon& weapon, const Character& holder,
                                 const std::function<bool(const Character&)>& counts) {
    if (holder.IsAttacking()) return AttackType::SHOULD_NOT_ATTACK;
    for (Character* c : LevelCast()) {
        if (c == &holder || !counts(*c) || !c->CanDie() || !c->IsAlive()) continue;
        const platform::CharacterController* controller = c->GetCharacterController();
        // The body counts as a ball around its position, or as a point when it has no controller.
        if (weapon.IsInRange(c->Node().Position(), controller ? controller->Radius() : 0.f)) {
            return AttackType::ATTACK_CHARACTER;
        }
    }
    return AttackType::SHOULD_NOT_ATTACK;
}

bool RayScan::IsInRectangle(const platform::GameObject& origin, float width, float length, const platform::Vec3& point,
                            float size) {
    const float halfWidth = width / 2.f;
    // This holds in every direction, so a body just behind the holder counts too. With width 2 and
    // size 0.5, a centre nearer than 1.5 passes.
    if (glm::distance(origin.Position(), point) - size < halfWidth) return true;
    // Undoing the holder's rotation puts ahead along z and sideways along x. With width 2, length
    // 10 and size 0.5, a local offset of (1.3, 0, 8) passes: the circle reaches in to x = 0.8, and
    // the strip ends at x = 1.
    const platform::Vec3 local = glm::inverse(origin.Rotation()) * (point - origin.Position());
    // The strip on the holder's ground plane, as (left, top, right, bottom); the ball as a circle there.
    return Intersection::IsRectangleIntersectWithCircle({-halfWidth, length, halfWidth, 0.f}, {local.x, local.z, size});
}

}  // namespace game
