#include "playtest/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/control/ManualMover.h"
#include "characters/control/PlayerController.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraController.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/actions/IngameAction.h"
#include "core/input/InputManager.h"
#include "core/input/TouchButton.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/CollectibleResourceProcessor.h"
#include "pickups/collect/CollectibleType.h"
#include "pickups/collect/Collector.h"
#include "pickups/props/DoorController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/widgets/WidgetSystem.h"
#include "playtest/Driver.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/ConeFOVWeapon.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/ZombieWeapon.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/pickers/WeaponPicker.h"

namespace playtest {

namespace {

using platform::Vec2;
using platform::Vec3;

/// Where the fingers land, as fractions of the screen from the top left: the stick low on the left half, the look
/// finger high on the right half, clear of the panel's buttons below it and of the pause button above it.
constexpr Vec2 kStickLanding{0.17f, 0.72f};
constexpr Vec2 kLookLanding{0.72f, 0.35f};
/// Pixels that the thumb pushes the stick; any push walks at full speed.
constexpr float kStickPush = 40.f;
/// Pixels that the look finger may wander from where it landed before it lifts and lands again.
constexpr Vec2 kLookRoom{250.f, 140.f};

/// A person's thumb turns the view at most this fast, and eases in on the last part of a turn.
constexpr float kMaxTurnDegreesPerSecond = 240.f;
constexpr float kTurnEase = 0.3f;          ///< Of the turn left, per frame.
constexpr float kFineTurnDegrees = 0.25f;  ///< The least step of an easing turn.
/// Frames without a turn after which the view has settled on what the look area told it.
constexpr int kSettleFrames = 15;
/// The view's pitch that the bot keeps to, in degrees up: a little inside the look's own limits.
constexpr float kLowestPitch = -80.f;
constexpr float kHighestPitch = 20.f;
/// Degrees below level that the bot looks while it walks.
constexpr float kWalkPitch = -5.f;
/// Frames that an enemy must be in view before the bot aims at it: a person's reaction; and frames that it goes on
/// watching an enemy that it has lost from view.
constexpr int kReactionFrames = 12;
constexpr int kWatchFrames = 120;

/// World units from a path corner at which it counts as reached, and frames between plans of the same walk.
constexpr float kCornerReach = 0.6f;
constexpr int kReplanFrames = 15;
constexpr float kGoalMoved = 2.f;  ///< World units that the goal may move before the path is planned again.
/// World units and frames over which the body must move while it walks, or it counts as stuck.
constexpr float kStuckDistance = 0.3f;
constexpr int kStuckFrames = 30;
/// Checks in a row that find the body stuck before it steps aside, the frames that it steps aside for, and the turns
/// from the blocked way that it tries, in degrees toward one side.
constexpr int kJamsBeforeSideStep = 2;
constexpr int kSideStepFrames = 45;
constexpr std::array<float, 5> kSideStepTurns{90.f, 135.f, -90.f, -135.f, 180.f};

/// World units before a closed door's leaf at which the bot stands to walk at it, within which that spot counts as
/// reached, and frames after which a door that does not open is left alone.
constexpr float kDoorStand = 2.5f;
constexpr float kDoorReach = 1.f;
constexpr int64_t kDoorFrames = 60 * 8;

/// World units within which the bot counts as beside its target, frames beside it after which it gives the target
/// up, frames for which it leaves it, and the world units by which such a target counts as farther than it is.
constexpr float kBesideDistance = 4.f;
constexpr int kGiveUpFrames = 60 * 5;
constexpr int64_t kGiveUpFor = 60 * 20;
constexpr float kGivenUpPenalty = 1000.f;
/// World units that a walk must bring a letter or a guard nearer within so many frames, or it is given up alike.
constexpr float kProgress = 1.f;
constexpr int64_t kNoProgressFrames = 60 * 10;
/// What a player makes out of its enemies: in view within this many world units and degrees of its view's heading
/// (the view turns as fast as the eye), heard within this many, and shown by a killer's prey arrows within this many.
/// It remembers where one was for so many frames of play.
constexpr float kSightRange = 70.f;
constexpr float kGlanceDegrees = 75.f;
constexpr float kHearing = 10.f;
constexpr float kArrowReach = 40.f;
constexpr int64_t kMemoryFrames = 60 * 8;
/// World units of a square of the map that the search looks over, within which its spot counts as looked over, and
/// the frames of staleness that a world unit of the way there weighs.
constexpr float kSearchSquare = 16.f;
constexpr float kLookedOver = 10.f;
constexpr float kSearchFramesPerUnit = 3.f;
/// A gunner walks up to this share of its gun's range from an enemy in view, and stands there shooting.
constexpr float kShootReach = 0.8f;
/// World units beyond the reach of a killer that faces it at which the bot backs away from it, and beyond that, in
/// which it waits for the killer to turn away before it walks up to strike.
constexpr float kSafety = 8.f;
constexpr float kWaitRoom = 3.f;
/// World units beyond the reach of a killer that faces it inside which a gunner backs away as it shoots.
constexpr float kGunnerRoom = 20.f;
/// World units inside its own reach at which a fighter stops walking up.
constexpr float kStrikeMargin = 0.5f;
/// Share of its reach inside which a swordsman that nothing can strike back at stands: a body that steps back before
/// the hit frame still takes the blow.
constexpr float kCloseIn = 0.6f;
/// World units beyond a killer's reach that a swordsman keeps between its swings, and beyond that, the room in which
/// it waits for one that outreaches it to turn away.
constexpr float kKiteRoom = 1.f;
/// World units of walk beyond which a guarding pickup is not worth the way, against the killer's.
constexpr float kGuardWalk = 70.f;
/// Seconds of guard below which a swordsman no longer counts on it: a swing takes about a third of a second to
/// land, and a killer that turns on it then must find it out of reach.
constexpr float kGuardSpare = 1.f;
/// Of a blow's data damage, the least that a swing deals before the player's upgrade.
constexpr float kLeastBlowShare = 0.8f;
/// World units from a weapon pickup of another role inside which a fighter turns aside from it.
constexpr float kPickupBerth = 3.f;
/// Degrees beyond the edge of a killer's cone at which it counts as facing the bot: it turns fast.
constexpr float kConeMargin = 60.f;
/// World units that a human without a weapon keeps from the killers.
constexpr float kFleeDistance = 15.f;
/// World units ahead that a retreat is tried on the navigation mesh, and the turns tried away from straight back.
constexpr float kRetreatProbe = 8.f;
constexpr std::array<float, 11> kRetreatTurns{0.f, 25.f, -25.f, 50.f, -50.f, 75.f, -75.f, 100.f, -100.f, 130.f, -130.f};

/// The heading of a ground direction, in degrees: 0 faces +z and 90 faces +x.
float YawOf(const Vec3& direction) {
    return std::atan2(direction.x, direction.z) * platform::kRadToDeg;
}

Vec3 Flat(const Vec3& v) {
    return {v.x, 0.f, v.z};
}

float FlatDistance(const Vec3& a, const Vec3& b) {
    return platform::Length(Flat(a - b));
}

/// World units of a walk along the mesh from `from` to `to`, or none when the mesh does not join them.
std::optional<float> WalkLength(const Vec3& from, const Vec3& to) {
    platform::NavMeshPath plan;
    if (!platform::NavMesh::CalculatePath(from, to, plan) || plan.status != platform::PathStatus::Complete) {
        return std::nullopt;
    }
    float length = 0.f;
    for (size_t i = 1; i < plan.corners.size(); ++i) length += platform::Distance(plan.corners[i - 1], plan.corners[i]);
    return length;
}

/// The point of the mesh under `point`, or `point` itself off the mesh.
Vec3 OnMesh(const Vec3& point, float reach) {
    platform::NavMeshHit hit;
    return platform::NavMesh::SamplePosition(point, reach, hit) ? hit.position : point;
}

const game::CameraConfig& LookSettings() {
    static const game::CameraConfig defaults;
    const game::GameManager* root = game::GameManager::Instance();
    return root && root->cameraConfig ? *root->cameraConfig : defaults;
}

game::Weapon* WeaponOf(const game::Character& body) {
    const game::CharacterWeaponManager* weapons = body.GetCharacterWeaponManager();
    return weapons ? weapons->GetWeapon() : nullptr;
}

/// How far a melee weapon's cone reaches from its holder, in world units; 0 for other weapons.
float ReachOf(const game::Character& body) {
    auto* cone = dynamic_cast<game::ConeFOVWeapon*>(WeaponOf(body));
    return cone ? cone->FieldOfView().ViewDistance() : 0.f;
}

/// Whether a killer that kills by touch reaches the player's body from as far as the player's blade reaches it, or
/// farther, give or take the room that the player keeps.
bool Outreaches(const game::Character& killer, const game::Character& player) {
    auto* claws = dynamic_cast<game::ZombieWeapon*>(WeaponOf(killer));
    return claws && claws->FieldOfView().ViewDistance() + player.Size() + kKiteRoom >=
                        ReachOf(player) + killer.Size() - kStrikeMargin;
}

/// Where shots and eyes meet a body: the middle of its capsule.
Vec3 AimPoint(const game::Character& body) {
    if (const platform::CharacterController* capsule = body.GetCharacterController()) return capsule->WorldCenter();
    return body.Node().Position() + platform::kUp;
}

/// The main camera, which first-person play looks through.
const platform::GameObject* Eye() {
    const game::GameManager* root = game::GameManager::Instance();
    const game::CameraController* rig = root ? root->MainCamera() : nullptr;
    const platform::Camera* camera = rig ? rig->MainCamera() : nullptr;
    return camera ? &camera->Node() : nullptr;
}

/// Whether the view ray from `eye` to the body's middle meets the body first, as the weapons' rays would.
bool Sees(const game::Character& player, const Vec3& eye, const game::Character& body) {
    const Vec3 toward = AimPoint(body) - eye;
    const float distance = platform::Length(toward);
    if (distance <= 0.f) return true;
    const auto hit = platform::Physics::Raycast(eye, toward / distance, distance + 1.f, player.FOVBlockLayer());
    return hit && hit->collider && &hit->collider->Node().Root() == &body.Node().Root();
}

/// The screen box of the shown widget drawn by `object`, as its centre in pixels from the top left.
std::optional<Vec2> CentreOf(const platform::GameObject& object) {
    for (const platform::WidgetInfo& widget : platform::WidgetSystem::List()) {
        if (widget.object == &object) return widget.topLeft + widget.size / 2.f;
    }
    return std::nullopt;
}

Vec2 ScreenPixels() {
    const platform::Vec2i size = platform::Input::ScreenSize();
    return {float(size.x), float(size.y)};
}

}  // namespace

Bot::~Bot() {
    Release();
}

void Bot::Act() {
    ++frames;
    game::GameManager* root = game::GameManager::Instance();
    game::LevelManager* level = game::LevelManager::Instance();
    game::Character* player = level ? level->Player() : nullptr;
    const game::PlayerController* panel = game::PlayerController::Instance();
    const bool isPlaying = root && level && player && panel && player->IsAlive() &&
                           root->GameStateController().CurrentGameState == game::GameState::IN_GAME &&
                           level->Result() == game::LevelResult::NotDecided && panel->Node().IsActiveInHierarchy() &&
                           platform::Time::Scale() > 0.f;
    if (!isPlaying) {
        Release();
        yaw.reset();
        pitch.reset();
        path.clear();
        pathFrame = -1;
        doorway.reset();
        letter = nullptr;
        seen = nullptr;
        watched = nullptr;
        matchFrame = -1;
        sightings.clear();
        searchSpots.clear();
        searchGoal = -1;
        return;
    }
    if (matchFrame < 0) matchFrame = frames;
    Play(*player);
}

void Bot::Play(game::Character& player) {
    if (button.isDown) Lift(kButtonFinger, button);

    const game::Role role = player.GetRole();
    game::Weapon* weapon = WeaponOf(player);
    Style style = Style::Flee;
    if (!game::EnumUti::IsHuman(role)) {
        style = Style::Hunt;
    } else if (dynamic_cast<game::RaycastWeapon*>(weapon)) {
        style = Style::Shoot;
    } else if (dynamic_cast<game::ConeFOVWeapon*>(weapon)) {
        style = Style::Strike;
    }

    // Whether the nearest enemy is in a fight with the bot: it aims at one that it has seen for a person's
    // reaction time.
    Notice(player);
    const std::optional<Target> enemyTarget = ChooseEnemy(player);
    const platform::GameObject* eye = Eye();
    const game::Character* enemy = enemyTarget ? enemyTarget->character : nullptr;
    const bool isInView = eye && enemy && Sees(player, eye->Position(), *enemy);
    seenFrames = isInView && enemy == seen ? seenFrames + 1 : isInView ? 1 : 0;
    seen = isInView ? enemy : nullptr;
    // An enemy lost behind a body or a bump for a moment is still watched, as a person keeps an eye on what chases.
    if (seenFrames >= kReactionFrames) watched = enemy;
    unseenFrames = isInView ? 0 : unseenFrames + 1;
    if (enemy != watched || unseenFrames > kWatchFrames) watched = nullptr;
    const bool isFighting = enemy && enemy == watched;

    // Between fights a human goes for the quest's letter; a hunter takes one only on the way to its prey.
    std::optional<Target> target = enemyTarget;
    const Vec3 at = player.Node().Position();
    // A swordsman without a guard does not stand up to a killer that outreaches it: the word wins as well.
    const bool isOutreached =
        style == Style::Strike && enemy && GuardLeft(player) <= kGuardSpare && Outreaches(*enemy, player);
    if (game::Collectible* found = isFighting && !isOutreached ? nullptr : LiveLetter()) {
        const Vec3 spot = found->Node().Position();
        const bool isOnTheWay = !enemyTarget || FlatDistance(at, spot) < FlatDistance(at, enemyTarget->position);
        if (style != Style::Hunt || isOnTheWay) target = Target{.kind = TargetKind::Letter, .position = spot};
    }
    // A swordsman cannot outrun a killer that kills by touch, nor outlast it blow for blow: it takes what keeps
    // killers off it first, when one lies in the level.
    if (style == Style::Strike && enemyTarget) {
        if (game::Collectible* found = LiveGuard(player)) {
            target = Target{.kind = TargetKind::Guard, .position = found->Node().Position()};
        }
    }
    // With no enemy known and nothing to fetch, it looks the map over as a player does.
    if (!target) target = Search(player);
    // A target that the bot stands beside for long without its end is out of reach, walled in or up on something:
    // the bot leaves it for a while and goes after the others.
    const void* targetId = !target || target->kind == TargetKind::Search ? nullptr
                           : target->kind == TargetKind::Letter          ? static_cast<const void*>(letter.Get())
                           : target->kind == TargetKind::Guard           ? static_cast<const void*>(guard.Get())
                                                                         : static_cast<const void*>(target->character);
    if (target && FlatDistance(target->position, at) < kBesideDistance) {
        if (++besideFrames > kGiveUpFrames) {
            givenUp = targetId;
            givenUpUntil = frames + kGiveUpFor;
            besideFrames = 0;
        }
    } else {
        besideFrames = 0;
    }
    // A letter or a guard that no walk brings nearer lies out of reach, as inside a solid prop: it is left alike.
    if (target && target->kind != TargetKind::Enemy && target->kind != TargetKind::Search) {
        const float distance = FlatDistance(target->position, at);
        if (targetId != approached || distance < nearestYet - kProgress) {
            approached = targetId;
            nearestYet = distance;
            approachFrame = frames;
        } else if (frames - approachFrame > kNoProgressFrames) {
            givenUp = targetId;
            givenUpUntil = frames + kGiveUpFor;
            approached = nullptr;
        }
    }
    Vec3 direction = Walk(player, target, style);
    // A fighter keeps its blade: it walks round the weapon pickups of other roles instead of onto them.
    if (style == Style::Strike && platform::Length(direction) > 0.f) {
        for (const game::WeaponPicker* pickup : platform::Scenes().FindAll<game::WeaponPicker>()) {
            const Vec3 away = Flat(at - pickup->Node().Position());
            const float distance = platform::Length(away);
            if (pickup->GetRole() == role || distance >= kPickupBerth || distance <= 0.f) continue;
            if (platform::dot(direction, away) >= 0.f) continue;
            direction = platform::Normalize(direction + away / distance * (kPickupBerth / distance));
        }
    }
    direction = Unjam(player, direction);
    Steer(player, direction);

    // It looks at the enemy that it fights, and otherwise where it walks: up close to a door, that is the door.
    if (eye && isFighting) {
        const Vec3 toward = AimPoint(*enemy) - eye->Position();
        Look(player, YawOf(toward), std::atan2(toward.y, platform::Length(Flat(toward))) * platform::kRadToDeg);
    } else if (platform::Length(direction) > 0.f) {
        Look(player, YawOf(direction), kWalkPitch);
    } else if (target) {
        Look(player, YawOf(target->position - at), kWalkPitch);
    } else {
        Look(player, player.Node().LocalEulerAngles().y, kWalkPitch);
    }
}

Vec3 Bot::Unjam(const game::Character& player, const Vec3& direction) {
    if (frames < dodgeUntil) return dodge;
    const Vec3 at = player.Node().Position();
    if (platform::Length(direction) == 0.f) {
        lastSpot = at;
        lastSpotFrame = frames;
        jams = 0;
        return direction;
    }
    // A body that pushes on but does not move is caught on something: it jumps and plans its walk again, and when
    // that does not free it, it steps aside for a moment, as a big body caught on a corner must.
    if (frames - lastSpotFrame >= kStuckFrames) {
        if (FlatDistance(at, lastSpot) < kStuckDistance) {
            // The jump button answers a finger that lands while the look finger holds the look area.
            if (!look.isDown) Put(kLookFinger, look, ScreenPixels() * kLookLanding);
            TapJump();
            pathFrame = -1;
            if (++jams >= kJamsBeforeSideStep) {
                jams = 0;
                dodgeSide = -dodgeSide;
                dodge = SideStep(at, direction);
                dodgeUntil = frames + kSideStepFrames;
            }
        } else {
            jams = 0;
        }
        lastSpot = at;
        lastSpotFrame = frames;
    }
    return direction;
}

Vec3 Bot::SideStep(const Vec3& from, const Vec3& blocked) const {
    const Vec3 ahead = platform::Normalize(Flat(blocked));
    Vec3 best = -ahead;
    float bestOpen = -1.f;
    for (const float turn : kSideStepTurns) {
        const Vec3 direction = platform::AngleAxis(turn * dodgeSide, platform::kUp) * ahead;
        platform::NavMeshHit hit;
        const float open = platform::NavMesh::Raycast(from, from + direction * kRetreatProbe, hit)
                               ? FlatDistance(hit.position, from)
                               : kRetreatProbe;
        // The first side wins a tie, and the sides take turns from one jam to the next.
        if (open > bestOpen + kCornerReach) {
            bestOpen = open;
            best = direction;
        }
    }
    return best;
}

std::optional<Bot::Target> Bot::ChooseEnemy(const game::Character& player) const {
    const game::LevelManager* level = game::LevelManager::Instance();
    const bool isHuman = game::EnumUti::IsHuman(player.GetRole());
    const Vec3 at = player.Node().Position();
    std::optional<Target> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const platform::Ref<game::Character>& entry : level->Characters()) {
        game::Character* body = entry.Get();
        if (!body || body == &player || !body->IsAlive() || !body->CanDie()) continue;
        if (game::EnumUti::IsHuman(body->GetRole()) == isHuman) continue;
        const auto known = std::ranges::find(sightings, body, &Sighting::body);
        if (known == sightings.end()) continue;
        // One given up on comes last.
        const float penalty = body == givenUp && frames < givenUpUntil ? kGivenUpPenalty : 0.f;
        const float distance = platform::Distance(at, known->position) + penalty;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = Target{.kind = TargetKind::Enemy, .character = body, .position = known->position};
        }
    }
    return best;
}

