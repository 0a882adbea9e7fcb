#pragma once

#include <cstdint>
#include <vector>

#include "core/level/LevelResult.h"

namespace game {

enum class Role : int32_t;

namespace detail {

/// The living humans and killers of a level's cast. Each member is counted on one side until it dies, so that a
/// second death or a change between roles of the same side moves nothing.
class SideCount {
public:
    /// A member as a recount sees it.
    struct Member {
        Role role;
        bool isAlive = true;
    };

    /// `castSize` living humans.
    void Reset(int32_t castSize);
    /// Counts anew: the living members, each on the side of its role.
    void Recount(const std::vector<Member>& cast);
    /// Member `index` took `role`. True when a human went over to the killers; a killer taking a human role stays a
    /// killer.
    bool ChangeRole(size_t index, Role role);
    /// Member `index` died. True when it was counted as living.
    bool Die(size_t index);

    int32_t Humans() const { return humans; }
    int32_t Killers() const { return killers; }

    /// The match as the counts leave it for a player of `playerRole`: lost while the player is dead, else won or lost
    /// by the side left standing alone. Undecided without a player.
    LevelResult Decide(bool hasPlayer, bool isPlayerAlive, Role playerRole) const;

private:
    struct Record {
        bool isKiller = false;
        bool isAlive = true;
    };

    std::vector<Record> records;
    int32_t humans = 0;
    int32_t killers = 0;
};

}  // namespace detail
}  // namespace game
