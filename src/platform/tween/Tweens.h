#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {

class GameObject;

/// How a rotation tween gets to its Euler angles.
enum class RotateMode : uint8_t {
    Shortest = 0,    ///< The shortest way to the rotation that the angles give.
    WholeTurns = 1,  ///< Through every degree between the angles now and the angles given, whole turns included.
};

/// Types that a value tween can run: whole numbers round to the nearest.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4>;

namespace detail {
template <Tweenable T>
Tween MakeValueTween(const Object& owner, std::function<T()> get, std::function<void(T)> set, const T& to,
                     float seconds);
}

/// Tweens of objects and values. Those of a pose belong to the object that they move; the others belong to an owner,
/// and all end silently with what they belong to. Times are in seconds, distances in world units and angles in degrees.
namespace tween {

/// Moves the world position to `to`.
Tween Move(GameObject& object, const Vec3& to, float seconds);
Tween LocalMove(GameObject& object, const Vec3& to, float seconds);
/// Moves the world height alone.
Tween MoveY(GameObject& object, float y, float seconds);
/// Moves the world position at a steady `unitsPerSecond`, however far it turns out to be when it begins.
Tween MoveAtSpeed(GameObject& object, const Vec3& to, float unitsPerSecond);
/// Moves the world position to `to` in `jumps` hops that rise `height` above the straight line.
Tween Jump(GameObject& object, const Vec3& to, float height, int jumps, float seconds);
/// Moves the world position from where it begins through `points` along straight lines, at an even pace.
Tween Path(GameObject& object, std::vector<Vec3> points, float seconds);

/// Turns the world rotation to the Euler angles `degrees`.
Tween Rotate(GameObject& object, const Vec3& degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Turns the world rotation the shortest way to `to`.
Tween Rotate(GameObject& object, const Quat& to, float seconds);
Tween LocalRotate(GameObject& object, const Vec3& degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Turns the world rotation the shortest way until the forward axis points at `point`, as seen when it begins.
Tween LookAt(GameObject& object, const Vec3& point, float seconds);

/// Scales the local scale to `to`.
Tween Scale(GameObject& object, const Vec3& to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);

/// Shakes the local scale by up to `punch` and comes back to where it began: `vibrato` swings to and fro that die
/// away. `elasticity` from 0 to 1 is how far the backswings reach past the start, against the punch.
Tween PunchScale(GameObject& object, const Vec3& punch, float seconds, int vibrato = 10, float elasticity = 1.f);

/// Runs a value from what `get` answers when the tween begins to `to`, handing each step to `set`: a fade, a fill, a
/// field of view, a volume, a count.
template <class T, class Get, class Set>
requires Tweenable<T> && std::invocable<Set, T> && std::convertible_to<std::invoke_result_t<Get>, T> Tween
To(const Object& owner, Get get, Set set, const T& to, float seconds) {
    return detail::MakeValueTween<T>(owner, std::move(get), std::move(set), to, seconds);
}

/// Calls `call` after `seconds`; kill it to cancel the call.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> call);

/// An empty timeline to fill with `Append`, `Join` and the like. It starts with the frame's tween stage.
platform::Sequence Sequence(const Object& owner);

/// Kills the tweens and sequences of `target` in the order made; with `complete` each completes first. Parts of a
/// sequence go with their sequence. Answers how many were killed.
int Kill(const Object& target, bool complete = false);

/// Tweens and sequences alive, kept ones included; a sequence with its parts counts once.
size_t LiveCount();

}  // namespace tween

}  // namespace platform