void Bot::Notice(const game::Character& player) {
    const Vec3 at = player.Node().Position();
    const platform::GameObject* eye = Eye();
    const bool isHuman = game::EnumUti::IsHuman(player.GetRole());
    const bool hasArrows = player.GetRole() == game::Role::NextBot;
    const float viewYaw = player.Node().LocalEulerAngles().y;
    for (const platform::Ref<game::Character>& entry : game::LevelManager::Instance()->Characters()) {
        const game::Character* body = entry.Get();
        if (!body || body == &player || !body->IsAlive() || game::EnumUti::IsHuman(body->GetRole()) == isHuman)
            continue;
        const Vec3 there = body->Node().Position();
        const float distance = FlatDistance(at, there);
        const bool isInSight = eye && distance < kSightRange &&
                               std::abs(platform::DeltaAngle(viewYaw, YawOf(there - at))) < kGlanceDegrees &&
                               Sees(player, eye->Position(), *body);
        if (!isInSight && distance >= kHearing && !(hasArrows && body->CanDie() && distance < kArrowReach)) continue;
        const auto known = std::ranges::find(sightings, body, &Sighting::body);
        if (known == sightings.end()) {
            sightings.push_back({.body = body, .position = there, .frame = frames});
        } else {
            *known = {.body = body, .position = there, .frame = frames};
        }
    }
    // An enemy not made out where it was last seen, once the bot stands there, has moved on.
    std::erase_if(sightings, [&](const Sighting& seen) {
        const bool isAlive = std::ranges::any_of(game::LevelManager::Instance()->Characters(), [&](const auto& entry) {
            return entry.Get() == seen.body && seen.body->IsAlive();
        });
        const bool isGone = seen.frame < frames && FlatDistance(at, seen.position) < kBesideDistance;
        return !isAlive || isGone || frames - seen.frame > kMemoryFrames;
    });
}

