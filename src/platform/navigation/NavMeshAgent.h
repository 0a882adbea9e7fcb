#pragma once

#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace platform {

class NavWorld;

/// Walks its object over the mesh towards a destination, steering round other agents and obstacles. Every frame at
/// `FrameStage::Navigation` it moves and turns the body, unless told not to.
class NavMeshAgent : public Component {
public:
    /// Plans the path at once and starts along it; false when the agent is not on the mesh. Setting the same point
    /// again costs next to nothing.
    bool SetDestination(const Vec3& point);
    /// The goal of the path; the agent's position when there is none.
    Vec3 Destination() const;
    /// Drops the path; the agent slows to a halt.
    void ResetPath();
    bool HasPath() const;
    PathStatus GetPathStatus() const;
    /// World units left along the path; 0 without one.
    float RemainingDistance() const;

    /// Halts without dropping the path, or goes on along it.
    bool IsStopped() const { return isStopped; }
    void SetStopped(bool stopped);
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }

    /// Moves the agent to the mesh point nearest to `position`, dropping its path; false when none is near.
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const;
    /// Where the agent is on the mesh; the body follows it while `UpdatePosition` holds.
    Vec3 NextPosition() const;
    /// World units a second.
    Vec3 Velocity() const;

    /// World units a second.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed);
    /// Degrees a second.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    /// World units a second squared.
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float newAcceleration);
    /// World units short of the goal where the agent halts.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance) { stoppingDistance = distance; }
    /// World units.
    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    float Height() const { return height; }
    void SetHeight(float newHeight);
    /// Whether it steers round others; others steer round it either way.
    bool HasAvoidance() const { return hasAvoidance; }
    void SetAvoidance(bool avoidance);

    /// Whether the agent moves the body, and whether it turns the body towards where it walks. Moving it again, the
    /// agent goes on from where the body is.
    bool UpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool update);
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool update) { updateRotation = update; }

private:
    friend class NavSystem;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    /// The world, with this agent in its crowd; null without a mesh.
    NavWorld* Join() const;
    /// Puts the agent on the mesh point nearest to `position`, keeping its destination; false when none is near.
    bool MoveTo(NavWorld& world, const Vec3& position) const;
    bool Plan(NavWorld& world);
    void Replan(NavWorld& world);
    void SyncParameters() const;
    void BeforeStep(NavWorld& world);
    void AfterStep(NavWorld& world, float seconds);

    Vec3 destination;
    Vec3 pathEnd;                  ///< Where the path ends on the mesh.
    Vec3 plannedDestination;       ///< The destination that the path was planned for.
    mutable Vec3 writtenPosition;  ///< Where the agent last put the body, to tell when someone else moved it.
    float speed = 3.5f;
    float angularSpeed = 120.f;
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    mutable int crowdIndex = -1;
    PathStatus status = PathStatus::Invalid;
    bool hasDestination = false;
    bool isStopped = false;
    bool isArrived = false;  ///< Within its stopping distance of the goal.
    bool isRegistered = false;
    bool hasAvoidance = true;
    bool updatePosition = true;
    bool updateRotation = true;
};

}  // namespace platform
