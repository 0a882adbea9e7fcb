#include "content/levels/LevelBuilder.h"

#include "content/levels/LevelLook.h"
#include "content/levels/Theme.h"
#include "core/Layers.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace content {

namespace {

/// World units of the walkers that the mesh is baked for: a human, and room for bigger killers to pass.
constexpr float kAgentRadius = 0.8f;
constexpr float kAgentHeight = 4.f;
/// Share of a height step that the mesh may climb beyond the step itself, since the bake measures in layers.
constexpr float kClimbSlack = 0.25f;

/// Adds a box collider that fills `box` to an object that stands at the origin.
void AddBox(GameObject& object, const Bounds& box) {
    object.Add<platform::BoxCollider>(box.Size(), box.Center());
}

}  // namespace

GameObject& LevelBuilder::Build(const Level& level, platform::Scene& scene) const {
    // A placement or theme that does not read stops the build before anything is made.
    for (const Asset& entry : level.placements) (void)PlacerOf(entry);
    const LevelLook look(Theme::Load(level.theme));

    GameObject& root = scene.Create(level.name);
    GameObject& ground = root.CreateChild(std::string(kGround));
    ground.SetLayer(layers::kDefault);
    GameObject& walls = root.CreateChild(std::string(kWalls));
    walls.SetLayer(layers::kDefault);
    GameObject& obstacles = root.CreateChild(std::string(kObstacles));
    obstacles.SetLayer(layers::kObstacle);
    for (const LevelBlock& block : level.Blocks()) {
        if (block.kind == CellKind::Wall || block.kind == CellKind::Cover) {
            AddBox(walls, block.box);
            AddBox(obstacles, block.box);
        } else {
            AddBox(ground, block.box);
        }
    }

    look.Dress(level, ground, walls);

    // The mesh is baked from the ground and walls alone: the obstacle copies would only bake the same boxes again.
    platform::NavMeshBuildSettings navigation;
    navigation.agentRadius = kAgentRadius;
    navigation.agentHeight = kAgentHeight;
    navigation.maxClimb = std::max(navigation.maxClimb, level.stepHeight * (1.f + kClimbSlack));
    navigation.floorHeight = 0.f;
    navigation.layers = platform::MaskOf(layers::kDefault);
    root.CreateChild("Navigation").Add<platform::NavMeshSurface>(navigation);
    return root;
}

Placers::mapped_type LevelBuilder::PlacerOf(const Asset& entry) const {
    const Asset kind = entry["kind"];
    const auto placer = placers.find(kind.As<std::string>());
    if (placer == placers.end()) kind.Fail("\"" + kind.As<std::string>() + "\" is no kind of placement");
    return placer->second;
}

void LevelBuilder::Place(const Level& level, GameObject& root, LevelManager& manager) const {
    const auto toWorld = [&level](const Asset& at) { return level.ToWorld(at); };
    for (const Asset& entry : level.placements) {
        const auto at = entry.Find("at");
        GameObject& object =
            root.CreateChild(entry.Get<std::string>("kind"), at ? level.ToWorld(*at) : level.mapCenter);
        object.SetLocalRotation(Euler(0.f, entry.Get("yaw", 0.f), 0.f));
        PlacerOf(entry)(Placement{entry, object, manager, toWorld});
    }
}

}  // namespace content
