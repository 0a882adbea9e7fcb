/*
 * Walks one agent by joining it to the Detour crowd on first need and writing paths straight into
 * its crowd slot. `Join` makes the slot, `MoveTo` binds it to a polygon and `Plan` fills its
 * corridor. In a frame, `BeforeStep` takes in outside moves of the body and checks for arrival,
 * the crowd is updated, and `AfterStep` copies the result to the body. `crowdIndex` is -1 while
 * the agent has no slot, so callers check it or join before they touch the crowd.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>

#include "platform/navigation/detail/NavSystem.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

constexpr float kFollowTolerance = 1e-3f;  ///< World units that the body may stray before the agent follows it.
constexpr float kTurnMinSpeed = 0.1f;      ///< World units a second below which the body keeps its heading.
constexpr float kCollisionRangeRadii = 12.f;
constexpr float kPathOptimisationRadii = 30.f;
constexpr float kSeparationWeight = 2.f;
/// Polygons that a crowd agent's corridor holds, one short of the crowd's own limit of 256.
constexpr int kCorridorPolygons = 255;

// Ranges grow with the radius: at 0.5 units the agent looks 6 units round itself for collisions
// and straightens its path over 15.
dtCrowdAgentParams Parameters(const NavMeshAgent& agent, bool halted) {
    dtCrowdAgentParams params{};
    params.radius = agent.Radius();
    params.height = agent.Height();
    params.maxAcceleration = agent.Acceleration();
    // A halted agent keeps its path and slows down at its own acceleration.
    params.maxSpeed = halted ? 0.f : agent.Speed();
    params.collisionQueryRange = agent.Radius() * kCollisionRangeRadii;
    params.pathOptimizationRange = agent.Radius() * kPathOptimisationRadii;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.HasAvoidance()) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.separationWeight = kSeparationWeight;
    }
    return params;
}

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

void NavMeshAgent::OnEnterWorld() {
    isRegistered = true;
    NavSystem::Get().AddAgent(*this);
}

void NavMeshAgent::OnLeaveWorld() {
    // With the flag down `Join` gives null, so calls made out of the world cannot put the agent
    // back into the crowd.
    isRegistered = false;
    NavSystem::Get().RemoveAgent(*this);
    hasDestination = false;
    status = PathStatus::Invalid;
    isArrived = false;
}

// `Ready` has to run before `crowdIndex` is read, as it may bake, and a bake sets the index back
// to -1. Const queries such as `IsOnNavMesh` join too, hence the mutable fields.
NavWorld* NavMeshAgent::Join() const {
    if (!isRegistered) return nullptr;
    NavWorld* world = NavSystem::Get().Ready();
    if (!world || crowdIndex >= 0) return world;
    const Vec3 position = Node().Position();
    const dtCrowdAgentParams params = Parameters(*this, isStopped);
    crowdIndex = world->Crowd().addAgent(&position.x, &params);
    // The crowd answers -1 when it has no free slot. The agent then acts as if there were no mesh
    // and tries again at the next call.
    if (crowdIndex < 0) return nullptr;
    // Off the mesh the agent keeps its slot, but the crowd passes over it until a later `MoveTo`
    // succeeds.
    if (!MoveTo(*world, position)) world->Crowd().getEditableAgent(crowdIndex)->state = DT_CROWDAGENT_STATE_INVALID;
    return world;
}

// Needs a slot in the crowd. A failure changes nothing, so the caller decides whether to mark the
// agent invalid. Success cuts the corridor down to the one polygon under the agent, so a path that
// should go on has to be planned again.
bool NavMeshAgent::MoveTo(NavWorld& world, const Vec3& position) const {
    Vec3 nearest;
    const dtPolyRef ref = world.NearestPolygon(position, world.PlacementReach(), nearest);
    if (!ref) return false;
    dtCrowdAgent& agent = *world.Crowd().getEditableAgent(crowdIndex);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.corridor.reset(ref, &nearest.x);
    // Walls, neighbours and corners cached at the old place would steer the agent wrongly at the
    // new one.
    agent.boundary.reset();
    agent.topologyOptTime = 0.f;
    agent.nneis = 0;
    agent.ncorners = 0;
    dtVcopy(agent.npos, &nearest.x);
    writtenPosition = nearest;
    return true;
}

// Plans from the agent's place in the crowd, not from the body, and needs a slot there. When a
// rebuilt mesh has made the agent's own polygon invalid, it is bound to the nearest one first,
// which is why the start is read only after that check.
bool NavMeshAgent::Plan(NavWorld& world) {
    dtCrowdAgent& agent = *world.Crowd().getEditableAgent(crowdIndex);
    const Vec3 position = ToVec3(agent.npos);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING ||
        (!world.Query().isValidPolyRef(agent.corridor.getFirstPoly(), &world.Filter()) && !MoveTo(world, position))) {
        status = PathStatus::Invalid;
        return false;
    }
    const dtPolyRef startRef = agent.corridor.getFirstPoly();
    const Vec3 start = ToVec3(agent.npos);
    int count = 0;
    status = world.PlanCorridor(startRef, start, destination, pathEnd, count);
    plannedDestination = destination;
    if (status == PathStatus::Invalid) {
        // The crowd would otherwise go on along the old corridor.
        world.Crowd().resetMoveTarget(crowdIndex);
        return false;
    }
    if (count > kCorridorPolygons) {
        // Longer than the crowd's corridor holds: the agent walks as far as it reaches.
        count = kCorridorPolygons;
        // Of 300 polygons the first 255 stay, and the path now ends at the point nearest to the
        // goal on the last of them, index 254.
        world.Query().closestPointOnPoly(world.PathPolygons()[count - 1], &destination.x, &pathEnd.x, nullptr);
        status = PathStatus::Partial;
    }
    // The path goes straight into the crowd's corridor, so that it holds from this frame on.
    agent.corridor.reset(startRef, &start.x);
    // `reset` leaves a corridor of one polygon, so the full list has to go in after it.
    agent.corridor.setCorridor(&pathEnd.x, world.PathPolygons(), count);
    agent.boundary.reset();
    agent.partial = status == PathStatus::Partial;
    // These fields put the target in the state that the crowd's own search would end in. Leaving
    // that search to the crowd could take several updates, with no path to follow or measure
    // meanwhile.
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = world.PathPolygons()[count - 1];
    dtVcopy(agent.targetPos, &pathEnd.x);
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0.f;
    return true;
}

// Runs after holes have changed the mesh. A complete path whose polygons are all still valid is
// left alone. If just a later polygon is gone, the agent stays where it is and only its path is
// planned again; if its own polygon is gone, it is bound to the mesh again first.
void NavMeshAgent::Replan(NavWorld& world) {
    if (crowdIndex < 0) return;
    dtCrowdAgent& agent = *world.Crowd().getEditableAgent(crowdIndex);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    const bool keeps = agent.corridor.isValid(agent.corridor.getPathCount(), &world.Query(), &world.Filter());
    if (!keeps && !world.Query().isValidPolyRef(agent.corridor.getFirstPoly(), &world.Filter())) {
        if (!MoveTo(world, ToVec3(agent.npos))) return;
    }
    // A partial path may reach further now that the ground changed.
    if (hasDestination && (!keeps || status != PathStatus::Complete)) Plan(world);
}

// Takes the cheapest way that fits: the point already planned for returns at once, a point on the
// path's last polygon slides the end, and the rest goes through `Plan`. Following a target that
// creeps over one polygon thus needs no new search until it crosses an edge.
bool NavMeshAgent::SetDestination(const Vec3& point) {
    // Joining may bake, and a bake drops every path, so it comes first.
    NavWorld* world = Join();
    destination = point;
    hasDestination = true;
    if (!world) {
        status = PathStatus::Invalid;
        return false;
    }
    dtCrowdAgent& agent = *world->Crowd().getEditableAgent(crowdIndex);
    // Only a complete path that the crowd still holds can be reused; a partial one is planned
    // again.
    if (status == PathStatus::Complete && agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        if (point == plannedDestination) return true;
        // A goal that stays on the same polygon only slides the end of the path.
        Vec3 onMesh;
        if (world->NearestPolygon(point, world->PlacementReach(), onMesh) == agent.targetRef &&
            agent.corridor.moveTargetPosition(&onMesh.x, &world->Query(), &world->Filter())) {
            pathEnd = ToVec3(agent.corridor.getTarget());
            dtVcopy(agent.targetPos, &pathEnd.x);
            plannedDestination = point;
            return true;
        }
    }
    return Plan(*world);
}

// This is the end of the path on the mesh, which can differ from the point that was asked for.
Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? pathEnd : NextPosition();
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    status = PathStatus::Invalid;
    if (crowdIndex >= 0) NavSystem::Get().World().Crowd().resetMoveTarget(crowdIndex);
    // Arrival holds the top speed at 0, and that hold ends with the path.
    if (isArrived) {
        isArrived = false;
        SyncParameters();
    }
}

// The crowd's own target state is asked as well, because the crowd can change it while it checks
// paths during an update.
bool NavMeshAgent::HasPath() const {
    if (!hasDestination || status == PathStatus::Invalid || crowdIndex < 0) return false;
    return NavSystem::Get().World().Crowd().getAgent(crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

PathStatus NavMeshAgent::GetPathStatus() const {
    return hasDestination ? status : PathStatus::Invalid;
}

// The corridor shortens as the agent walks, so the length is taken from what is left of it.
float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0.f;
    NavWorld& world = NavSystem::Get().World();
    const dtCrowdAgent& agent = *world.Crowd().getAgent(crowdIndex);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return 0.f;
    const dtPathCorridor& corridor = agent.corridor;
    return world.CorridorLength(ToVec3(agent.npos), ToVec3(corridor.getTarget()), corridor.getPath(),
                                corridor.getPathCount());
}

void NavMeshAgent::SetStopped(bool stopped) {
    isStopped = stopped;
    SyncParameters();
}

bool NavMeshAgent::Warp(const Vec3& position) {
    NavWorld* world = Join();
    // Binding comes before the path is dropped, so when no mesh point is near, the path stays.
    if (!world || !MoveTo(*world, position)) return false;
    ResetPath();
    dtCrowdAgent& agent = *world->Crowd().getEditableAgent(crowdIndex);
    // Speed from the old place would otherwise carry the agent on from the new one.
    dtVset(agent.vel, 0.f, 0.f, 0.f);
    dtVset(agent.dvel, 0.f, 0.f, 0.f);
    dtVset(agent.nvel, 0.f, 0.f, 0.f);
    // Without this the next `BeforeStep` would find the body elsewhere and pull the agent back to
    // it.
    if (updatePosition) Node().SetPosition(writtenPosition);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    NavWorld* world = Join();
    return world && world->Crowd().getAgent(crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
}

Vec3 NavMeshAgent::NextPosition() const {
    if (crowdIndex < 0) return Node().Position();
    return ToVec3(NavSystem::Get().World().Crowd().getAgent(crowdIndex)->npos);
}

Vec3 NavMeshAgent::Velocity() const {
    if (crowdIndex < 0) return {};
    return ToVec3(NavSystem::Get().World().Crowd().getAgent(crowdIndex)->vel);
}

void NavMeshAgent::SetSpeed(float newSpeed) {
    speed = newSpeed;
    SyncParameters();
}

void NavMeshAgent::SetAcceleration(float newAcceleration) {
    acceleration = newAcceleration;
    SyncParameters();
}

void NavMeshAgent::SetRadius(float newRadius) {
    radius = newRadius;
    SyncParameters();
}

void NavMeshAgent::SetHeight(float newHeight) {
    height = newHeight;
    SyncParameters();
}

void NavMeshAgent::SetAvoidance(bool avoidance) {
    hasAvoidance = avoidance;
    SyncParameters();
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    // No body stands at infinity, so the next step takes the agent to wherever the body is.
    if (update && !updatePosition) writtenPosition = Vec3(kInfinity);
    updatePosition = update;
}

// Without a slot there is nothing to update, since `Join` reads the settings afresh. Being stopped
// and having arrived each hold the speed at 0, so the agent walks on only when neither is true.
void NavMeshAgent::SyncParameters() const {
    if (crowdIndex < 0) return;
    const dtCrowdAgentParams params = Parameters(*this, isStopped || isArrived);
    NavSystem::Get().World().Crowd().updateAgentParameters(crowdIndex, &params);
}

void NavMeshAgent::BeforeStep(NavWorld& world) {
    if (!Join()) return;
    dtCrowdAgent& agent = *world.Crowd().getEditableAgent(crowdIndex);
    if (updatePosition) {
        // Someone else moved the body: the agent follows it, still bound where it was going.
        const Vec3 body = Node().Position();
        // Height is left out, so a body lifted straight up does not count as moved. A level shift
        // of 0.0005 units is ignored; one of 0.01 is followed.
        if (Length(Vec2(body.x - writtenPosition.x, body.z - writtenPosition.z)) > kFollowTolerance) {
            if (MoveTo(world, body)) {
                if (hasDestination) Plan(world);
            } else {
                agent.state = DT_CROWDAGENT_STATE_INVALID;
                // Remembering the place that failed keeps the search from running again every
                // frame until the body moves.
                writtenPosition = body;
            }
        }
    }
    // Checked anew every frame: with a stopping distance of 1.5 the agent halts at 1.4 units left
    // and sets off again if the goal slides away to 3. A stopping distance of 0 turns the check
    // off.
    const bool arrived = stoppingDistance > 0.f && HasPath() && RemainingDistance() <= stoppingDistance;
    if (arrived != isArrived) {
        isArrived = arrived;
        SyncParameters();
    }
}

void NavMeshAgent::AfterStep(NavWorld& world, float seconds) {
    if (crowdIndex < 0) return;
    const dtCrowdAgent& agent = *world.Crowd().getAgent(crowdIndex);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    if (updatePosition) {
        // Remembered so that the next `BeforeStep` can tell this move from someone else's.
        writtenPosition = ToVec3(agent.npos);
        Node().SetPosition(writtenPosition);
    }
    const Vec3 heading(agent.vel[0], 0.f, agent.vel[2]);
    // Only the level part of the velocity counts, so a slope does not tilt the body. At 120
    // degrees a second, a step of 0.02 seconds turns it by at most 2.4 degrees.
    if (updateRotation && seconds > 0.f && Length(heading) > kTurnMinSpeed) {
        Node().SetRotation(RotateTowards(Node().Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
}

}  // namespace platform
