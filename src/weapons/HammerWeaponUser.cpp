#include "weapons/HammerWeaponUser.h"

#include "core/shared/Logger.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// The landed effect's turn, degrees about the vertical.
constexpr float kLandedYaw = 1.f;

}  // namespace

void HammerWeaponUser::OnAttackFrame() {
    platform::GameObject* point = fxPoint.Get();
    if (!fx || !point) return;
    const auto ground = platform::Physics::Raycast(point->Position(), -platform::kUp, kGroundReach);
    // With no ground below, the effect shows where the hammer is.
    if (!ground) {
        Logger::Log("oh no");
        return SpawnFX(point->Position(), point->Rotation());
    }
    SpawnFX(ground->point + kLift * platform::kUp, platform::Euler(0.f, kLandedYaw, 0.f));
}

}  // namespace game