std::optional<Bot::Target> Bot::Search(const game::Character& player) {
    const Vec3 at = player.Node().Position();
    const game::LevelManager* level = game::LevelManager::Instance();
    if (searchSpots.empty()) {
        // The map is cut into squares, each looked over from the mesh's point nearest its middle.
        const int across = std::max(1, int(std::ceil(level->MapSize() / kSearchSquare)));
        const Vec3 corner = level->MapCenter() - Vec3(level->MapSize() / 2.f, 0.f, level->MapSize() / 2.f);
        for (int row = 0; row < across; ++row) {
            for (int column = 0; column < across; ++column) {
                const Vec3 middle =
                    corner + Vec3((float(column) + 0.5f) * kSearchSquare, 0.f, (float(row) + 0.5f) * kSearchSquare);
                platform::NavMeshHit hit;
                if (platform::NavMesh::SamplePosition(middle, kSearchSquare / 2.f, hit)) {
                    searchSpots.push_back({.position = hit.position});
                }
            }
        }
        searchGoal = -1;
    }
    if (searchSpots.empty()) return std::nullopt;
    for (SearchSpot& spot : searchSpots) {
        if (FlatDistance(spot.position, at) < kLookedOver) spot.visited = frames;
    }
    // A spot that no walk brings nearer is put back, as if visited.
    if (searchGoal >= 0) {
        const float distance = FlatDistance(searchSpots[size_t(searchGoal)].position, at);
        if (distance < searchNearest - kProgress) {
            searchNearest = distance;
            searchSince = frames;
        } else if (frames - searchSince > kNoProgressFrames) {
            searchSpots[size_t(searchGoal)].visited = frames;
            searchGoal = -1;
        }
    }
    if (searchGoal < 0 || searchSpots[size_t(searchGoal)].visited == frames) {
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < searchSpots.size(); ++i) {
            const float score =
                float(searchSpots[i].visited) + FlatDistance(searchSpots[i].position, at) * kSearchFramesPerUnit;
            if (score < best) {
                best = score;
                searchGoal = int(i);
            }
        }
        searchNearest = FlatDistance(searchSpots[size_t(searchGoal)].position, at);
        searchSince = frames;
    }
    return Target{.kind = TargetKind::Search, .position = searchSpots[size_t(searchGoal)].position};
}

