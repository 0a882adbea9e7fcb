/*
 * Chooses body templates by role and hands out characters made from them. A request by role goes
 * through the range table to a template index and then to the object pool, while the calls without
 * a role work with the preview character and copies of template 0. The template list belongs to
 * the game manager and is looked up on each call, so the table's indexes must fit that list.
 */
#include "characters/CharactersContainer.h"

#include <array>
#include <stdexcept>
#include <string>

#include "characters/Character.h"
#include "core/data/DataLevel.h"
#include "core/flow/GameManager.h"
#include "core/shared/SimplePool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"

namespace game {

namespace {

/// A uniform draw among body templates `first` to `last`, both included.
struct PrefabRange {
    int first;
    int last;
};

/// Body templates by role value; `Monster`'s depends on the display level.
constexpr std::array<PrefabRange, kRoleCount> kPrefabByRole{{
    {1, 1},    // NextBot
    {4, 4},    // Green
    {0, 0},    // Human
    {0, 0},    // Swordsman
    {0, 0},    // Gunner
    {0, 0},    // Batsman
    {0, 0},    // GunnerB
    {0, 0},    // GunnerC
    {0, 0},    // GunnerD
    {0, 0},    // GunnerE
    {0, 0},    // GunnerF
    {0, 0},    // GunnerG
    {2, 2},    // RangedZombie
    {5, 10},   // Monster, past display level 2
    {11, 11},  // RangedZombieB
    {12, 12},  // RangedZombieC
    {15, 16},  // ZombieA
    {13, 13},  // ZombieB
    {14, 14},  // ZombieC
    {3, 3},    // ZombieD
    {17, 18},  // ZombieE
    {19, 19},  // Thrower
}};
constexpr PrefabRange kMonsterAtLevel1{5, 7};
constexpr PrefabRange kMonsterAtLevel2{8, 10};

// Without a game manager this is an empty list, so the `at` calls below throw instead of reading
// past the end.
const std::vector<platform::TemplateOf<Character>>& Prefabs() {
    static const std::vector<platform::TemplateOf<Character>> kNone;
    GameManager* root = GameManager::Instance();
    return root ? root->characterPrefabs : kNone;
}

}  // namespace

CharactersContainer::CharactersContainer(const platform::TemplateOf<Character>& playerPrefab) {
    const auto& prefabs = Prefabs();
    // The passed template is used only while the manager's list is empty; otherwise the first
    // entry wins.
    Character& preview = (prefabs.empty() ? playerPrefab : prefabs.front()).Instantiate();
    preview.SetIsPlayer(true);
    preview.Node().SetActive(false);
    player = &preview;
}

const platform::TemplateOf<Character>& CharactersContainer::GetPrefab(Role role, int& prefabIndex, bool) const {
    const auto value = int32_t(role);
    // Must come before the table lookup: -1 or 22 would index outside its 22 entries.
    if (value < 0 || value >= kRoleCount) throw std::out_of_range("role: " + std::to_string(value));
    PrefabRange range = kPrefabByRole[size_t(value)];
    if (role == Role::Monster) {
        const int32_t displayLevel = GameManager::Instance()->GetDataLevel().displayLevel;
        // Level 1 narrows the draw to 5 to 7 and level 2 to 8 to 10; other levels keep the table's
        // 5 to 10.
        if (displayLevel == 1) range = kMonsterAtLevel1;
        if (displayLevel == 2) range = kMonsterAtLevel2;
    }
    // The upper bound of the draw is exclusive, hence the added one: the range 15 to 16 calls
    // Range(15, 17). A range of one template skips the random draw.
    prefabIndex = range.first == range.last ? range.first : platform::Random().Range(range.first, range.last + 1);
    return Prefabs().at(size_t(prefabIndex));
}

Character& CharactersContainer::GetCharacter(Role role, bool isPlayer) {
    int index = 0;
    const platform::TemplateOf<Character>& prefab = GetPrefab(role, index, isPlayer);
    Character& character = SimplePool::Spawn(prefab);
    // Set on each spawn, since a pooled body may still carry values from its earlier use.
    character.SetIsPlayer(isPlayer);
    character.Node().SetParent(nullptr);
    character.prefabIndex = index;
    return character;
}

Character& CharactersContainer::GetCharacter(bool isPlayer) {
    if (isPlayer) return *player;
    if (!availableCharacters.empty()) {
        Character* spare = availableCharacters.back().Get();
        // Dropped from the list even when it reads null, so a destroyed spare is not met again and
        // a new copy is made instead.
        availableCharacters.pop_back();
        if (spare) return *spare;
    }
    return SpawnCharacter();
}

void CharactersContainer::ReturnCharacter(Character& character) {
    if (!character.IsDestroyed()) platform::Destroy(character.Node());
}

Character& CharactersContainer::SpawnCharacter() {
    return Prefabs().at(0).Instantiate();
}

}  // namespace game
