/*
 * Adds a door opener to the body's root and a radar icon as its child, anew on each call.
 */
#include "content/props/CharacterAids.h"

#include "content/screens/AwarenessHud.h"
#include "pickups/props/DoorOpener.h"
#include "platform/scene/GameObject.h"

namespace content {

void AddCharacterAids(GameObject& root) {
    root.Add<DoorOpener>();
    AwarenessHud::AddMinimapIcon(root);
}

}  // namespace content
