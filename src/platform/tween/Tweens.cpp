/*
 * Builds tweens and starts them: a call packs the end, and the means to read and show a value,
 * into a body, hands the body to the shared tween system and returns a weak handle to it. Nothing
 * moves during the call itself. The system's later steps reach Begin once, after the delay, to
 * take the start values, and then Render with an eased progress. Each render works from the stored
 * start and end rather than from the last pose, so uneven frames add up no error.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/tween/detail/SequenceBody.h"
#include "platform/tween/detail/TweenSystem.h"

namespace platform {
namespace detail {
namespace {

template <class T>
T Mix(const T& from, const T& to, float progress) {
    // Unclamped, so a progress below 0 or above 1 runs past the ends instead of stopping at them.
    return LerpUnclamped(from, to, progress);
}

template <>
int Mix(const int& from, const int& to, float progress) {
    // Rounds to the nearest rather than cutting off: from 0 to 10 at 0.26 gives 2.6, shown as 3.
    return int(std::lround(float(from) + float(to - from) * progress));
}

template <>
Quat Mix(const Quat& from, const Quat& to, float progress) {
    // q and -q are the same rotation; the one nearer `from` is the short way round.
    return SlerpUnclamped(from, dot(from, to) < 0.f ? -to : to, progress);
}

/// A value run from a start to an end through a getter and a setter.
template <class T>
struct ValueBody final : TweenBody {
    std::function<T()> get;
    std::function<void(T)> set;
    std::function<T()> makeEnd;  ///< When set, gives the end as the tween begins.
    T start{};
    T end{};
    // Set by ChangeValues, so that a Begin that comes later keeps the given start instead of
    // asking `get`.
    bool hasFixedStart = false;
    float speed = 0.f;  ///< Units a second, for a tween whose duration follows from its distance.

    void Begin() override {
        // Both ends must be known before the distance below is measured. If a getter throws, its
        // end keeps the value it had.
        if (!hasFixedStart) Guarded([&] { start = get(); });
        if (makeEnd) Guarded([&] { end = makeEnd(); });
        if constexpr (std::is_same_v<T, Vec3>) {
            // A distance of 10 at speed 4 takes 2.5 seconds. A speed of 0 or less gives no
            // duration, and the tween then shows its end in its first step.
            if (isSpeedBased) duration = speed > 0.f ? Distance(start, end) / speed : 0.f;
        }
    }

    void Render(float progress) override {
        Guarded([&] { set(Mix(start, end, progress)); });
    }

    bool ChangeValues(const std::type_info& type, const void* newStart, const void* newEnd) override {
        // The pointers carry no type, so this test is what makes the casts below valid. Another
        // type changes nothing and answers false.
        if (type != typeid(T)) return false;
        if (newStart) {
            start = *static_cast<const T*>(newStart);
            hasFixedStart = true;
        }
        if (newEnd) end = *static_cast<const T*>(newEnd);
        return true;
    }
};

// Slides along the straight line and lays one parabola for each hop on top of the height.
struct JumpBody final : TweenBody {
    GameObject* node = nullptr;
    Vec3 start;
    Vec3 end;
    float height = 0.f;
    int jumps = 1;

    void Begin() override { start = node->Position(); }

    void Render(float progress) override {
        Vec3 position = LerpUnclamped(start, end, progress);
        // With 2 jumps, progress 0.25 gives hops 0.5 and phase 0.5, the top of the first hop,
        // where 4 * 0.5 * 0.5 adds the full height. At progress 1 the phase is 0 again, so the
        // object lands exactly on the end.
        const float hops = progress * float(jumps);
        const float phase = hops - std::floor(hops);
        position.y += height * 4.f * phase * (1.f - phase);  // a parabola through both feet of each hop
        node->SetPosition(position);
    }
};

// Keeps an even pace by turning progress into a length along the way, whatever the spacing of the
// points.
struct PathBody final : TweenBody {
    GameObject* node = nullptr;
    std::vector<Vec3> points;
    std::vector<Vec3> corners;  ///< The start, then the points.
    std::vector<float> reach;   ///< Length of the way from the start to each corner.

    void Begin() override {
        corners.assign(1, node->Position());
        corners.insert(corners.end(), points.begin(), points.end());
        reach.assign(1, 0.f);
        for (size_t i = 1; i < corners.size(); ++i)
            reach.push_back(reach.back() + Distance(corners[i - 1], corners[i]));
    }

    void Render(float progress) override {
        const float total = reach.back();
        // Covers an empty list of points and points that all lie on the start. With a single
        // corner, `last` would be 0 and the clamp below would have its bounds the wrong way round.
        if (total <= 0.f) {
            node->SetPosition(corners.back());
            return;
        }
        const float along = progress * total;
        const size_t last = corners.size() - 1;
        // Finds the first corner beyond `along`. With legs of 3 and 1, reach is 0, 3, 4: progress
        // 0.5 gives 2, so leg 1 and share 2/3. At the end nothing lies beyond, and the clamp keeps
        // the last leg; below 0 it keeps the first.
        const size_t leg =
            std::clamp(size_t(std::upper_bound(reach.begin(), reach.end(), along) - reach.begin()), size_t(1), last);
        const float length = reach[leg] - reach[leg - 1];
        // A leg of no length, as when the last point is given twice, shows its far corner instead
        // of dividing by zero.
        const float share = length > 0.f ? (along - reach[leg - 1]) / length : 1.f;
        node->SetPosition(LerpUnclamped(corners[leg - 1], corners[leg], share));
    }
};

struct PunchBody final : TweenBody {
    GameObject* node = nullptr;
    Vec3 punch;
    int vibrato = 1;
    float elasticity = 1.f;
    Vec3 startScale;

    void Begin() override { startScale = node->LocalScale(); }

    void Render(float progress) override {
        // Half-waves that shrink to nothing at the end; those against the punch are cut by the elasticity.
        const float swing = std::sin(kPi * float(vibrato) * progress);
        // With vibrato 2 and elasticity 0.5, progress 0.25 adds 0.75 of the punch and progress
        // 0.75 takes away 0.125 of it. At progress 1 the factor is 0, which brings back the start
        // scale.
        node->SetLocalScale(startScale + punch * ((1.f - progress) * (swing < 0.f ? swing * elasticity : swing)));
    }
};

struct CallBody final : TweenBody {
    std::function<void()> call;

    // Linear, since an ease that reaches 1 early would make the call before its time.
    CallBody() { ease = Ease::Linear; }

    void Render(float progress) override {
        if (progress >= 1.f) RunCallback(call);
    }
};

// The system takes its own shared pointer before `body` is moved into the handle, which holds it
// only weakly; the system's copy keeps the tween running. Negative seconds count as 0.
template <class Body>
Tween Launch(const Object& target, std::shared_ptr<Body> body, float seconds) {
    body->target = Ref<const Object>(target);
    body->duration = std::max(seconds, 0.f);
    Tweens().Add(body);
    return Tween(std::move(body));
}

// Only the end is stored here. The start is read in Begin, so a delayed tween sets out from
// wherever its value is by then.
template <class T>
Tween Track(const Object& target, std::function<T()> get, std::function<void(T)> set, const T& to, float seconds) {
    auto body = std::make_shared<ValueBody<T>>();
    body->get = std::move(get);
    body->set = std::move(set);
    body->end = to;
    return Launch(target, std::move(body), seconds);
}

// The pointer to the object is plain, so the same object must go to Launch as the target: the
// system and sequences check the target before they step a body.
template <class Body>
std::shared_ptr<Body> On(GameObject& object) {
    auto body = std::make_shared<Body>();
    body->node = &object;
    return body;
}

}  // namespace

template <Tweenable T>
Tween MakeValueTween(const Object& owner, std::function<T()> get, std::function<void(T)> set, const T& to,
                     float seconds) {
    return Track<T>(owner, std::move(get), std::move(set), to, seconds);
}

// The template is defined only in this source file, so every type that Tweenable admits needs its
// line here, or `To` with that type fails to link.
template Tween MakeValueTween<float>(const Object&, std::function<float()>, std::function<void(float)>, const float&,
                                     float);
template Tween MakeValueTween<int>(const Object&, std::function<int()>, std::function<void(int)>, const int&, float);
template Tween MakeValueTween<Vec2>(const Object&, std::function<Vec2()>, std::function<void(Vec2)>, const Vec2&,
                                    float);
template Tween MakeValueTween<Vec3>(const Object&, std::function<Vec3()>, std::function<void(Vec3)>, const Vec3&,
                                    float);
template Tween MakeValueTween<Vec4>(const Object&, std::function<Vec4()>, std::function<void(Vec4)>, const Vec4&,
                                    float);

}  // namespace detail

namespace tween {

using detail::Track;

Tween Move(GameObject& object, const Vec3& to, float seconds) {
    GameObject* node = &object;
    return Track<Vec3>(
        object, [node] { return node->Position(); }, [node](Vec3 at) { node->SetPosition(at); }, to, seconds);
}

Tween LocalMove(GameObject& object, const Vec3& to, float seconds) {
    GameObject* node = &object;
    return Track<Vec3>(
        object, [node] { return node->LocalPosition(); }, [node](Vec3 at) { node->SetLocalPosition(at); }, to, seconds);
}

Tween MoveY(GameObject& object, float y, float seconds) {
    GameObject* node = &object;
    // The setter reads the position afresh in each step and replaces only y, so something else may
    // move x and z meanwhile.
    return Track<float>(
        object, [node] { return node->Position().y; },
        [node](float at) { node->SetPosition(WithY(node->Position(), at)); }, y, seconds);
}

Tween MoveAtSpeed(GameObject& object, const Vec3& to, float unitsPerSecond) {
    GameObject* node = &object;
    auto body = std::make_shared<detail::ValueBody<Vec3>>();
    body->get = [node] { return node->Position(); };
    body->set = [node](Vec3 at) { node->SetPosition(at); };
    body->end = to;
    body->isSpeedBased = true;
    body->speed = unitsPerSecond;
    // The 0 only holds the place: Begin sets the duration from the distance and speed.
    return detail::Launch(object, std::move(body), 0.f);
}

Tween Jump(GameObject& object, const Vec3& to, float height, int jumps, float seconds) {
    auto body = detail::On<detail::JumpBody>(object);
    body->end = to;
    body->height = height;
    // With 0 jumps the object would slide along without rising.
    body->jumps = std::max(jumps, 1);
    return detail::Launch(object, std::move(body), seconds);
}

Tween Path(GameObject& object, std::vector<Vec3> points, float seconds) {
    auto body = detail::On<detail::PathBody>(object);
    body->points = std::move(points);
    return detail::Launch(object, std::move(body), seconds);
}

// Whole turns run on the three angles, not on a quaternion: from 0 to 720 degrees turns twice,
// while as quaternions both ends are the same rotation and nothing would move.
Tween Rotate(GameObject& object, const Vec3& degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::Shortest) return Rotate(object, Euler(degrees), seconds);
    GameObject* node = &object;
    return Track<Vec3>(
        object, [node] { return node->EulerAngles(); }, [node](Vec3 at) { node->SetRotation(Euler(at)); }, degrees,
        seconds);
}

Tween Rotate(GameObject& object, const Quat& to, float seconds) {
    GameObject* node = &object;
    return Track<Quat>(
        object, [node] { return node->Rotation(); }, [node](Quat at) { node->SetRotation(at); }, to, seconds);
}

Tween LocalRotate(GameObject& object, const Vec3& degrees, float seconds, RotateMode mode) {
    GameObject* node = &object;
    if (mode == RotateMode::Shortest) {
        return Track<Quat>(
            object, [node] { return node->LocalRotation(); }, [node](Quat at) { node->SetLocalRotation(at); },
            Euler(degrees), seconds);
    }
    return Track<Vec3>(
        object, [node] { return node->LocalEulerAngles(); }, [node](Vec3 at) { node->SetLocalRotation(Euler(at)); },
        degrees, seconds);
}

Tween LookAt(GameObject& object, const Vec3& point, float seconds) {
    GameObject* node = &object;
    auto body = std::make_shared<detail::ValueBody<Quat>>();
    body->get = [node] { return node->Rotation(); };
    body->set = [node](Quat at) { node->SetRotation(at); };
    // Worked out once, from the position at the beginning, so the aim does not follow an object
    // that moves during the turn.
    body->makeEnd = [node, point] { return LookRotation(point - node->Position()); };
    return detail::Launch(object, std::move(body), seconds);
}

Tween Scale(GameObject& object, const Vec3& to, float seconds) {
    GameObject* node = &object;
    return Track<Vec3>(
        object, [node] { return node->LocalScale(); }, [node](Vec3 at) { node->SetLocalScale(at); }, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween PunchScale(GameObject& object, const Vec3& punch, float seconds, int vibrato, float elasticity) {
    auto body = detail::On<detail::PunchBody>(object);
    body->punch = punch;
    // At least one half-wave, since 0 would hold the sine at 0 and show no punch.
    body->vibrato = std::max(vibrato, 1);
    body->elasticity = Clamp01(elasticity);
    return detail::Launch(object, std::move(body), seconds);
}

// Even with 0 seconds the call waits for the tween stage and does not run from here. If the owner
// is destroyed first, it is dropped.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> call) {
    auto body = std::make_shared<detail::CallBody>();
    body->call = std::move(call);
    return detail::Launch(owner, std::move(body), seconds);
}

// The duration starts at 0 and grows as parts are added; a sequence still empty at its first step
// completes there. The class name is qualified because this function hides it.
platform::Sequence Sequence(const Object& owner) {
    auto body = std::make_shared<detail::SequenceBody>();
    body->target = Ref<const Object>(owner);
    detail::Tweens().Add(body);
    return platform::Sequence(std::shared_ptr<detail::TweenBody>(std::move(body)));
}

int Kill(const Object& target, bool complete) {
    return detail::Tweens().Kill(target, complete);
}

size_t LiveCount() {
    return detail::Tweens().LiveCount();
}

}  // namespace tween
}  // namespace platform