game::Collectible* Bot::LiveLetter() {
    const auto isLive = [this](const game::Collectible* pickup) {
        return pickup && pickup->Node().IsActiveInHierarchy() && pickup->IsAlive() && pickup->parameter &&
               pickup->parameter->IsLetterCollectible() && !(pickup == givenUp && frames < givenUpUntil);
    };
    // The quest lays one letter at a time, far off: a look now and then finds the next soon enough.
    if (!isLive(letter.Get()) && (letterFrame < 0 || frames - letterFrame >= kReplanFrames)) {
        letterFrame = frames;
        letter = nullptr;
        for (game::Collectible* pickup : platform::Scenes().FindAll<game::Collectible>()) {
            if (isLive(pickup)) {
                letter = pickup;
                break;
            }
        }
    }
    return isLive(letter.Get()) ? letter.Get() : nullptr;
}

game::Collectible* Bot::LiveGuard(const game::Character& player) {
    const Vec3 at = player.Node().Position();
    const auto isLive = [this, &at](const game::Collectible* pickup) {
        if (!pickup || !pickup->Node().IsActiveInHierarchy() || !pickup->IsAlive() || !pickup->parameter) return false;
        if (pickup == givenUp && frames < givenUpUntil) return false;
        const bool guards = pickup->parameter->Grants(game::CollectibleType::Shield) ||
                            pickup->parameter->Grants(game::CollectibleType::Invisible);
        return guards && FlatDistance(pickup->Node().Position(), at) < kGuardWalk;
    };
    if (!isLive(guard.Get()) && (guardFrame < 0 || frames - guardFrame >= kReplanFrames)) {
        guardFrame = frames;
        guard = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (game::Collectible* pickup : platform::Scenes().FindAll<game::Collectible>()) {
            const float distance = isLive(pickup) ? FlatDistance(pickup->Node().Position(), at) : best;
            if (distance < best) {
                for (const game::CollectibleResource& grant : pickup->parameter->Resources()) {
                    const bool isGuard = grant.collectibleType == game::CollectibleType::Shield ||
                                         grant.collectibleType == game::CollectibleType::Invisible;
                    if (isGuard && std::ranges::find(guardGrants, grant) == guardGrants.end()) {
                        guardGrants.push_back(grant);
                    }
                }
                best = distance;
                guard = pickup;
            }
        }
    }
    game::Collectible* found = isLive(guard.Get()) ? guard.Get() : nullptr;
    if (!found) return nullptr;
    // One in effect is ridden out, and the next fetched so as to arrive as it runs out.
    const float walk = FlatDistance(found->Node().Position(), at) / std::max(player.Speed(), 1.f);
    return GuardLeft(player) <= kGuardSpare + walk ? found : nullptr;
}

