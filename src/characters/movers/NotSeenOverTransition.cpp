/*
 * Ends hiding by negating the same sight test that starts it, so the two transitions cannot both
 * hold for one situation.
 */
#include "characters/movers/NotSeenOverTransition.h"

#include <fmt/format.h>

#include "characters/behaviour/CharacterBehaviour.h"
#include "characters/movers/NotSeenTransition.h"
#include "platform/scene/Log.h"

namespace game {

bool NotSeenOverTransition::IsConditionFullfilled() {
    const bool seen = !NotSeenTransition::IsHiddenFromPlayer(Start().GetCharacter());
    platform::Log::Info(fmt::format("Seen again: {}", seen));
    return seen;
}

}  // namespace game
