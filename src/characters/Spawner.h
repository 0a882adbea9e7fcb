#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

/// Draws spread-out spawn points on the navigation mesh inside the level's map square.
class Spawner : public platform::Component {
public:
    static std::vector<platform::Vec3> GetRandomSpawnPosition(int count);
    /// With `fixPos` as the first entry.
    static std::vector<platform::Vec3> GetRandomSpawnPosition(int count, const platform::Vec3& fixPos);
    /// A point of the map square on the navigation mesh.
    static platform::Vec3 GetRandomOnMap();
    /// The point lies too near one already drawn.
    static bool CheckClustering(const platform::Vec3& point);
    /// Nothing solid stands where a body at this mesh point would: the mesh can keep slivers of floor under walls.
    static bool IsStandingRoom(const platform::Vec3& meshPoint);
    /// The latest draw.
    static std::vector<platform::Vec3>& Positions();
};

}  // namespace game