float Bot::GuardLeft(const game::Character& player) const {
    if (player.CanDie()) return 0.f;
    const float played = float(frames - matchFrame) * Driver::kFrameSeconds;
    float left = matchFrame < 0 ? 0.f : game::IngameAction::kSafeStartSeconds - played;
    const float now = platform::Time::Now();
    for (const game::CollectibleResource& grant : guardGrants) {
        const game::Collector::Stack* effects = player.GetCollector().GetProcessors(grant);
        if (!effects) continue;
        for (const auto& effect : *effects) {
            if (!effect || !effect->IsAvailable()) continue;
            const float seconds = effect->Resource().TimeEffective();
            if (seconds < 0.f || std::isinf(seconds)) return std::numeric_limits<float>::infinity();
            left = std::max(left, effect->TimeCollected() + seconds - now);
        }
    }
    return std::max(left, 0.f);
}

std::optional<Bot::Doorway> Bot::DoorToward(const Vec3& from, const Vec3& goal) const {
    std::optional<Doorway> best;
    float bestLength = std::numeric_limits<float>::infinity();
    for (game::DoorController* door : platform::Scenes().FindAll<game::DoorController>()) {
        if (door->IsOpen() || (door == doorGivenUp && frames < doorGivenUpUntil)) continue;
        const platform::GameObject& hinge = door->Node();
        const platform::Collider* leaf = hinge.Get<platform::Collider>();
        const Vec3 middle = leaf ? leaf->WorldBounds().Center() : hinge.Position();
        const Vec3 across = Flat(hinge.Forward());
        if (platform::Length(across) == 0.f) continue;
        // The leaf stands across its doorway: one side of it must join the bot, and the other the goal.
        for (const float side : {1.f, -1.f}) {
            const Vec3 before = OnMesh(middle + side * kDoorStand * platform::Normalize(across), kDoorStand);
            const Vec3 beyond = OnMesh(middle - side * kDoorStand * platform::Normalize(across), kDoorStand);
            const std::optional<float> toDoor = WalkLength(from, before);
            const std::optional<float> fromDoor = toDoor ? WalkLength(beyond, goal) : std::nullopt;
            if (!fromDoor || *toDoor + *fromDoor >= bestLength) continue;
            bestLength = *toDoor + *fromDoor;
            best = Doorway{.door = door, .before = before, .middle = middle};
        }
    }
    return best;
}

