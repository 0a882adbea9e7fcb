/*
 * Draws a lucky wheel slot as an index from 0 up to, not including, the number of slots.
 */
#include "ui/reward/RewardEndGame.h"

#include "platform/scene/Random.h"

namespace game {

int DataLuckyWheel::GetIdLuckyWheel() const {
    return platform::Random().Range(0, int(ListDataRewrds.size()));
}

}  // namespace game
