/*
 * Swaps a page dot's sprite: entry 0 when current, entry 1 otherwise.
 */
#include "ui/shop/ElementTabBottom.h"

#include "platform/widgets/SpriteImage.h"

namespace game {

void ElementTabBottom::Setup(bool isActiveTab) {
    if (imgIcon) imgIcon->sprite = listSprTab.at(isActiveTab ? 0 : 1);
}

}  // namespace game
