/*
 * Keeps one record per cast member next to two running totals of the living. Role changes and
 * deaths go through the record first, so the totals move only on a real change, and the match is
 * decided from the totals alone. Indices follow the order of the last reset or recount.
 */
#include "core/level/detail/SideCount.h"

#include <algorithm>

#include "characters/Role.h"
#include "core/level/EnumUti.h"

namespace game::detail {

void SideCount::Reset(int32_t castSize) {
    records.assign(size_t(std::max(castSize, 0)), Record{});
    humans = int32_t(records.size());
    killers = 0;
}

void SideCount::Recount(const std::vector<Member>& cast) {
    records.clear();
    humans = 0;
    killers = 0;
    for (const Member& member : cast) {
        const bool isKiller = !EnumUti::IsHuman(member.role);
        records.push_back(Record{isKiller, member.isAlive});
        // The dead keep a record too, so that later indices still match the cast.
        if (!member.isAlive) continue;
        (isKiller ? killers : humans) += 1;
    }
}

bool SideCount::ChangeRole(size_t index, Role role) {
    if (index >= records.size() || EnumUti::IsHuman(role)) return false;
    Record& record = records[index];
    if (record.isKiller) return false;
    record.isKiller = true;
    // A dead member changes side in its record only, since its death already left the totals.
    if (record.isAlive) {
        killers += 1;
        humans -= 1;
    }
    return true;
}

bool SideCount::Die(size_t index) {
    if (index >= records.size() || !records[index].isAlive) return false;
    Record& record = records[index];
    record.isAlive = false;
    (record.isKiller ? killers : humans) -= 1;
    return true;
}

LevelResult SideCount::Decide(bool hasPlayer, bool isPlayerAlive, Role playerRole) const {
    if (!hasPlayer) return LevelResult::NotDecided;
    if (!isPlayerAlive) return LevelResult::Lose;
    const bool isHumanPlayer = EnumUti::IsHuman(playerRole);
    // With three humans and two killers, the third human death brings this to 0 and a living
    // killer player wins. Tested first, it also settles the case where both totals are 0.
    if (humans == 0) return isHumanPlayer ? LevelResult::Lose : LevelResult::Win;
    if (killers == 0) return isHumanPlayer ? LevelResult::Win : LevelResult::Lose;
    return LevelResult::NotDecided;
}

}  // namespace game::detail
