#pragma once

namespace game {

class Collectible;
class CollectibleParameter;

/// The one pickup pool, held by the game root; pickups return to it at level end.
class CollectibleContainer {
public:
    Collectible& GetCollectible(const CollectibleParameter& parameter);
    void ReturnCollectible(Collectible& collectible);
};

}  // namespace game
