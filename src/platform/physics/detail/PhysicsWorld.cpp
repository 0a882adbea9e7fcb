/*
 * Runs the simulation, the queries and the trigger calls on one Bullet world. Adding or changing a
 * collider or body queues its proxy, and Refresh works off colliders, then bodies, then joints,
 * before a step, ray or overlap query looks at the world. Step simulates, writes the poses of
 * awake bodies back to their objects, refreshes what that moved and compares the trigger contacts
 * with the last step's to tell listeners. A solid on a body's own object serves twice: as its own
 * Bullet object for queries and triggers, and as a part of the body's compound shape for bouncing.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace platform::detail {

namespace {

/// Rays longer than this are cut short: Bullet loses precision far out, and no map comes near it.
constexpr float kMaxRayLength = 10000.f;
/// A box's rounded edge, in units; thinner boxes get a thinner one so that their faces stay where they are.
constexpr float kBoxMargin = 0.04f;
/// Squared units: a trigger that moved less than this in a step is not swept.
constexpr float kMinSweep = 1e-8f;
/// Candidates that a query holds before its scratch space has to grow.
constexpr size_t kScratchSize = 256;
/// Squared units: how close to a shape a point counts as inside it.
constexpr float kInsideTolerance = 1e-8f;

enum TriggerEvent : int { kEnter = 0, kStay = 1, kExit = 2 };

// Holds only for objects made for a collider: a rigid body's user pointer leads to a BodyProxy,
// and the cast cannot tell the two apart, so the group or kBodyIndex has to be tested first.
ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<ColliderProxy*>(object->getUserPointer());
}

bool IsColliderGroup(const btBroadphaseProxy* handle) {
    return (handle->m_collisionFilterGroup & (kFixedGroup | kFollowerGroup | kControllerGroup)) != 0;
}

// The tolerance is on the square, so a point up to 0.0001 units off the surface counts as inside
// too.
bool IsInside(const Collider& collider, const Vec3& point) {
    return SqrDistance(collider.ClosestPoint(point), point) <= kInsideTolerance;
}

// What is neither a box nor a sphere is taken for a capsule without a check. A new kind of
// collider needs its own branch here and in MakeShape.
Vec3 WorldCenterOf(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->WorldCenter();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->WorldCenter();
    return static_cast<const CapsuleCollider&>(collider).WorldCenter();
}

std::unique_ptr<btConvexShape> MakeShape(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // A mirrored object has a negative scale, and half extents must not be negative: a size of
        // 2 at a scale of -3 gives 3.
        const Vec3 half = glm::abs(box->Size() * box->Node().WorldScale()) / 2.f;
        auto shape = std::make_unique<btBoxShape>(ToBullet(half));
        // A box 0.1 units thick has a half extent of 0.05 there, so its margin is 0.025 rather
        // than 0.04.
        shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) / 2.f));
        return shape;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_unique<btSphereShape>(sphere->WorldRadius());
    }
    auto& capsule = static_cast<const CapsuleCollider&>(collider);
    const float radius = capsule.WorldRadius();
    // Bullet counts the height between the centers of the two round ends: 2 units tall with a
    // radius of 0.5 gives 1. A capsule shorter than twice its radius becomes a ball.
    return std::make_unique<btCapsuleShape>(radius, std::max(capsule.WorldHeight() - 2.f * radius, 0.f));
}

btTransform PoseOf(const GameObject& node) {
    return btTransform(ToBullet(node.Rotation()), ToBullet(node.Position()));
}

/// The turn that takes the x axis, which Bullet twists about, onto `axis`.
Quat FromXAxis(const Vec3& axis) {
    const Vec3 to = Normalize(axis);
    const float cosine = dot(kRight, to);
    // Opposite to x, the cosine term and the cross product both fall to zero and leave nothing to
    // normalize, so a half turn is given outright.
    if (cosine < -0.9999f) return AngleAxis(180.f, kUp);
    const Vec3 turn = cross(kRight, to);
    // Adding 1 to the cosine gives the half angle without trigonometry: for (0, 1, 0) the cosine
    // is 0 and the cross product (0, 0, 1), which normalizes to a quarter turn about z.
    return glm::normalize(Quat(1.f + cosine, turn.x, turn.y, turn.z));
}

int Depth(const GameObject& node) {
    int depth = 0;
    for (const GameObject* up = node.Parent(); up; up = up->Parent()) ++depth;
    return depth;
}

/// Sees the colliders that a query may report.
struct QueryFilter {
    Vec3 origin;
    LayerMask mask;
    TriggerHits triggers;

    // The group is tested first because ProxyOf holds only for colliders. A collider round the
    // origin is turned down here, before its shape is tested, so it cannot hide what lies behind
    // it.
    bool Accepts(const btBroadphaseProxy* handle) const {
        if (!IsColliderGroup(handle)) return false;
        const ColliderProxy& proxy = ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject));
        const Collider& collider = *proxy.collider;
        if ((mask & (LayerMask{1} << collider.Node().Layer())) == 0) return false;
        if (collider.IsTrigger() && triggers == TriggerHits::Ignore) return false;
        return PhysicsWorld::IsQueryable(proxy) && !IsInside(collider, origin);
    }
};

// Keeps the nearest hit: each result shortens `m_closestHitFraction`, so Bullet reports nothing
// farther after it. `m_collisionObject` stays null when nothing is hit.
class ClosestRay : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRay(const QueryFilter& filter) : filter(filter) {}

    bool needsCollision(btBroadphaseProxy* handle) const override { return filter.Accepts(handle); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    QueryFilter filter;
    btVector3 normal;
};

// Gathers the hits unsorted. `distance` holds a fraction of the ray and `point` is not filled in
// until RaycastAll works both out.
class AllRays : public btCollisionWorld::RayResultCallback {
public:
    AllRays(const QueryFilter& filter, std::vector<RayHit>& hits) : filter(filter), hits(hits) {}

    bool needsCollision(btBroadphaseProxy* handle) const override { return filter.Accepts(handle); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({.normal = FromBullet(normal),
                        .distance = result.m_hitFraction,
                        .collider = ProxyOf(result.m_collisionObject).collider});
        // Unchanged, the fraction keeps the whole ray open, so that colliders behind this one are
        // reported too.
        return m_closestHitFraction;
    }

    QueryFilter filter;
    std::vector<RayHit>& hits;
};

// Collects by bounding box alone, so a candidate may still miss the real shape; those who use it
// test again.
class BoxGather : public btBroadphaseAabbCallback {
public:
    explicit BoxGather(std::vector<ColliderProxy*>& found) : found(found) {}

    bool process(const btBroadphaseProxy* handle) override {
        if (IsColliderGroup(handle)) found.push_back(&ProxyOf(static_cast<btCollisionObject*>(handle->m_clientObject)));
        return true;
    }

    std::vector<ColliderProxy*>& found;
};

// Finds the first solid that stops a controller; the base class keeps the nearest hit with its
// point and normal. `meets` is the layer matrix row of the controller's layer.
class ControllerSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ControllerSweep(const CharacterController& controller, LayerMask meets, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), controller(controller), meets(meets) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        if (!IsColliderGroup(handle)) return false;
        const ColliderProxy& proxy = ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject));
        const Collider& other = *proxy.collider;
        // The controller's own limbs and carried things ride along with it.
        return &other != &controller && !other.IsTrigger() && PhysicsWorld::IsQueryable(proxy) &&
               (meets >> other.Node().Layer() & 1u) != 0 && !other.Node().IsBelow(controller.Node());
    }

    const CharacterController& controller;
    LayerMask meets;
};

}  // namespace

/// Notes every eligible collider that touches a hearing one.
class ContactGather : public btCollisionWorld::ContactResultCallback {
public:
    ContactGather(PhysicsWorld& world, ColliderProxy& self) : world(world), self(self) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        if (!IsColliderGroup(handle)) return false;
        return Pairs(world, self, ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)));
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* one, int, int,
                             const btCollisionObjectWrapper* two, int, int) override {
        const btCollisionObject* other =
            one->getCollisionObject() == &self.object ? two->getCollisionObject() : one->getCollisionObject();
        // Bullet calls this for each contact point, so a pair may be noted more than once;
        // UpdateTriggers drops the repeats.
        world.NoteTouch(*self.collider, *ProxyOf(other).collider);
        return 0.f;
    }

    /// A trigger contact needs a trigger on one side and a hearer on at least one; parts of one object never meet.
    static bool Pairs(const PhysicsWorld& world, const ColliderProxy& one, const ColliderProxy& other) {
        // Only `other` is tested with IsQueryable below; UpdateTriggers has already tested `one`,
        // and another caller would have to as well.
        if (&one == &other || &one.collider->Node() == &other.collider->Node()) return false;
        if (!one.collider->IsTrigger() && !other.collider->IsTrigger()) return false;
        return (one.hears || other.hears) && PhysicsWorld::IsQueryable(other) &&
               world.LayersCollide(one.collider->Node().Layer(), other.collider->Node().Layer());
    }

    PhysicsWorld& world;
    ColliderProxy& self;
};

/// Notes whatever a moving trigger passed through during the step.
class TriggerSweep : public btCollisionWorld::ConvexResultCallback {
public:
    TriggerSweep(PhysicsWorld& world, ColliderProxy& self) : world(world), self(self) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        if (!IsColliderGroup(handle)) return false;
        return ContactGather::Pairs(world, self,
                                    ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        world.NoteTouch(*self.collider, *ProxyOf(result.m_hitCollisionObject).collider);
        return m_closestHitFraction;  // keeps the full path open, so that everything along it is seen
    }

    PhysicsWorld& world;
    ColliderProxy& self;
};

int LayerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyIndex) {
        return static_cast<const BodyProxy*>(object.getUserPointer())->body->Node().Layer();
    }
    return ProxyOf(&object).collider->Node().Layer();
}

// Bullet asks this when two bounding boxes begin to overlap, not in every step. Both sides must
// ask for the other's group: a fixed solid and a body do, two fixed solids do not.
bool PhysicsWorld::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const {
    if ((one->m_collisionFilterGroup & other->m_collisionFilterMask) == 0) return false;
    if ((other->m_collisionFilterGroup & one->m_collisionFilterMask) == 0) return false;
    const auto& first = *static_cast<const btCollisionObject*>(one->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(other->m_clientObject);
    // Contacts only push bodies that forces move; a pair of which neither is one, such as a limb that follows its
    // animation against a wall, would be tested every step for nothing. A body's kind changes only while it is out of
    // the world, so its pairs are filtered anew as it comes back.
    if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
    return world.LayersCollide(LayerOf(first), LayerOf(second));
}

void DynamicsWorld::updateAabbs() {
    // Fallen bodies lie still as kinematic bones for the rest of a match; their boxes need no refresh every step.
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        // The boxes of the objects passed over are updated where they are moved, in
        // RefreshCollider and PlaceBody.
        if (object->isActive() && !object->isStaticOrKinematicObject()) updateSingleAabb(object);
    }
}

PhysicsWorld::PhysicsWorld() {
    layerMatrix.fill(kAllLayers);
    world.getPairCache()->setOverlapFilterCallback(&layerFilter);
    world.setGravity(ToBullet(gravity));
    // Only what moved is brought up to date, so a still scene costs nothing.
    world.setForceUpdateAllAabbs(false);
    // Queries reuse these, so that they allocate nothing once the world has started.
    scratch.reserve(kScratchSize);
    rayScratch.reserve(kScratchSize);
    Application::Current().At(FrameStage::Physics).Add([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Taken down in order of use: constraints refer to bodies, and compound shapes to the
    // colliders' shapes. Clearing each `proxy` tells a component that outlives the world that
    // there is nothing left to remove.
    for (auto& joint : joints) {
        if (joint->constraint) world.removeConstraint(joint->constraint.get());
        joint->joint->proxy = nullptr;
    }
    for (auto& body : bodies) {
        world.removeRigidBody(body->rigid.get());
        body->body->proxy = nullptr;
    }
    for (auto& proxy : colliders) {
        if (proxy->isInBullet) world.removeCollisionObject(&proxy->object);
        proxy->collider->proxy = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    return AppState<PhysicsWorld>();
}

// Asks the body itself rather than a copied flag, so switching its collisions off shows at once. A
// collider that no Refresh has put into Bullet yet is not queryable.
bool PhysicsWorld::IsQueryable(const ColliderProxy& proxy) {
    return proxy.isInBullet && (!proxy.attached || proxy.attached->DetectsCollisions());
}

void PhysicsWorld::QueueCollider(ColliderProxy& proxy) {
    if (proxy.isQueued) return;
    proxy.isQueued = true;
    queue.push_back(&proxy);
}

void PhysicsWorld::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    // Query results name only Bullet's object, and this pointer leads from there to the collider.
    // The proxy must not change its address, hence the unique_ptr: moving that into `colliders`
    // leaves the proxy where it is.
    proxy->object.setUserPointer(proxy.get());
    collider.proxy = proxy.get();
    QueueCollider(*proxy);
    colliders.push_back(std::move(proxy));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy) return;
    if (proxy->isInBullet) world.removeCollisionObject(&proxy->object);
    // Cleared before the body is rebuilt, because TouchTree and RefreshBodyShape pass over
    // colliders without a proxy and would otherwise pick this one up.
    collider.proxy = nullptr;
    std::erase(queue, proxy);
    // The body's compound shape borrows this collider's shape, so it is put together again without
    // it at the next Refresh.
    if (Rigidbody* body = collider.Node().Get<Rigidbody>(); body && body->proxy) Rebuild(*body);
    std::erase_if(colliders, [proxy](const auto& each) { return each.get() == proxy; });
    EndContactsOf(collider);
}

void PhysicsWorld::Touch(Collider& collider, bool shapeChanged) {
    if (!collider.proxy) return;
    // Or-ed in, so that a plain move after a change of shape does not cancel the remake.
    collider.proxy->isShapeStale |= shapeChanged;
    QueueCollider(*collider.proxy);
}

// Reaches the colliders on the objects below too, since they may be attached to this body; each
// looks up its AttachedRigidbody again when refreshed.
void PhysicsWorld::TouchTree(Rigidbody& body) {
    body.Node().ForEachInTree([this](GameObject& node) {
        for (const auto& component : node.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->proxy) {
                QueueCollider(*collider->proxy);
            }
        }
    });
}

// Child 0 can be read because the compound holds the placeholder whenever it has no solid. With a
// mask of 0 the body still moves, but LayerFilter turns down its pairs.
int PhysicsWorld::BodyMask(const Rigidbody& body) const {
    if (!body.DetectsCollisions() || body.proxy->shape->getChildShape(0) == &placeholderShape) return 0;
    return kFixedGroup | kBodyGroup | kControllerGroup;
}

// Makes the Bullet body but leaves it out of the world until RefreshBodyShape adds it with its
// real shape and settings.
void PhysicsWorld::Add(Rigidbody& body) {
    auto proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    proxy->shape = std::make_unique<btCompoundShape>();
    proxy->shape->addChildShape(btTransform::getIdentity(), &placeholderShape);
    proxy->rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body.Mass(), nullptr, proxy->shape.get()));
    proxy->rigid->setUserPointer(proxy.get());
    proxy->rigid->setUserIndex(kBodyIndex);
    body.proxy = proxy.get();
    bodyQueue.push_back(proxy.get());
    bodies.push_back(std::move(proxy));
    TouchTree(body);
}

// DropJointsOf needs `body.proxy`, and a constraint refers to both of its bodies, so the joints go
// first. The colliders are touched after the proxy is cleared, so that RefreshCollider no longer
// counts this body as theirs.
void PhysicsWorld::Remove(Rigidbody& body) {
    BodyProxy* proxy = body.proxy;
    if (!proxy) return;
    DropJointsOf(body);
    if (proxy->rigid->isInWorld()) world.removeRigidBody(proxy->rigid.get());
    std::erase(bodyQueue, proxy);
    body.proxy = nullptr;
    std::erase_if(bodies, [proxy](const auto& each) { return each.get() == proxy; });
    TouchTree(body);
}

void PhysicsWorld::TouchPose(Rigidbody& body) {
    // WritePoses sets `isWritingPose` while it moves the object, so that a pose from the
    // simulation is not sent back as a move by the game.
    if (!body.proxy || body.proxy->isWritingPose) return;
    body.proxy->isPoseStale = true;
    if (std::find(bodyQueue.begin(), bodyQueue.end(), body.proxy) == bodyQueue.end()) bodyQueue.push_back(body.proxy);
}

// `isShapeStale` covers more than the shape: RefreshBodyShape also applies mass, drag, gravity and
// the collision mask again.
void PhysicsWorld::Rebuild(Rigidbody& body) {
    if (!body.proxy) return;
    body.proxy->isShapeStale = true;
    if (std::find(bodyQueue.begin(), bodyQueue.end(), body.proxy) == bodyQueue.end()) bodyQueue.push_back(body.proxy);
    TouchTree(body);
}

// The constraint is made later by BuildJoints, since the bodies it ties may enter the world after
// the joint.
void PhysicsWorld::Add(Joint& joint) {
    auto proxy = std::make_unique<JointProxy>();
    proxy->joint = &joint;
    joint.proxy = proxy.get();
    joints.push_back(std::move(proxy));
    hasUnbuiltJoints = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    JointProxy* proxy = joint.proxy;
    if (!proxy) return;
    if (proxy->constraint) world.removeConstraint(proxy->constraint.get());
    joint.proxy = nullptr;
    std::erase_if(joints, [proxy](const auto& each) { return each.get() == proxy; });
}

void PhysicsWorld::Add(CharacterController& controller) {
    controllers.push_back(&controller);
}

void PhysicsWorld::Remove(CharacterController& controller) {
    std::erase(controllers, &controller);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Row a holds the layers that layer a meets, one bit each: parting layers 1 and 3 clears the
    // bit of value 8 in row 1 and that of value 2 in row 3. `at` throws for a row outside the
    // matrix.
    const auto set = [&](int row, int column) {
        LayerMask& bits = layerMatrix.at(size_t(row));
        bits = collide ? bits | (LayerMask{1} << column) : bits & ~(LayerMask{1} << column);
    };
    set(a, b);
    set(b, a);
    // Pairs that Bullet already keeps are dropped, so that the next step filters them again.
    for (auto& proxy : bodies) {
        if (proxy->rigid->getBroadphaseHandle()) {
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy->rigid->getBroadphaseHandle(), &dispatcher);
        }
    }
}

void PhysicsWorld::SetGravity(const Vec3& newGravity) {
    gravity = newGravity;
    world.setGravity(ToBullet(gravity));
}

// The order matters: bodies build their compounds from refreshed colliders, and joints take their
// frames from placed bodies. With empty queues and no waiting joint there is next to nothing to
// do, so queries can call it freely.
void PhysicsWorld::Refresh() {
    // Refreshing a collider may queue its body, never another collider.
    for (ColliderProxy* proxy : queue) RefreshCollider(*proxy);
    queue.clear();
    for (size_t i = 0; i < bodyQueue.size(); ++i) {
        BodyProxy& proxy = *bodyQueue[i];
        if (proxy.isShapeStale) RefreshBodyShape(proxy);
        if (proxy.isPoseStale) PlaceBody(proxy);
    }
    bodyQueue.clear();
    BuildJoints();
}

void PhysicsWorld::RefreshCollider(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    GameObject& node = collider.Node();
    proxy.isQueued = false;

    bool isRebuilt = false;
    const Vec3 scale = glm::abs(node.WorldScale());
    if (proxy.isShapeStale || scale != proxy.builtScale) {
        proxy.shape = MakeShape(collider);
        proxy.object.setCollisionShape(proxy.shape.get());
        proxy.builtScale = scale;
        proxy.isShapeStale = false;
        isRebuilt = true;
    }
    proxy.object.setWorldTransform(btTransform(ToBullet(node.Rotation()), ToBullet(WorldCenterOf(collider))));

    Rigidbody* attached = collider.AttachedRigidbody();
    proxy.attached = attached && attached->proxy ? attached : nullptr;
    const bool isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    proxy.hears = proxy.attached || isController;
    const int group = isController ? kControllerGroup : proxy.hears ? kFollowerGroup : kFixedGroup;
    // Bullet takes the group and mask only when an object is added, and may hold pairs made for
    // the old shape, so either change takes the object out and puts it in again.
    if (!proxy.isInBullet || isRebuilt || group != proxy.group) {
        if (proxy.isInBullet) world.removeCollisionObject(&proxy.object);
        int flags = group == kFixedGroup ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        proxy.object.setCollisionFlags(flags);
        // Fixed solids and controllers are what bodies land on; the rest is found by queries and triggers alone.
        const bool blocksBodies = group != kFollowerGroup && !collider.IsTrigger();
        world.addCollisionObject(&proxy.object, group, blocksBodies ? kBodyGroup : 0);
        proxy.object.forceActivationState(DISABLE_SIMULATION);
        proxy.isInBullet = true;
        proxy.group = group;
        // The earlier pose belongs to the time before this change, so the next step does not sweep
        // from it.
        proxy.hasPrevious = false;
        QueueBodyShape(node);
    } else {
        // DynamicsWorld::updateAabbs passes over this object, so its box in the broadphase has to
        // follow the move here.
        world.updateSingleAabb(&proxy.object);
    }
}

void PhysicsWorld::QueueBodyShape(GameObject& node) {
    if (Rigidbody* body = node.Get<Rigidbody>(); body && body->proxy) {
        body->proxy->isShapeStale = true;
        if (std::find(bodyQueue.begin(), bodyQueue.end(), body->proxy) == bodyQueue.end()) {
            bodyQueue.push_back(body->proxy);
        }
    }
}

// The velocity is not touched, so a change of mass or drag in flight does not stop the body.
void PhysicsWorld::RefreshBodyShape(BodyProxy& proxy) {
    Rigidbody& body = *proxy.body;
    GameObject& node = body.Node();
    btRigidBody& rigid = *proxy.rigid;
    // Out of the world first, because Bullet sorts a body by kind, group and mask as it is added.
    if (rigid.isInWorld()) world.removeRigidBody(&rigid);

    while (proxy.shape->getNumChildShapes() > 0) proxy.shape->removeChildShapeByIndex(0);
    const btTransform bodyPose = PoseOf(node);
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->proxy || collider->IsTrigger() || dynamic_cast<CharacterController*>(collider)) {
            continue;
        }
        ColliderProxy& part = *collider->proxy;
        // The compound copies the part's pose and keeps a plain pointer to its shape, so both must
        // be up to date here.
        if (part.isQueued || !part.isInBullet) RefreshCollider(part);
        // From world to body space: with the body at (5, 0, 0) unturned and a collider centered at
        // (5, 1, 0), the child lies at (0, 1, 0).
        proxy.shape->addChildShape(bodyPose.inverse() * part.object.getWorldTransform(), part.shape.get());
    }
    if (proxy.shape->getNumChildShapes() == 0)
        proxy.shape->addChildShape(btTransform::getIdentity(), &placeholderShape);
    // Removing children by index leaves the compound's box as it was, and the inertia below is
    // taken from that box.
    proxy.shape->recalculateLocalAabb();
    rigid.setCollisionShape(proxy.shape.get());

    // A mass of 0 makes a body immovable in Bullet, which suits a kinematic one; the others get at
    // least 0.0001, so that forces still move them.
    const float mass = body.IsKinematic() ? 0.f : std::max(body.Mass(), 1e-4f);
    btVector3 inertia(0.f, 0.f, 0.f);
    if (mass > 0.f) proxy.shape->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    // Bullet keeps (1 - damping) of the speed over a second, so this form leaves e^-drag: a drag
    // of 1 gives a damping of 0.632 and keeps 0.368.
    rigid.setDamping(1.f - std::exp(-body.Drag()), 1.f - std::exp(-body.AngularDrag()));
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Set before addRigidBody, which gives the world's gravity to a dynamic body without this
    // flag.
    rigid.setFlags(body.UsesGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setWorldTransform(bodyPose);
    rigid.setInterpolationWorldTransform(bodyPose);
    // Cleared only now, because refreshing a part above may have marked this shape stale again.
    proxy.isShapeStale = false;
    world.addRigidBody(&rigid, kBodyGroup, BodyMask(body));
    // The flag only keeps the world's gravity from being set, so what the body had from before is
    // cleared by hand.
    if (!body.UsesGravity()) rigid.setGravity(btVector3(0.f, 0.f, 0.f));
    // Comes after addRigidBody, which puts a body of zero mass to sleep.
    if (body.IsKinematic()) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
}

void PhysicsWorld::PlaceBody(BodyProxy& proxy) {
    proxy.isPoseStale = false;
    btRigidBody& rigid = *proxy.rigid;
    const btTransform pose = PoseOf(proxy.body->Node());
    // Both transforms get the pose: Bullet works out a kinematic body's speed from the one to the
    // other, so a placement gives it none.
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    if (!proxy.body->IsKinematic()) rigid.activate(true);
    if (rigid.isInWorld()) world.updateSingleAabb(&rigid);
}

void PhysicsWorld::WritePoses() {
    // Parents first, so that writing a parent's pose does not carry away a child that was already written.
    writeOrder.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyProxy& proxy = *bodies[i];
        if (!proxy.body->IsKinematic() && proxy.rigid->isActive()) {
            writeOrder.push_back({Depth(proxy.body->Node()), i, &proxy});
        }
    }
    std::sort(writeOrder.begin(), writeOrder.end(), [](const PoseWrite& a, const PoseWrite& b) {
        return std::pair(a.depth, a.order) < std::pair(b.depth, b.order);
    });
    // All are marked before the first write, because moving a parent object also moves those below
    // it, and their bodies would take that for a move by the game.
    for (auto& [depth, order, proxy] : writeOrder) proxy->isWritingPose = true;
    for (auto& [depth, order, proxy] : writeOrder) {
        const btTransform& pose = proxy->rigid->getWorldTransform();
        GameObject& node = proxy->body->Node();
        node.SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    }
    for (auto& [depth, order, proxy] : writeOrder) {
        (void)proxy->body->Node().WorldMatrix();  // reading the pose asks for the next move
        proxy->isWritingPose = false;
    }
}

void PhysicsWorld::BuildJoints() {
    // Every query brings the world up to date, so the joints are only looked through while one waits for its bodies.
    if (!hasUnbuiltJoints) return;
    hasUnbuiltJoints = false;
    for (auto& proxy : joints) {
        if (proxy->constraint) continue;
        Joint& joint = *proxy->joint;
        Rigidbody* own = joint.Node().Get<Rigidbody>();
        Rigidbody* other = joint.connectedBody.Get();
        // A joint waits while its own body is out of the world, or while a connected body is named
        // but not to be found there. The flag makes the next Refresh look again.
        if (!own || !own->proxy || (joint.connectedBody && (!other || !other->proxy))) {
            hasUnbuiltJoints = true;
            continue;
        }

        btRigidBody& a = *own->proxy->rigid;
        // Bullet's frames have no scale, so it is worked in here: an anchor of (0, 0.5, 0) at a
        // scale of 2 lies 1 unit from the object's origin.
        const btTransform frameA(ToBullet(FromXAxis(joint.axis)), ToBullet(joint.anchor * joint.Node().WorldScale()));
        if (other) {
            btRigidBody& b = *other->proxy->rigid;
            // The same frame seen from the other body. The two coincide at this moment, so the
            // joint starts without strain and measures its limits from the present poses.
            const btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
            proxy->constraint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
        } else {
            proxy->constraint = std::make_unique<btConeTwistConstraint>(a, frameA);
        }
        // Two equal swing spans make the cone round. Bullet takes radians, so 45 degrees goes in
        // as about 0.785.
        proxy->constraint->setLimit(joint.swingLimit * kDegToRad, joint.swingLimit * kDegToRad,
                                    joint.twistLimit * kDegToRad);
        // With true, the two bodies that the joint ties do not collide with each other.
        world.addConstraint(proxy->constraint.get(), true);
    }
}

// The joints keep their proxies and lose only their constraints, so BuildJoints ties them again,
// at the poses of that time, if the body comes back.
void PhysicsWorld::DropJointsOf(const Rigidbody& body) {
    const btRigidBody* rigid = body.proxy->rigid.get();
    for (auto& proxy : joints) {
        if (!proxy->constraint) continue;
        if (&proxy->constraint->getRigidBodyA() == rigid || &proxy->constraint->getRigidBodyB() == rigid) {
            world.removeConstraint(proxy->constraint.get());
            proxy->constraint.reset();
            hasUnbuiltJoints = true;
        }
    }
}

void PhysicsWorld::Step() {
    for (CharacterController* controller : controllers) controller->SettleDirectMove();
    Refresh();
    if (!bodies.empty()) {
        // With 0 substeps Bullet takes the whole fixed delta as one step, instead of cutting it up
        // and interpolating the rest.
        world.stepSimulation(Time::FixedDelta(), 0);
        WritePoses();
        // The written poses have moved colliders, which must be in place before the triggers are
        // tested.
        Refresh();
    }
    UpdateTriggers();
}

// Lower serial first, so that 3 touching 7 and 7 touching 3 are one and the same contact.
void PhysicsWorld::NoteTouch(Collider& one, Collider& other) {
    touching.push_back(one.Serial() < other.Serial() ? Contact{&one, &other} : Contact{&other, &one});
}

void PhysicsWorld::UpdateTriggers() {
    events.clear();
    touching.clear();
    // Every trigger contact has a trigger on one side, and triggers are few beside the hearing colliders (every limb
    // of a fallen body hears), so contacts are looked for round the triggers. Each pair is still tested from its
    // hearing side, as a look round that side would have tested it.
    for (auto& owned : colliders) {
        ColliderProxy& proxy = *owned;
        if (!proxy.collider->IsTrigger() || !IsQueryable(proxy)) continue;
        btVector3 low, high;
        proxy.shape->getAabb(proxy.object.getWorldTransform(), low, high);
        // Queries reuse this buffer, so listeners, which may make queries, are called only after
        // this loop.
        scratch.clear();
        BoxGather near(scratch);
        broadphase.aabbTest(low, high, near);
        for (ColliderProxy* other : scratch) {
            if (!ContactGather::Pairs(*this, proxy, *other)) continue;
            if (other->hears) {
                ContactGather gather(*this, *other);
                world.contactPairTest(&other->object, &proxy.object, gather);
            }
            if (proxy.hears) {
                ContactGather gather(*this, proxy);
                world.contactPairTest(&proxy.object, &other->object, gather);
            }
        }
        if (proxy.attached) {
            // A fast trigger may pass through a thin wall between two steps, so its whole path is looked at.
            const btTransform& now = proxy.object.getWorldTransform();
            // The threshold is squared, so a move of up to 0.0001 units counts as standing still.
            // Without a previous pose, as just after being added, there is no path to sweep.
            if (proxy.hasPrevious && (now.getOrigin() - proxy.previous.getOrigin()).length2() > kMinSweep) {
                TriggerSweep sweep(*this, proxy);
                world.convexSweepTest(proxy.shape.get(), proxy.previous, now, sweep);
            }
            proxy.previous = now;
            proxy.hasPrevious = true;
        }
    }
    const auto bySerial = [](const Contact& x, const Contact& y) {
        return std::pair(x.a->Serial(), x.b->Serial()) < std::pair(y.a->Serial(), y.b->Serial());
    };
    std::sort(touching.begin(), touching.end(), bySerial);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    // Walks both sorted lists at once. With (1,2) and (1,5) before and (1,2) and (3,4) now, (1,2)
    // stays, (1,5) is passed on the way to (3,4) and ends, and (3,4) enters.
    size_t old = 0;
    for (const Contact& contact : touching) {
        while (old < contacts.size() && bySerial(contacts[old], contact)) {
            events.push_back({kExit, contacts[old].a, contacts[old].b});
            ++old;
        }
        const bool isKnown = old < contacts.size() && contacts[old] == contact;
        events.push_back({isKnown ? kStay : kEnter, contact.a, contact.b});
        if (isKnown) ++old;
    }
    for (; old < contacts.size(); ++old) events.push_back({kExit, contacts[old].a, contacts[old].b});
    // Swapped before a listener runs, so that EndContactsOf finds the contacts of this step when a
    // listener takes a collider out of the world.
    contacts.swap(touching);

    // Listeners may disable or destroy either side; the events are a copy, so that is safe.
    for (size_t i = 0; i < events.size(); ++i) {
        Event event = events[i];
        if (!event.a || !event.b) continue;
        // An exit is still told when a collider has left the world meanwhile; an enter or stay is
        // dropped.
        if (event.kind != kExit && (!event.a->proxy || !event.b->proxy)) continue;
        Dispatch(event.kind, *event.a, *event.b);
    }
    events.clear();
}

void PhysicsWorld::EndContactsOf(const Collider& collider) {
    // Pairs are moved here before a listener is called, as a listener may remove another collider
    // and come back into this method. The refs are tested again because a call may destroy a
    // collider of a later pair.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
    std::erase_if(contacts, [&](const Contact& contact) {
        if (contact.a != &collider && contact.b != &collider) return false;
        ended.emplace_back(contact.a, contact.b);
        return true;
    });
    // Told at once: a collider that is being destroyed cannot be named later.
    if (Application::Current().IsQuitting()) return;
    for (auto& [a, b] : ended) {
        if (a && b) Dispatch(kExit, *a, *b);
    }
}

void PhysicsWorld::Dispatch(int kind, Collider& one, Collider& other) {
    const auto tell = [&](Collider& side, Collider& about) {
        // Not a shared buffer: a listener may end a contact, which is told from inside this call.
        std::vector<Ref<Component>> listeners;
        // The listeners are noted before the first call, because a listener may add or remove
        // components and so change the list being walked.
        for (const auto& component : side.Node().Components()) {
            if (dynamic_cast<TriggerListener*>(component.get())) listeners.emplace_back(component.get());
        }
        Ref<Collider> aboutRef(about);
        for (size_t i = 0; i < listeners.size(); ++i) {
            Component* component = listeners[i].Get();
            // Looked at again before each call: an earlier listener may have disabled or destroyed
            // this one, or destroyed the collider it would be told about.
            if (!component || !component->IsActiveAndEnabled() || !aboutRef) continue;
            auto* listener = dynamic_cast<TriggerListener*>(component);
            Guarded([&] {
                switch (kind) {
                    case kEnter: listener->OnTriggerEnter(about); break;
                    case kStay: listener->OnTriggerStay(about); break;
                    default: listener->OnTriggerExit(about); break;
                }
            });
        }
    };
    Ref<Collider> otherRef(other);
    tell(one, other);
    // The listeners of the first side may have destroyed `other`, and its own are then not told.
    if (otherRef) tell(other, one);
}

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, TriggerHits triggers) {
    const Vec3 unit = Normalize(direction);
    const float length = std::min(maxDistance, kMaxRayLength);
    // Negated so that a NaN distance is turned away as well. A direction without length gives no
    // ray either, and both leave before the cost of a Refresh.
    if (unit == Vec3() || !(length > 0.f)) return std::nullopt;
    Refresh();
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + unit * length);
    ClosestRay ray({origin, mask, triggers});
    world.rayTest(from, to, ray);
    if (!ray.m_collisionObject) return std::nullopt;
    // Bullet answers with a fraction of the ray: 0.25 of 100 units is a distance of 25.
    const float distance = ray.m_closestHitFraction * length;
    return RayHit{.point = origin + unit * distance,
                  .normal = Normalize(FromBullet(ray.normal)),
                  .distance = distance,
                  .collider = ProxyOf(ray.m_collisionObject).collider};
}

size_t PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<RayHit> hits,
                                LayerMask mask, TriggerHits triggers) {
    const Vec3 unit = Normalize(direction);
    const float length = std::min(maxDistance, kMaxRayLength);
    if (unit == Vec3() || !(length > 0.f)) return 0;
    Refresh();
    rayScratch.clear();
    AllRays rays({origin, mask, triggers}, rayScratch);
    world.rayTest(ToBullet(origin), ToBullet(origin + unit * length), rays);
    // Bullet reports hits in no set order, so they are sorted before the cut: with three hits and
    // room for two, the farthest is left out.
    std::sort(rayScratch.begin(), rayScratch.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    const size_t count = std::min(hits.size(), rayScratch.size());
    for (size_t i = 0; i < count; ++i) {
        RayHit hit = rayScratch[i];
        // AllRays left the fraction in `distance`; it has to become units before the point is
        // worked out from it.
        hit.distance *= length;
        hit.point = origin + unit * hit.distance;
        hit.normal = Normalize(hit.normal);
        hits[i] = hit;
    }
    return count;
}

void PhysicsWorld::RaycastFan(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
                              std::span<std::optional<RayHit>> hits, LayerMask mask, TriggerHits triggers) {
    if (hits.size() < directions.size()) throw std::invalid_argument("a ray fan needs a hit for each ray");
    // Cleared before the early return below, so that a fan without length leaves no hits of an
    // earlier call.
    for (size_t i = 0; i < directions.size(); ++i) hits[i].reset();
    const float length = std::min(maxDistance, kMaxRayLength);
    if (directions.empty() || !(length > 0.f)) return;
    Refresh();
    // Whatever any ray can meet reaches into the box round the origin; the filter's inside test is the same for all.
    const QueryFilter filter{origin, mask, triggers};
    scratch.clear();
    BoxGather gather(scratch);
    broadphase.aabbTest(ToBullet(origin - Vec3(length)), ToBullet(origin + Vec3(length)), gather);
    std::erase_if(scratch,
                  [&](const ColliderProxy* proxy) { return !filter.Accepts(proxy->object.getBroadphaseHandle()); });

    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    for (size_t i = 0; i < directions.size(); ++i) {
        const Vec3 unit = Normalize(directions[i]);
        if (unit == Vec3()) continue;
        const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + unit * length));
        ClosestRay ray(filter);
        for (ColliderProxy* proxy : scratch) {
            const btBroadphaseProxy& handle = *proxy->object.getBroadphaseHandle();
            // Starts at the nearest hit so far, so a box that the ray enters farther on is passed
            // over: after a hit at 0.3, one entered at 0.5 is not tested. It is a copy because
            // btRayAabb writes the entry fraction into it.
            btScalar reach = ray.m_closestHitFraction;
            btVector3 boxNormal;
            if (!btRayAabb(from.getOrigin(), to.getOrigin(), handle.m_aabbMin, handle.m_aabbMax, reach, boxNormal)) {
                continue;
            }
            // rayTestSingle does not ask needsCollision, which is why `scratch` was filtered
            // beforehand.
            btCollisionWorld::rayTestSingle(from, to, &proxy->object, proxy->object.getCollisionShape(),
                                            proxy->object.getWorldTransform(), ray);
        }
        if (!ray.m_collisionObject) continue;
        const float distance = ray.m_closestHitFraction * length;
        hits[i] = RayHit{.point = origin + unit * distance,
                         .normal = Normalize(FromBullet(ray.normal)),
                         .distance = distance,
                         .collider = ProxyOf(ray.m_collisionObject).collider};
    }
}

size_t PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> found, LayerMask mask) {
    Refresh();
    scratch.clear();
    BoxGather gather(scratch);
    broadphase.aabbTest(ToBullet(center - Vec3(radius)), ToBullet(center + Vec3(radius)), gather);
    // The box also takes in what lies near its corners, so the true distance decides: at a radius
    // of 2, a closest point 1.5 away stays (2.25 against 4) and one 2.5 away goes (6.25).
    std::erase_if(scratch, [&](const ColliderProxy* proxy) {
        const Collider& collider = *proxy->collider;
        return (mask & (LayerMask{1} << collider.Node().Layer())) == 0 || !IsQueryable(*proxy) ||
               SqrDistance(collider.ClosestPoint(center), center) > radius * radius;
    });
    // Sorted before the cut, so that a short `found` gets the oldest colliders.
    std::sort(scratch.begin(), scratch.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
        return a->collider->Serial() < b->collider->Serial();
    });
    const size_t count = std::min(found.size(), scratch.size());
    for (size_t i = 0; i < count; ++i) found[i] = scratch[i]->collider;
    return count;
}

// Answers the first solid met on the way, with `fraction` as the part of the way gone. It makes no
// Refresh of its own, so it sees the world as last brought up to date; a controller without a
// shape yet meets nothing.
std::optional<SweepHit> PhysicsWorld::SweepController(const CharacterController& controller, const Vec3& from,
                                                      const Vec3& to) {
    const ColliderProxy* self = controller.proxy;
    if (!self || !self->shape) return std::nullopt;
    const btQuaternion turn = ToBullet(controller.Node().Rotation());
    ControllerSweep sweep(controller, layerMatrix.at(size_t(controller.Node().Layer())), ToBullet(from), ToBullet(to));
    world.convexSweepTest(self->shape.get(), btTransform(turn, ToBullet(from)), btTransform(turn, ToBullet(to)), sweep);
    if (!sweep.hasHit()) return std::nullopt;
    Vec3 normal = Normalize(FromBullet(sweep.m_hitNormalWorld));
    // Turned round where needed, so that the caller gets a normal that does not point along the
    // motion.
    if (dot(normal, to - from) > 0.f) normal = -normal;
    return SweepHit{.collider = ProxyOf(sweep.m_hitCollisionObject).collider,
                    .point = FromBullet(sweep.m_hitPointWorld),
                    .normal = normal,
                    .fraction = sweep.m_closestHitFraction};
}

}  // namespace platform::detail
