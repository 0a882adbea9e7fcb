#include "characters/Spawner.h"

#include "core/level/LevelManager.h"
#include "platform/navigation/NavMesh.h"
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
    bool onMesh = false;
    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        candidate = {center.x + platform::Random().Range(-half, half), center.y,
                     center.z + platform::Random().Range(-half, half)};
        onMesh = platform::NavMesh::SamplePosition(candidate, kMeshReach, hit);
        if (onMesh && !CheckClustering(candidate)) return hit.position;
    }
    platform::Log::Warning("Cannot find position!");
    // A last try off the mesh gives its own point, which the caller's wider snap to the mesh can still place.
    return onMesh ? hit.position : candidate;
}

bool Spawner::CheckClustering(const platform::Vec3& point) {
    for (const platform::Vec3& drawn : Positions()) {
        if (platform::SqrDistance(drawn, point) < kClusterDistance * kClusterDistance) return true;
    }
    return false;
}

}  // namespace game
