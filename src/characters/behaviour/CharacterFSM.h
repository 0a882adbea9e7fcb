#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace game {

class BaseBehaviour;
class Character;

/// A character's behaviour machine, made anew on every role change. Each step tests the active behaviour's transitions,
/// moves to the end of the first that holds (the old behaviour's `OnExit` before the new one's `OnStart`), then runs
/// the active behaviour.
class CharacterFSM {
public:
    CharacterFSM(Character& character, std::vector<std::unique_ptr<BaseBehaviour>> moveBehaviours);
    ~CharacterFSM();
    CharacterFSM(const CharacterFSM&) = delete;
    CharacterFSM& operator=(const CharacterFSM&) = delete;

    /// The set that the character's role and side call for.
    static std::unique_ptr<CharacterFSM> Make(Character& character);
    /// The player's set: manual control alone.
    static std::unique_ptr<CharacterFSM> GetBehaviorsForPlayer(Character& character);
    /// Patrol with a random rest up to 1 s, and chase.
    static std::unique_ptr<CharacterFSM> GetBehavioursForEvil(Character& character);
    /// Patrol with a fixed 0.2 s rest, and chase.
    static std::unique_ptr<CharacterFSM> GetBehavioursForHuman(Character& character);
    /// Patrol with a fixed 0.2 s rest, and the gun attack.
    static std::unique_ptr<CharacterFSM> GetBehavioursForGunner(Character& character);
    /// Patrol with a random rest up to 0.8 s, and the ranged attack.
    static std::unique_ptr<CharacterFSM> GetBehavioursForRangeEvil(Character& character);

    /// One frame.
    void Update();

    /// Relayed from the patrol behaviour only.
    platform::Event<Character&> OnStandingStill;
    platform::Event<Character&> OnMoving;

    BaseBehaviour* activeMoveBehaviour = nullptr;

private:
    Character* character;
    std::vector<std::unique_ptr<BaseBehaviour>> moveBehaviours;
};

}  // namespace game
