/*
 * Starts a quest by activating the object that carries it.
 */
#include "pickups/quest/SideQuest.h"

#include "platform/scene/GameObject.h"

namespace game {

void SideQuest::Init() {
    Node().SetActive(true);
}

}  // namespace game
