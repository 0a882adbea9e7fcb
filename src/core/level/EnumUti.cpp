#include "core/level/EnumUti.h"

#include "characters/Role.h"
#include "core/flow/GameManager.h"
#include "core/level/detail/RolePools.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"

namespace game {

namespace {

/// The pools grow with the level shown to the player; without a game root they are those of the first level.
int DisplayLevel() {
    const GameManager* gameManager = GameManager::Instance();
    return gameManager ? gameManager->GetDataLevel().displayLevel : 1;
}

}  // namespace

Role EnumUti::RandomKillerRole() {
    return detail::DrawFromBag(GetPools().randomKillerRoles, DisplayLevel(), platform::Random());
}

Role EnumUti::RandomHumanRole() {
    std::vector<Role>& pool = GetPools().randomHumanRoles;
    pool = detail::HumanPool(DisplayLevel());
    return pool[platform::Random().Index(pool.size())];
}

void EnumUti::ResetKillerRole() {
    GetPools().randomKillerRoles.clear();
}

void EnumUti::ResetHumanRole() {
    GetPools().randomHumanRoles.clear();
}

EnumUti::Pools& EnumUti::GetPools() {
    return platform::AppState<Pools>();
}

}  // namespace game
