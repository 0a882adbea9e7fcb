/*
 * Holds the role tables by level and draws from them. Both tables go through one row lookup that
 * returns a fresh copy, so callers may use up their list freely. Killers are dealt from a
 * caller-owned bag without replacement, which is refilled once it runs out.
 */
#include "core/level/detail/RolePools.h"

#include <algorithm>
#include <array>

#include "characters/Role.h"
#include "platform/math/RandomGenerator.h"

namespace game::detail {

namespace {

/// A pool that applies from `fromLevel` up to the next row's level.
struct PoolRow {
    int fromLevel;
    std::vector<int> roles;  ///< Role values.
};

const std::array<PoolRow, 4>& HumanRows() {
    static const std::array<PoolRow, 4> kRows{{
        {1, {5, 3, 4, 4, 4}},
        {3, {6, 5, 3, 4, 4, 4, 10}},
        {5, {6, 9, 7, 5, 3, 4, 4, 10}},
        {7, {6, 9, 7, 8, 5, 3, 4, 4, 10}},
    }};
    return kRows;
}

const std::array<PoolRow, 7>& KillerRows() {
    static const std::array<PoolRow, 7> kRows{{
        {1, {20, 21}},
        {3, {20, 21, 17, 18}},
        {4, {20, 20, 21, 16, 17, 18, 14}},
        {5, {20, 20, 21, 21, 17, 18, 14, 15, 13, 13}},
        {6, {20, 20, 21, 16, 17, 18, 14, 1, 19, 12}},
        {7, {20, 20, 21, 16, 17, 18, 14, 15, 0, 0}},
        {8, {20, 21, 12, 1, 19, 0, 13, 14, 16, 17, 18, 15}},
    }};
    return kRows;
}

/// The last row whose level has been reached; the first row below it.
template <size_t N>
std::vector<Role> RowFor(const std::array<PoolRow, N>& rows, int displayLevel) {
    const PoolRow* chosen = &rows.front();
    for (const PoolRow& row : rows) {
        // Later matches overwrite earlier ones, so rows must stay in ascending level order. Human
        // level 4 passes rows 1 and 3 but not 5, and so uses row 3.
        if (displayLevel >= row.fromLevel) chosen = &row;
    }
    std::vector<Role> roles;
    roles.reserve(chosen->roles.size());
    for (int value : chosen->roles) roles.push_back(Role(value));
    return roles;
}

}  // namespace

std::vector<Role> HumanPool(int displayLevel) {
    return RowFor(HumanRows(), displayLevel);
}

std::vector<Role> KillerBag(int displayLevel) {
    return RowFor(KillerRows(), displayLevel);
}

Role DrawFromBag(std::vector<Role>& bag, int displayLevel, platform::RandomGenerator& random) {
    // Only an empty bag looks at the level; leftovers from an earlier level are dealt out first.
    if (bag.empty()) bag = KillerBag(displayLevel);
    const Role drawn = bag[random.Index(bag.size())];
    // Removes a single copy, so repeats survive: a full level 4 bag deals role 20 exactly twice in
    // seven draws.
    bag.erase(std::find(bag.begin(), bag.end(), drawn));
    return drawn;
}

}  // namespace game::detail
