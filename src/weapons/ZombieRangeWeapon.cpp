/*
 * Launches one projectile per attack frame, straight along the holder's view, once the base class
 * has played the model's effect.
 */
#include "weapons/ZombieRangeWeapon.h"

#include "characters/Character.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

void ZombieRangeWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    Shoot();
}

void ZombieRangeWeapon::Shoot() {
    const platform::GameObject& view = RayScan::View(*character);
    // The end point is fixed at launch, so later turns do not bend the shot. A range of 35 takes
    // 35 / 70 = 0.5 seconds to fly.
    const platform::Vec3 target = view.Position() + view.Forward() * data->Range();
    BulletCollisionHandler& projectile = Launch(target);
    // A shot that touches nothing stays where its flight ends.
    platform::tween::MoveAtSpeed(projectile.Node(), target, kShotSpeed).SetEase(platform::Ease::Linear);
}

}  // namespace game
