#include "characters/Spawner.h"

#include <array>
#include <optional>

#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"

namespace game {

namespace {

/// Spawn points closer than this, in world units, cluster.
constexpr float kClusterDistance = 26.f;
/// How far from a candidate the mesh may lie, in world units.
constexpr float kMeshReach = 1.f;
/// Tries after the first before a draw gives up.
constexpr int kRetries = 100;
/// The ball that must be free above a spawn point, in world units: about a body's chest, above any step it stands on.
constexpr float kRoomHeight = 1.f;
constexpr float kRoomRadius = 0.4f;

struct Drawn {
    std::vector<platform::Vec3> positions;
};

}  // namespace

std::vector<platform::Vec3>& Spawner::Positions() {
    return platform::AppState<Drawn>().positions;
}

std::vector<platform::Vec3> Spawner::GetRandomSpawnPosition(int count) {
    auto& positions = Positions();
    positions.clear();
    for (int i = 0; i < count; ++i) positions.push_back(GetRandomOnMap());
    return positions;
}

std::vector<platform::Vec3> Spawner::GetRandomSpawnPosition(int count, const platform::Vec3& fixPos) {
    auto& positions = Positions();
    positions.clear();
    positions.push_back(fixPos);
    for (int i = 1; i < count; ++i) positions.push_back(GetRandomOnMap());
    return positions;
}

platform::Vec3 Spawner::GetRandomOnMap() {
    const LevelManager* level = LevelManager::Instance();
    const platform::Vec3 center = level ? level->MapCenter() : platform::Vec3(0.f);
    const float half = (level ? level->MapSize() : 0.f) / 2.f;
    platform::NavMeshHit hit;
    platform::Vec3 candidate = center;
    std::optional<platform::Vec3> lastStanding;
    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        candidate = {center.x + platform::Random().Range(-half, half), center.y,
                     center.z + platform::Random().Range(-half, half)};
        if (!platform::NavMesh::SamplePosition(candidate, kMeshReach, hit) || !IsStandingRoom(hit.position)) continue;
        if (!CheckClustering(candidate)) return hit.position;
        lastStanding = hit.position;
    }
    platform::Log::Warning("Cannot find position!");
    // A crowded map gives its latest free mesh point; a map without one gives the last try's own point, which the
    // caller's wider snap to the mesh can still place.
    return lastStanding.value_or(candidate);
}

bool Spawner::IsStandingRoom(const platform::Vec3& meshPoint) {
    std::array<platform::Collider*, 1> found{};
    return platform::Physics::OverlapSphere(meshPoint + platform::Vec3(0.f, kRoomHeight, 0.f), kRoomRadius, found,
                                            platform::MaskOf(layers::kDefault, layers::kObstacle)) == 0;
}

bool Spawner::CheckClustering(const platform::Vec3& point) {
    for (const platform::Vec3& drawn : Positions()) {
        if (platform::SqrDistance(drawn, point) < kClusterDistance * kClusterDistance) return true;
    }
    return false;
}

}  // namespace game
