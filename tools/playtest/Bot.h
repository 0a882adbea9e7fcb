#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pickups/collect/CollectibleResource.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace game {
class Character;
class Collectible;
class DoorController;
}  // namespace game

namespace playtest {

class Driver;

/// Plays the player's side of a match. It reads the world, but acts only as a person does: through the thumb stick,
/// the look area and the panel's buttons, with real touches. It walks navigation paths to its targets, turns at a
/// human pace, keeps its distance from killers that kill by touch, and as a killer hunts the humans down. Between
/// fights it walks onto the letters of the side quest, and it opens the closed doors that its way leads through by
/// looking at them up close. A swordsman fights at the tip of its blade: it takes a shield or invisibility when one
/// lies in the level, strikes up close while nothing can kill it, and otherwise keeps out of a killer's reach between
/// its own swings. Outside a running match it lifts its fingers and leaves the screens alone.
class Bot {
public:
    explicit Bot(Driver& driver) : driver(&driver) {}
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Reads the world and puts down, moves or lifts its fingers for the coming frame.
    void Act();
    /// Lifts every finger that it holds.
    void Release();

    /// The finger ids it touches with, clear of those that `press` and scripts use.
    static constexpr int kStickFinger = 90;
    static constexpr int kLookFinger = 91;
    static constexpr int kButtonFinger = 92;

private:
    /// What the bot goes after: an enemy, the side quest's live letter, or a pickup that guards it in a fight.
    /// Weapon pickups may join as a further kind.
    /// `Search` is a part of the map not looked over for the longest while, walked to when no enemy is known.
    enum class TargetKind : uint8_t { Enemy, Letter, Guard, Search };
    struct Target {
        TargetKind kind = TargetKind::Enemy;
        game::Character* character = nullptr;  ///< The enemy, for `Enemy`.
        platform::Vec3 position{0.f};          ///< Where it stands, on the ground.
    };
    /// A closed door that the walk leads through: the spot before it on the bot's side, and its leaf's middle.
    struct Doorway {
        platform::Ref<game::DoorController> door;
        platform::Vec3 before{0.f};
        platform::Vec3 middle{0.f};
        bool isClose = false;  ///< It has reached the spot before the door and walks at the leaf...
        int64_t since = 0;     ///< ...since this frame of play.
    };
    /// How the player's weapon wants the bot to meet an enemy.
    enum class Style : uint8_t { Shoot, Strike, Hunt, Flee };

    /// One finger on the screen, in pixels from the top left.
    struct Finger {
        bool isDown = false;
        platform::Vec2 landing{0.f};
        platform::Vec2 at{0.f};
    };

    /// Where an enemy was last made out, and when, in frames of play.
    struct Sighting {
        const game::Character* body = nullptr;
        platform::Vec3 position{0.f};
        int64_t frame = 0;
    };
    /// A part of the map that the search looks over: a spot on the navigation mesh, and the frame of play at which
    /// the bot last came near it or gave it up, which puts it back in the order.
    struct SearchSpot {
        platform::Vec3 position{0.f};
        int64_t visited = 0;
    };