Vec3 Bot::Walk(const game::Character& player, const std::optional<Target>& target, Style style) {
    const Vec3 at = player.Node().Position();
    // The nearest living killer that kills by touch and could turn on the bot: close, and facing it. How close is
    // measured between the bodies' surface and the tip of the killer's reach, as its cone measures.
    const game::Character* killer = nullptr;
    float killerGap = std::numeric_limits<float>::infinity();
    bool isFacingBot = false;
    if (game::EnumUti::IsHuman(player.GetRole())) {
        for (const platform::Ref<game::Character>& entry : game::LevelManager::Instance()->Characters()) {
            const game::Character* body = entry.Get();
            // One that cannot kill for now, held still by the level, is no danger.
            if (!body || !body->IsAlive() || !body->CanKill() || game::EnumUti::IsHuman(body->GetRole())) continue;
            auto* claws = dynamic_cast<game::ZombieWeapon*>(WeaponOf(*body));
            if (!claws) continue;
            const Vec3 toward = Flat(at - body->Node().Position());
            const float gap = platform::Length(toward) - player.Size() - claws->FieldOfView().ViewDistance();
            if (gap >= killerGap) continue;
            killer = body;
            killerGap = gap;
            const float off = platform::Angle(Flat(body->Node().Forward()), toward);
            isFacingBot = off < claws->FieldOfView().FovAngle() / 2.f + kConeMargin;
        }
    }
    const bool isThreatened = killer && isFacingBot && killerGap < kSafety;

    if (target && target->kind != TargetKind::Enemy) {
        // On the way to a letter or a guard it still gives way to a killer that would catch it, unless the way
        // leads away from that killer anyway.
        const bool isInDanger = style == Style::Flee    ? killer && killerGap < kFleeDistance
                                : style == Style::Shoot ? killer && isFacingBot && killerGap < kGunnerRoom
                                                        : isThreatened;
        const Vec3 way = PathToward(at, target->position);
        if (style != Style::Hunt && isInDanger && platform::dot(way, Flat(at - killer->Node().Position())) <= 0.f) {
            return AwayFrom(at, killer->Node().Position());
        }
        return way;
    }

    switch (style) {
        case Style::Hunt: return target ? PathToward(at, target->position) : Vec3(0.f);
        case Style::Flee:
            return killer && killerGap < kFleeDistance ? AwayFrom(at, killer->Node().Position()) : Vec3(0.f);
        case Style::Shoot: {
            const auto* gun = dynamic_cast<const game::RaycastWeapon*>(WeaponOf(player));
            const float range = gun && gun->Data() ? gun->Data()->Range() : 0.f;
            // Backing away while it shoots buys the time that a charging killer takes to fall. A killer that kills
            // by touch runs faster than a gunner walks, so one that comes at the bot is backed away from as soon as
            // the gun reaches it: every step of the way is a shot more.
            const bool isCharged = killer && isFacingBot &&
                                   (killerGap < kGunnerRoom || FlatDistance(at, killer->Node().Position()) < range);
            if (isCharged) return AwayFrom(at, killer->Node().Position());
            if (killer && killerGap < kSafety) return AwayFrom(at, killer->Node().Position());
            if (!target) return Vec3(0.f);
            const platform::GameObject* eye = Eye();
            const bool isInView = eye && target->character && Sees(player, eye->Position(), *target->character);
            const float reach = range * kShootReach;
            if (isInView && FlatDistance(at, target->position) < reach) return Vec3(0.f);
            return PathToward(at, target->position);
        }
        case Style::Strike: {
            if (!target) return Vec3(0.f);
            // Another killer that turns on it comes first; while nothing can kill it, none does.
            if (GuardLeft(player) <= kGuardSpare && isThreatened && killer != target->character) {
                return AwayFrom(at, killer->Node().Position());
            }
            return Fence(player, *target->character);
        }
    }
    return Vec3(0.f);
}

