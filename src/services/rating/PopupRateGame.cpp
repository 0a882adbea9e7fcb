/*
 * Opens and closes the prompt by switching its scene object.
 */
#include "services/rating/PopupRateGame.h"

namespace game {

void PopupRateGame::Show() {
    isShow = true;
    Node().SetActive(true);
}

void PopupRateGame::Hide() {
    Node().SetActive(false);
}

}  // namespace game