    /// One frame of a match: choose, walk, look.
    void Play(game::Character& player);
    /// Takes note of the enemies that a player would make out now: in view on the screen, heard close by, or shown
    /// by a killer's prey arrows; and forgets those that are dead, long unseen, or not where they were last seen.
    void Notice(const game::Character& player);
    /// The nearest enemy that the bot knows of, where it was last made out, one given up on only when there is no
    /// other.
    std::optional<Target> ChooseEnemy(const game::Character& player) const;
    /// The next part of the map to look over for an enemy that nobody has in view: the spot longest unvisited, the
    /// nearer first among those alike, that a walk reaches.
    std::optional<Target> Search(const game::Character& player);
    /// The side quest's letter lying in the level, looked for again every few frames; null when there is none.
    game::Collectible* LiveLetter();
    /// The nearest pickup that keeps killers off the player for a while (a shield or invisibility), looked for again
    /// every few frames; null when none lies in the level or one is in effect.
    game::Collectible* LiveGuard(const game::Character& player);
    /// Seconds for which nothing can kill the player yet, as far as the bot knows: what is left of the match's safe
    /// start and of the guarding pickups that it took; 0 while it can die.
    float GuardLeft(const game::Character& player) const;
    /// The walk of a swordsman toward or away from the enemy that it fights.
    platform::Vec3 Fence(const game::Character& player, game::Character& enemy);
    /// The closed door through which a walk from `from` reaches `goal` by the shortest way, when there is one.
    std::optional<Doorway> DoorToward(const platform::Vec3& from, const platform::Vec3& goal) const;
    /// The world direction (on the ground) to walk this frame, or zero to stand.
    platform::Vec3 Walk(const game::Character& player, const std::optional<Target>& target, Style style);
    /// The ground direction toward `goal` along the navigation mesh, through the closed door in the way if any.
    platform::Vec3 PathToward(const platform::Vec3& from, const platform::Vec3& goal);
    /// The ground direction along the planned corners toward `goal`, planning again when stale.
    platform::Vec3 FollowPath(const platform::Vec3& from, const platform::Vec3& goal);
    /// A ground direction away from `danger` that the navigation mesh lets the bot walk.
    platform::Vec3 AwayFrom(const platform::Vec3& from, const platform::Vec3& danger) const;
    /// The walk for this frame once a body caught on something has been freed: `direction` itself, or a step aside.
    platform::Vec3 Unjam(const game::Character& player, const platform::Vec3& direction);
    /// The way aside from a `blocked` walk with the most open ground on the navigation mesh.
    platform::Vec3 SideStep(const platform::Vec3& from, const platform::Vec3& blocked) const;
    /// Turns toward the yaw and pitch, no faster than a person's thumb.
    void Look(const game::Character& player, float yaw, float pitch);
    /// Pushes the stick toward a world direction, or lifts the thumb for zero.
    void Steer(const game::Character& player, const platform::Vec3& direction);
    /// Taps the jump button; the finger lifts on the next frame.
    void TapJump();

    /// Lands a finger at `position`, or moves it there when it is down.
    void Put(int fingerId, Finger& finger, const platform::Vec2& position);
    void Lift(int fingerId, Finger& finger);

    Driver* driver;
    Finger stick;
    Finger look;
    Finger button;
    /// The view's yaw and pitch that the look area has been told, in degrees; unknown until the bot first looks.
    std::optional<float> yaw;
    std::optional<float> pitch;
    int framesSinceTurn = 0;
    /// The path being walked and when it was planned, in frames of play.
    std::vector<platform::Vec3> path;
    platform::Vec3 pathGoal{0.f};
    int64_t frames = 0;
    int64_t pathFrame = -1;
    bool isPathComplete = false;  ///< The mesh joins the path's start and its goal.
    /// Where the body stood a while ago, to notice being stuck.
    platform::Vec3 lastSpot{0.f};
    int64_t lastSpotFrame = 0;
    /// Checks in a row that found it stuck, and the step aside that it takes until a frame of play, toward the side
    /// that alternates from one step to the next.
    int jams = 0;
    platform::Vec3 dodge{0.f};
    int64_t dodgeUntil = -1;
    float dodgeSide = 1.f;
    /// The door being opened, and the frame of play until which the door given up on is left alone.
    std::optional<Doorway> doorway;
    const game::DoorController* doorGivenUp = nullptr;
    int64_t doorGivenUpUntil = 0;
    /// The letter gone after, and the frame at which it was last looked for.
    platform::Ref<game::Collectible> letter;
    int64_t letterFrame = -1;
    /// The guarding pickup gone after, and the frame at which it was last looked for.
    platform::Ref<game::Collectible> guard;
    int64_t guardFrame = -1;
    /// The guarding grants of the pickups seen, whose time left the bot keeps an eye on.
    std::vector<game::CollectibleResource> guardGrants;
    /// The frame of play at which the running match began.
    int64_t matchFrame = -1;
    /// Frames that the enemy in view has been seen, so that aim starts after a person's reaction.
    int seenFrames = 0;
    const game::Character* seen = nullptr;
    /// Frames spent beside the current target, and the target last given up on until a frame of play.
    int besideFrames = 0;
    const void* givenUp = nullptr;
    int64_t givenUpUntil = 0;
    /// The letter or guard being walked to, the nearest that the bot has come to it and when it last came nearer.
    const void* approached = nullptr;
    float nearestYet = 0.f;
    int64_t approachFrame = 0;
    /// The enemies that the bot knows of, and the map's spots for the search, laid out at a match's start, with the
    /// one being walked to and since when it last came nearer.
    std::vector<Sighting> sightings;
    std::vector<SearchSpot> searchSpots;
    int searchGoal = -1;
    float searchNearest = 0.f;
    int64_t searchSince = 0;
    /// The enemy that the bot keeps aiming at, and the frames since it was last in view.
    const game::Character* watched = nullptr;
    int unseenFrames = 0;
};

}  // namespace playtest