Vec3 Bot::Fence(const game::Character& player, game::Character& enemy) {
    const Vec3 at = player.Node().Position();
    const Vec3 there = enemy.Node().Position();
    const float distance = FlatDistance(at, there);
    // The blade reaches the enemy's body from this far between the two middles.
    const float reach = ReachOf(player) + enemy.Size();
    auto* claws = dynamic_cast<game::ZombieWeapon*>(WeaponOf(enemy));
    if (GuardLeft(player) > kGuardSpare || !claws) {
        // Nothing kills it at a touch: it walks in well inside its reach, so that the blow lands at the hit frame
        // even on a body that steps back.
        return distance > reach * kCloseIn ? PathToward(at, there) : Vec3(0.f);
    }
    const float theirReach = claws->FieldOfView().ViewDistance() + player.Size();
    const float off = platform::Angle(Flat(enemy.Node().Forward()), Flat(at - there));
    const bool isFacing = off < claws->FieldOfView().FovAngle() / 2.f + kConeMargin;
    const bool isReady = !player.IsAttacking();
    // A killer that one more blow fells is met at the blade's tip: the sword reaches it first and lands sooner.
    const auto* blade = dynamic_cast<const game::ConeFOVData*>(player.DataRole());
    const float leastBlow = blade ? kLeastBlowShare * blade->Damage() : 0.f;
    if (isReady && enemy.GetHealth().CurrentHealth() <= leastBlow) {
        return distance > reach - kStrikeMargin ? PathToward(at, there) : Vec3(0.f);
    }
    // Between its swings, while the blade is still coming back, it keeps out of a facing killer's reach.
    if (isFacing && distance < theirReach + kKiteRoom) return AwayFrom(at, there);
    if (!isFacing || !Outreaches(enemy, player)) {
        // Behind a killer, or beyond the reach of a shorter one, it steps up to its blade's tip for the next swing.
        return isReady && distance > reach - kStrikeMargin ? PathToward(at, there) : Vec3(0.f);
    }
    // One that outreaches it and faces it is waited out beyond its reach, until it turns to someone else.
    return distance < theirReach + kKiteRoom + kWaitRoom ? AwayFrom(at, there) : Vec3(0.f);
}

Vec3 Bot::PathToward(const Vec3& from, const Vec3& goal) {
    if (doorway) {
        const game::DoorController* door = doorway->door.Get();
        const bool isDone = !door || door->IsOpen();
        if (isDone || (doorway->isClose && frames - doorway->since > kDoorFrames)) {
            // A door that does not open to the look is left alone for a while.
            if (!isDone) {
                doorGivenUp = door;
                doorGivenUpUntil = frames + kGiveUpFor;
            }
            doorway.reset();
            pathFrame = -1;
        } else if (!doorway->isClose && FlatDistance(from, doorway->before) > kDoorReach) {
            return FollowPath(from, doorway->before);
        } else {
            // Up close it walks at the leaf, so that its view falls on it: the door opens to the player's look.
            if (!doorway->isClose) doorway->since = frames;
            doorway->isClose = true;
            const Vec3 toward = Flat(doorway->middle - from);
            return platform::Length(toward) > 0.f ? platform::Normalize(toward) : Vec3(0.f);
        }
    }
    const Vec3 direction = FollowPath(from, goal);
    if (pathFrame == frames && !isPathComplete) {
        if ((doorway = DoorToward(OnMesh(from, 2.f), OnMesh(goal, 4.f)))) {
            pathFrame = -1;
            return PathToward(from, goal);
        }
    }
    return direction;
}

Vec3 Bot::FollowPath(const Vec3& from, const Vec3& goal) {
    const bool isStale =
        pathFrame < 0 || frames - pathFrame >= kReplanFrames || FlatDistance(goal, pathGoal) > kGoalMoved;
    if (isStale) {
        platform::NavMeshPath plan;
        path.clear();
        isPathComplete = false;
        if (platform::NavMesh::CalculatePath(OnMesh(from, 2.f), OnMesh(goal, 4.f), plan)) {
            path = plan.corners;
            isPathComplete = plan.status == platform::PathStatus::Complete;
        }
        pathGoal = goal;
        pathFrame = frames;
    }
    while (!path.empty() && FlatDistance(path.front(), from) < kCornerReach) path.erase(path.begin());
    const Vec3 next = path.empty() ? goal : path.front();
    const Vec3 toward = Flat(next - from);
    return platform::Length(toward) > 0.f ? platform::Normalize(toward) : Vec3(0.f);
}

