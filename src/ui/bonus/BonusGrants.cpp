/*
 * Finds the level's player and hands it bonus effects as collectible resources, so that the side
 * buttons and the panel's buttons give identical grants.
 */
#include "ui/bonus/BonusGrants.h"

#include <limits>

#include "characters/Character.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/CollectibleResource.h"
#include "pickups/collect/Collector.h"

namespace game {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

}  // namespace

// Looked up afresh on each call; null without a game root or a current level, so callers must
// check it.
Character* BonusGrants::Player() {
    GameManager* root = GameManager::Instance();
    LevelManager* level = root ? root->CurrentLevelManager() : nullptr;
    return level ? level->Player() : nullptr;
}

// Infinity stands in different fields: it is the effective time of Invisible but the amount of
// ReduceDetectRange, so the two initialisers are not interchangeable.
void BonusGrants::GrantInvisibility(Character& player) {
    player.GetCollector().AddResource(
        {.collectibleType = CollectibleType::Invisible, .amount = 1.f, .effectiveTime = kForever, .maxStack = 1});
    player.GetCollector().AddResource({.collectibleType = CollectibleType::ReduceDetectRange,
                                       .amount = kForever,
                                       .effectiveTime = -1.f,
                                       .maxStack = 1});
}

void BonusGrants::GrantStealth(Character& player) {
    player.GetCollector().AddResource(
        {.collectibleType = CollectibleType::Stealth, .amount = 1.f, .effectiveTime = -1.f, .maxStack = 1});
}

}  // namespace game
