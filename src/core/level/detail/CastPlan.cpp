#include "core/level/detail/CastPlan.h"

#include <cmath>

namespace game::detail {

namespace {
/// Share of the cast's killers that stay computer characters when the player is a killer.
constexpr float kKillerShareWithKillerPlayer = 0.5f;
}  // namespace

CastPlan CastPlan::Of(const std::vector<CharacterProperty>& cast, bool isKillerPlayer) {
    CastPlan plan;
    for (const CharacterProperty& entry : cast) {
        plan.total += entry.Amount();
        if (entry.GetRole() == Role::NextBot) plan.killers += entry.Amount();
    }
    if (isKillerPlayer) plan.killers = int32_t(std::ceil(float(plan.killers) * kKillerShareWithKillerPlayer));
    return plan;
}

}  // namespace game::detail