Vec3 Bot::AwayFrom(const Vec3& from, const Vec3& danger) const {
    Vec3 back = Flat(from - danger);
    back = platform::Length(back) > 0.f ? platform::Normalize(back) : platform::kForward;
    // The way with the most open ground, favouring straight back: a wall or a corner behind is where it is caught.
    Vec3 best = back;
    float bestScore = -std::numeric_limits<float>::infinity();
    std::optional<Vec3> friendly;
    float friendDistance = std::numeric_limits<float>::infinity();
    for (const platform::Ref<game::Character>& entry : game::LevelManager::Instance()->Characters()) {
        const game::Character* body = entry.Get();
        if (!body || body->IsPlayer() || !body->IsAlive() || !game::EnumUti::IsHuman(body->GetRole())) continue;
        const Vec3 toward = Flat(body->Node().Position() - from);
        if (platform::Length(toward) > 0.f && platform::Length(toward) < friendDistance) {
            friendDistance = platform::Length(toward);
            friendly = platform::Normalize(toward);
        }
    }
    for (float turn : kRetreatTurns) {
        const Vec3 direction = platform::AngleAxis(turn, platform::kUp) * back;
        platform::NavMeshHit hit;
        const Vec3 end = from + direction * kRetreatProbe;
        const float open =
            platform::NavMesh::Raycast(from, end, hit) ? FlatDistance(hit.position, from) : kRetreatProbe;
        float score = open * (1.5f + std::cos(turn * platform::kDegToRad));
        // Toward friends, who keep a chasing killer busy.
        if (friendly) score += kRetreatProbe * platform::dot(direction, *friendly);
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

void Bot::Look(const game::Character& player, float wantedYaw, float wantedPitch) {
    const game::PerspectiveCamera* head = player.GetPerspectiveCamera();
    if (!yaw || framesSinceTurn >= kSettleFrames) {
        yaw = player.Node().LocalEulerAngles().y;
        pitch = head ? game::ManualMover::PitchOf(head->Node()) : 0.f;
    }
    const float maxStep = kMaxTurnDegreesPerSecond * Driver::kFrameSeconds;
    const auto stepOf = [&](float left) {
        const float limit = std::min(maxStep, std::max(kFineTurnDegrees, std::abs(left) * kTurnEase));
        return std::clamp(left, -limit, limit);
    };
    const float yawStep = stepOf(platform::DeltaAngle(*yaw, wantedYaw));
    const float pitchStep = stepOf(std::clamp(wantedPitch, kLowestPitch, kHighestPitch) - *pitch);
    if (std::abs(yawStep) < 0.01f && std::abs(pitchStep) < 0.01f) {
        ++framesSinceTurn;
        return;
    }

    const Vec2 screen = ScreenPixels();
    if (!look.isDown) {
        Put(kLookFinger, look, screen * kLookLanding);
        return;
    }
    // The look area turns by the share of the screen that the finger crossed, times the sensitivity.
    const game::CameraConfig& settings = LookSettings();
    const Vec2 drag{yawStep * screen.x / (100.f * settings.SensitivityX()),
                    -pitchStep * screen.y / (100.f * settings.SensitivityY())};
    const Vec2 next = look.at + drag;
    if (std::abs(next.x - look.landing.x) > kLookRoom.x || std::abs(next.y - look.landing.y) > kLookRoom.y) {
        Lift(kLookFinger, look);
        return;
    }
    Put(kLookFinger, look, next);
    *yaw += yawStep;
    *pitch += pitchStep;
    framesSinceTurn = 0;
}

void Bot::Steer(const game::Character& player, const Vec3& direction) {
    if (platform::Length(direction) == 0.f) {
        if (stick.isDown) Lift(kStickFinger, stick);
        return;
    }
    const Vec2 screen = ScreenPixels();
    if (!stick.isDown) {
        Put(kStickFinger, stick, screen * kStickLanding);
        return;
    }
    // A stick that the game has centred and let go of answers nothing until the thumb lands again.
    if (stick.at != stick.landing && game::InputManager::GetMoveInput() == Vec2(0.f)) {
        Lift(kStickFinger, stick);
        return;
    }
    const platform::GameObject& body = player.Node();
    const Vec2 push{platform::dot(direction, body.Right()), platform::dot(direction, body.Forward())};
    const Vec2 unit = platform::Length(push) > 0.f ? platform::Normalize(push) : Vec2(0.f, 1.f);
    // Up the screen is forward.
    Put(kStickFinger, stick, stick.landing + Vec2(unit.x, -unit.y) * kStickPush);
}

void Bot::TapJump() {
    // A finger that lands on the right half takes the look area when it is free, so the jump waits for the look
    // finger to hold it.
    const game::PlayerController* panel = game::PlayerController::Instance();
    if (button.isDown || !look.isDown || !panel || !panel->JumpButton) return;
    if (const std::optional<Vec2> centre = CentreOf(panel->JumpButton->Node())) Put(kButtonFinger, button, *centre);
}

void Bot::Put(int fingerId, Finger& finger, const Vec2& position) {
    if (!finger.isDown) {
        driver->Touch(fingerId, platform::TouchPhase::Began, position);
        finger = {.isDown = true, .landing = position, .at = position};
        return;
    }
    driver->Touch(fingerId, platform::TouchPhase::Moved, position);
    finger.at = position;
}

void Bot::Lift(int fingerId, Finger& finger) {
    if (!finger.isDown) return;
    if (driver->HasQuit()) {
        finger.isDown = false;
        return;
    }
    driver->Touch(fingerId, platform::TouchPhase::Ended, finger.at);
    finger.isDown = false;
}

void Bot::Release() {
    Lift(kStickFinger, stick);
    Lift(kLookFinger, look);
    Lift(kButtonFinger, button);
}

}  // namespace playtest
