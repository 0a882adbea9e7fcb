#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Physics.h"
#include "platform/scene/Ref.h"

namespace platform {
class CharacterController;
class Collider;
class Component;
class GameObject;
class Joint;
class Rigidbody;
}  // namespace platform

namespace platform::detail {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

/// Broadphase groups: bodies touch fixed colliders, controllers and each other; the colliders that follow a body touch
/// nothing by themselves and are there for queries and triggers.
enum Group : int {
    kFixedGroup = 1,
    kFollowerGroup = 2,
    kBodyGroup = 4,
    kControllerGroup = 8,  ///< Bodies bounce off a controller, which they never push.
};

struct ColliderProxy {
    Collider* collider = nullptr;
    Rigidbody* attached = nullptr;  ///< The body on the collider's object or above it.
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    Vec3 builtScale{kInfinity};
    btTransform previous;  ///< Where a moving trigger stood at the end of the last fixed step.
    int group = 0;
    bool isQueued = false;
    bool isShapeStale = true;
    bool isInBullet = false;
    bool hasPrevious = false;
    bool hears = false;
};

struct BodyProxy {
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    bool isShapeStale = true;
    bool isPoseStale = true;
    bool isWritingPose = false;
};

struct JointProxy {
    Joint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

/// Marks the collision objects of bodies; those of colliders keep Bullet's default.
inline constexpr int kBodyIndex = 1;

/// The layer of the object that a Bullet object stands for.
int LayerOf(const btCollisionObject& object);

/// The closest thing that a swept capsule meets.
struct SweepHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;  ///< Facing the swept capsule.
    float fraction = 0.f;
};

/// Bullet's world, which leaves the boxes of kinematic bodies alone in its steps: they move only when placed, and
/// placing one brings its box up to date.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

/// The application's collision world. Colliders, bodies and joints join and leave it as they enter and leave the
/// scene; moves are noted and carried over to it only when a query or a step needs them.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its pose, shape or kind changed.
    void Touch(Collider& collider, bool shapeChanged);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void TouchPose(Rigidbody& body);
    /// Its mass, kinematic switch or collision detection changed.
    void Rebuild(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Add(CharacterController& controller);
    void Remove(CharacterController& controller);

    /// Brings Bullet up to date with every move made since the last time.
    void Refresh();

    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                  TriggerHits triggers);
    size_t RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<RayHit> hits,
                      LayerMask mask, TriggerHits triggers);
    void RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
                    std::span<std::optional<RayHit>> hits, LayerMask mask, TriggerHits triggers);
    size_t OverlapSphere(const Vec3& center, float radius, std::span<Collider*> found, LayerMask mask);
    /// Sweeps the controller's capsule between two centres against what blocks it.
    std::optional<SweepHit> SweepController(const CharacterController& controller, const Vec3& from, const Vec3& to);

    bool LayersCollide(int a, int b) const { return (layerMatrix.at(size_t(a)) >> b & 1u) != 0; }
    void SetLayersCollide(int a, int b, bool collide);

    const Vec3& Gravity() const { return gravity; }
    void SetGravity(const Vec3& newGravity);

    /// True for a collider that queries and triggers may see.
    static bool IsQueryable(const ColliderProxy& proxy);
    /// A trigger contact was seen in this step.
    void NoteTouch(Collider& one, Collider& other);

private:
    struct Contact {
        Collider* a;  ///< The older of the two.
        Collider* b;
        bool operator==(const Contact& other) const { return a == other.a && b == other.b; }
    };

    void Step();
    void RefreshCollider(ColliderProxy& proxy);
    void RefreshBodyShape(BodyProxy& proxy);
    /// The body on `node`, if any, takes its colliders' shapes again at the next refresh.
    void QueueBodyShape(GameObject& node);
    void PlaceBody(BodyProxy& proxy);
    void WritePoses();
    void BuildJoints();
    void DropJointsOf(const Rigidbody& body);
    void UpdateTriggers();
    void EndContactsOf(const Collider& collider);
    void Dispatch(int kind, Collider& one, Collider& other);
    void QueueCollider(ColliderProxy& proxy);
    void TouchTree(Rigidbody& body);
    int BodyMask(const Rigidbody& body) const;

    /// Lets bodies meet only where the layer matrix allows.
    class LayerFilter : public btOverlapFilterCallback {
    public:
        explicit LayerFilter(const PhysicsWorld& world) : world(world) {}
        bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override;

    private:
        const PhysicsWorld& world;
    };

    std::array<LayerMask, 32> layerMatrix;  ///< Row a holds a bit for each layer that layer a meets.
    LayerFilter layerFilter{*this};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape placeholderShape{0.05f};

    // Kept in the order of joining, so that steps and trigger calls repeat exactly from run to run.
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::vector<CharacterController*> controllers;
    std::vector<ColliderProxy*> queue;
    std::vector<BodyProxy*> bodyQueue;

    std::vector<Contact> contacts;  ///< Sorted by the pair's serials.
    std::vector<Contact> touching;
    std::vector<ColliderProxy*> scratch;
    std::vector<RayHit> rayScratch;
    struct Event {
        int kind;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    std::vector<Event> events;
    struct PoseWrite {
        int depth;
        size_t order;
        BodyProxy* proxy;
    };
    std::vector<PoseWrite> writeOrder;

    Vec3 gravity{0.f, -9.81f, 0.f};
    bool isStepping = false;
    bool hasUnbuiltJoints = false;  ///< Some joint has no constraint yet.
};

}  // namespace platform::detail
