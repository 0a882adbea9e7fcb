/*
 * Looks into one cone in two ways, from the same apex, angle and distance. DrawFieldOfView casts
 * the rays and lets Handle sort what they hit into props and bodies, and those lists stay until
 * the next draw. IsInRange uses only distance and angles and leaves the lists alone. SetParameter
 * has to come first: without data there are no rays and the view distance is 0.
 */
#include "weapons/FieldOfView.h"

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/level/EnumUti.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/CollectibleType.h"
#include "pickups/collect/Collector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/ConeFOVData.h"

namespace game {

namespace {

// The fan's middle ray, degrees from the holder's right axis in its ground plane.
constexpr float kAhead = 90.f;

}  // namespace

FieldOfView::FieldOfView(Character& character, platform::GameObject* holder) : character(&character), holder(holder) {}

void FieldOfView::DeleteFieldOfView() {
    weapon_effects::ClearConeMesh(*character);
}

const platform::GameObject& FieldOfView::Holder() const {
    return holder ? *holder : character->Node();
}

int FieldOfView::RayCount() const {
    return parameter ? parameter->RayCount() : 0;
}

float FieldOfView::FovAngle() const {
    return parameter ? parameter->Fov() : 0.f;
}

float FieldOfView::ViewDistance() const {
    if (!parameter) return 0.f;
    const float distance = parameter->ViewDistance();
    // Only the scale beyond 1 stretches the reach, weighted by the data. A distance of 4, a body
    // scale of 1.5 and a range scale of 0.5 give 4 + 4 * 0.5 * 0.5 = 5, and 7 for the player.
    return distance + distance * (character->ScaleRatio() - 1.f) * parameter->AttackRangeScale() +
           (character->IsPlayer() ? kPlayerExtraDistance : 0.f);
}

void FieldOfView::DrawFieldOfView() {
    checkedObjects.clear();
    breakables.clear();
    characters.clear();
    const int rays = RayCount();
    const float fov = FovAngle();
    // A single ray runs along the left edge.
    const float step = rays > 1 ? fov / float(rays - 1) : 0.f;
    const platform::GameObject& apex = Holder();
    const platform::Quat rotation = apex.Rotation();
    const float distance = ViewDistance();
    rayDirections.clear();
    for (int i = 0; i < rays; ++i) {
        // Rays run from the left edge to the right one. With 90 degrees and 3 rays the step is 45,
        // giving 135, 90 and 45.
        rayDirections.push_back(rotation * VectorUlti::GetVectorFromAngle(kAhead + fov / 2.f - float(i) * step));
    }
    rayHits.resize(rayDirections.size());
    platform::Physics::RaycastFan(apex.Position(), rayDirections, distance, rayHits, character->FOVBlockLayer());
    for (const auto& hit : rayHits) {
        if (hit && hit->collider) Handle(hit->collider->Node());
    }
}

void FieldOfView::Handle(platform::GameObject& object) {
    // A wide object met by several rays is handled once per scan.
    if (!checkedObjects.insert(&object).second) return;
    platform::GameObject& top = object.Root();
    // The root's tag tells a body, while the breakable tag is read from the object that was hit.
    if (top.tag != tags::kPlayer) {
        if (object.tag == tags::kBreakable) breakables.push_back(&object);
        return;
    }
    Character* candidate = top.Get<Character>();
    if (!candidate || !candidate->IsAlive() || !candidate->CanDie()) return;
    if (EnumUti::IsAlly(candidate->GetRole(), character->GetRole())) return;
    // An invisible body cannot start an attack, but it is listed once the owner is already
    // attacking.
    if (!character->IsAttacking() && candidate->GetCollector().GetResource(CollectibleType::Invisible) > 0.f) return;
    characters.push_back(candidate);
}

bool FieldOfView::IsInRange(const platform::Vec3& point, float size) const {
    const platform::GameObject& apex = Holder();
    const platform::Vec3 origin = apex.Position();
    // The apex is moved to the point's height, so the distance is horizontal and measured to the
    // ball's near side: 6 away with size 1 gives 5.
    const float d = glm::distance(point, platform::Vec3(origin.x, point.y, origin.z)) - size;
    if (d > ViewDistance()) return false;
    // A body touching the owner's is always reached.
    if (d <= character->Size()) return true;
    const platform::Quat inverse = glm::inverse(apex.Rotation());
    const platform::Vec3 right = apex.Right();
    const float leftAngle = VectorUlti::GetAngleFromVector(inverse * (point - size * right - origin));
    const float rightAngle = VectorUlti::GetAngleFromVector(inverse * (point + size * right - origin));
    const float halfFov = FovAngle() / 2.f;
    // An overlap test on the body's two sides. With 90 degrees the limits are 45 and 135, so a
    // body spanning 50 to 30 is reached although its centre at about 40 lies outside.
    return leftAngle >= kAhead - halfFov && rightAngle <= kAhead + halfFov;
}

}  // namespace game
