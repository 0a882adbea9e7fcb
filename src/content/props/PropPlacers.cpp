#include "content/props/PropPlacers.h"

#include <string>

#include "content/kit/ModelBuilder.h"
#include "content/master/MasterParts.h"
#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/popup/Ambusher.h"
#include "pickups/popup/PortalOpener.h"
#include "pickups/popup/Teaser.h"
#include "pickups/props/AutoDestructor.h"
#include "pickups/props/AutoScrollUV.h"
#include "pickups/props/ChairOscillation.h"
#include "pickups/props/ClosetController.h"
#include "pickups/props/DoorController.h"
#include "pickups/props/FallBackPlane.h"
#include "pickups/props/RandomGrassBG.h"
#include "pickups/props/Spinner.h"
#include "pickups/props/TeleportationHole.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshBridge.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

/// Where a prop's files lie below the asset folder.
constexpr std::string_view kPropFolder = "props/";
/// World units of the doorway's bridge box: any door leaf that reaches into it stops cutting the mesh.
constexpr Vec3 kBridgeSize{3.3f, 4.f, 3.3f};
/// A door's size unless the level says otherwise, in world units: two cells wide and a little under the walls.
constexpr float kDoorWidth = 8.f;
constexpr float kDoorHeight = 7.5f;
constexpr float kDoorThickness = 0.4f;
/// World units of the fall plane's thickness, so that nothing falls through it in one step.
constexpr float kFallPlaneThickness = 4.f;
/// Half the side of a teleport hole's catch area, and how far out its arrivals land, in world units.
constexpr float kHoleReach = 1.6f;
constexpr float kLandingDistance = 5.f;
/// Height above the hole at which the catch box's middle lies; it reaches down past the floor.
constexpr float kHoleCatchHeight = 1.f;
/// World units within which a teleport's sounds are at full volume.
constexpr float kHoleSoundReach = 8.f;

/// A prop file: {"model": {...}, "solids": [{"size", "center"}], "spinners": [{"joint", "speed"}], "scrolls":
/// [{"joint", "speed"}], "rocker": {"joint", "occupant"}}; only "model" is required.
Asset PropFile(const std::string& name) {
    return Asset::Load(std::string(kPropFolder) + name + ".json");
}

/// The joint of that path, or the root for an empty one.
GameObject& JointOrRoot(GameObject& root, const BuiltModel& built, const std::string& path) {
    return path.empty() ? root : built.Joint(path);
}

/// Builds a prop file below `root`: its model, its solid boxes (which stop walkers, shots and the camera) and the
/// moving parts that it names.
BuiltModel BuildProp(GameObject& root, const Asset& file) {
    file.AllowOnly({"model", "solids", "spinners", "scrolls", "rocker"});
    BuiltModel built = BuildModel(root, Model::Parse(file["model"]));
    const std::vector<Asset> solids = file.Items("solids");
    if (!solids.empty()) {
        GameObject& walls = root.CreateChild("Solid");
        walls.SetLayer(layers::kDefault);
        GameObject& camera = root.CreateChild("CameraStop");
        camera.SetLayer(layers::kObstacle);
        for (const Asset& solid : solids) {
            solid.AllowOnly({"size", "center"});
            const Vec3 size = solid.Get<Vec3>("size");
            const Vec3 center = solid.Get("center", Vec3(0.f, size.y / 2.f, 0.f));
            walls.Add<platform::BoxCollider>(size, center);
            camera.Add<platform::BoxCollider>(size, center);
        }
    }
    for (const Asset& spinner : file.Items("spinners")) {
        spinner.AllowOnly({"joint", "speed"});
        JointOrRoot(root, built, spinner.Get<std::string>("joint")).Add<Spinner>().rotationSpeed =
            spinner.Get<Vec3>("speed");
    }
    for (const Asset& scroll : file.Items("scrolls")) {
        scroll.AllowOnly({"joint", "speed"});
        GameObject& joint = JointOrRoot(root, built, scroll.Get<std::string>("joint"));
        GameObject* mesh = joint.Find("Mesh");
        if (!mesh) scroll.Fail("the joint holds no parts");
        mesh->Add<AutoScrollUV>().scrollSpeed = scroll.Get<Vec2>("speed");
    }
    if (const auto rocker = file.Find("rocker")) {
        rocker->AllowOnly({"joint", "occupant"});
        auto& chair = JointOrRoot(root, built, rocker->Get<std::string>("joint")).Add<ChairOscillation>();
        if (const auto occupant = rocker->Find("occupant"))
            chair.envCharacter = built.Joint(occupant->As<std::string>());
    }
    return built;
}

void PlaceLandmark(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "model"});
    BuildProp(placement.object, PropFile(placement.data.Get<std::string>("model")));
}

/// One door leaf of `width`, hinged at `hingeAt` in the placement's frame and turned by `yaw` about its hinge.
void AddDoorLeaf(GameObject& doorway, const Vec3& hingeAt, float yaw, float width) {
    GameObject& hinge = doorway.CreateChild("Hinge", hingeAt);
    hinge.SetLocalRotation(Euler(0.f, yaw, 0.f));
    hinge.SetLayer(layers::kDoor);
    GameObject& leaf = hinge.CreateChild("Leaf", {width / 2.f, 0.f, 0.f});
    leaf.SetLocalScale({width / kDoorWidth, 1.f, 1.f});
    BuildProp(leaf, PropFile("door"));
    const Vec3 size{width, kDoorHeight, kDoorThickness};
    const Vec3 center{width / 2.f, kDoorHeight / 2.f, 0.f};
    hinge.Add<platform::BoxCollider>(size, center);
    auto& obstacle = hinge.Add<platform::NavMeshObstacle>();
    obstacle.SetCenter(center);
    obstacle.SetSize(size);
    obstacle.SetCarving(true);
    hinge.Add<DoorController>();
}

/// A door across a doorway along the placement's x axis: one leaf hinged at its left end, or with `"leaves": 2`
/// a pair hinged at both ends that meet in the middle.
void PlaceDoor(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "width", "leaves"});
    const float width = placement.data.Get("width", kDoorWidth);
    const int leaves = placement.data.Get("leaves", 1);
    if (leaves != 1 && leaves != 2) placement.data["leaves"].Fail("a door has one leaf or two");
    if (leaves == 1) {
        AddDoorLeaf(placement.object, {-width / 2.f, 0.f, 0.f}, 0.f, width);
        return;
    }
    AddDoorLeaf(placement.object, {-width / 2.f, 0.f, 0.f}, 0.f, width / 2.f);
    AddDoorLeaf(placement.object, {width / 2.f, 0.f, 0.f}, 180.f, width / 2.f);
}

/// A wardrobe whose two leaves the player opens; it stands against whatever lies behind it.
void PlaceCloset(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw"});
    const BuiltModel built = BuildProp(placement.object, PropFile("closet"));
    auto& closet = placement.object.Add<ClosetController>();
    closet.RotorA = built.Joint("DoorL");
    closet.RotorB = built.Joint("DoorR");
    // The ray looks for the "Door" layer; the leaves' own box sits just in front of the body's solid.
    GameObject& front = placement.object.CreateChild("Front");
    front.SetLayer(layers::kDoor);
    front.Add<platform::BoxCollider>(Vec3(3.2f, 5.6f, 0.3f), Vec3(0.f, 3.f, 1.05f));
}

/// A thick trigger below the whole map, `depth` under the floor.
void PlaceFallPlane(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "depth"});
    const float depth = placement.data.Get<float>("depth");
    GameObject& plane = placement.object;
    plane.SetLayer(layers::kIgnoreRays);
    const float side = placement.level.mapSize * 2.f;
    auto& trigger = plane.Add<platform::BoxCollider>(Vec3(side, kFallPlaneThickness, side),
                                                     Vec3(0.f, -depth - kFallPlaneThickness / 2.f, 0.f));
    trigger.SetTrigger(true);
    plane.Add<FallBackPlane>();
}

/// A whirlpool whose partner is the hole at `to`; arrivals land ahead of it along the placement's yaw.
void PlaceTeleport(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "to"});
    GameObject& object = placement.object;
    BuildProp(object, PropFile("hole"));
    GameObject& centre = object.CreateChild("Centre");
    GameObject& landing = object.CreateChild("Landing", {0.f, 0.f, kLandingDistance});
    GameObject& catcher = object.CreateChild("Catch", {0.f, kHoleCatchHeight, 0.f});
    catcher.SetLayer(layers::kIgnoreRays);
    auto& area = catcher.Add<platform::BoxCollider>(Vec3(2.f * kHoleReach, 4.f, 2.f * kHoleReach));
    area.SetTrigger(true);
    auto& source = object.Add<platform::AudioSource>();
    source.SetSpatial(true);
    source.minDistance = kHoleSoundReach;

    auto& hole = object.Add<TeleportationHole>();
    hole.portalCollider = area;
    hole.holeCenter = centre;
    hole.positionAfterTeleportation = landing;
    hole.audioSource = source;
    const Vec3 partnerAt = placement.toWorld(placement.data["to"]);
    if (GameObject* level = object.Parent()) {
        for (size_t i = 0; i < level->ChildCount(); ++i) {
            GameObject& other = level->Child(i);
            auto* partner = other.Get<TeleportationHole>();
            if (partner && partner != &hole && platform::Distance(other.Position(), partnerAt) < kHoleReach) {
                hole.connectedHole = partner;
                if (!partner->connectedHole) partner->connectedHole = hole;
            }
        }
    }
}

/// Decoration far below an open map, seen through its gaps: {"elements": [{"name", "density", "props": [...]}]}.
void PlaceDecorField(const Placement& placement) {
    placement.data.AllowOnly({"kind", "at", "yaw", "size", "spacing", "elements"});
    auto& field = placement.object.Add<RandomGrassBG>();
    placement.data.Read("size", field.forestSize);
    placement.data.Read("spacing", field.elementSpacing);
    for (const Asset& entry : placement.data.Items("elements")) {
        entry.AllowOnly({"name", "density", "props"});
        RandomGrassBG::Element element{entry.Get<std::string>("name"), entry.Get<int>("density"), {}};
        for (const Asset& prop : entry.Items("props")) {
            const std::string name = prop.As<std::string>();
            const Asset file = PropFile(name);  // read now, so that a wrong name stops the level as it loads
            element.templates.emplace_back(name, [file](GameObject& root) { BuildProp(root, file); });
        }
        field.elements.push_back(std::move(element));
    }
}

/// World units below the floor where a pop-up character hides, and where the ambusher's peek brings it.
constexpr float kHideDepth = 4.6f;
constexpr float kPeekDepth = 1.8f;
/// Coins that a teaser pays unless the level says otherwise.
constexpr int kTeaserCoins = 20;
/// Game seconds that a caught teaser's coins spin before they go.
constexpr float kCoinBurstTime = 1.5f;

/// A hole under a two-leaf lid, with the spot below the floor where its character hides.
PortalOpener& BuildHole(const Placement& placement, const std::string& lid) {
    GameObject& object = placement.object;
    const BuiltModel built = BuildProp(object, PropFile(lid));
    auto& opener = object.Add<PortalOpener>();
    opener.leftDoor = built.Joint("LeftPivot");
    opener.rightDoor = built.Joint("RightPivot");
    placement.data.Read("openTime", opener.openTime);
    return opener;
}

void PlaceAmbusher(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "at", "yaw", "checkRadius", "checkMinTime", "ambushRadius", "ambushMaxTime",
                    "attackDelayTime", "attackTime", "openTime"});
    GameObject& object = placement.object;
    PortalOpener& lid = BuildHole(placement, "trapdoor");
    GameObject& hiding = object.CreateChild("HidingSpot", {0.f, -kHideDepth, 0.f});
    GameObject& peek = object.CreateChild("CheckPosition", {0.f, -kPeekDepth, 0.f});
    auto& ambusher = object.Add<Ambush::Ambusher>();
    ambusher.portalOpener = lid;
    ambusher.hidingSpot = hiding;
    ambusher.checkPosition = peek;
    data.Read("checkRadius", ambusher.checkRadius);
    data.Read("checkMinTime", ambusher.checkMinTime);
    data.Read("ambushRadius", ambusher.ambushRadius);
    data.Read("ambushMaxTime", ambusher.ambushMaxTime);
    data.Read("attackDelayTime", ambusher.attackDelayTime);
    data.Read("attackTime", ambusher.attackTime);
}

void PlaceTeaser(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "at", "yaw", "timeStayOnGround", "chanceToShowUp", "timeSleep", "coins", "openTime"});
    GameObject& object = placement.object;
    PortalOpener& lid = BuildHole(placement, "giftlid");
    GameObject& hiding = object.CreateChild("HidingSpot", {0.f, -kHideDepth, 0.f});
    GameObject& coins = object.CreateChild("CoinFX");
    BuildProp(coins, PropFile("coinBurst"));
    auto& fade = coins.Add<AutoDestructor>();
    fade.isPutToPool = false;
    fade.typeDestroy = AutoDestructor::TypeDestroy::Disable;
    fade.timeDestroy = kCoinBurstTime;
    coins.SetActive(false);
    auto& teaser = object.Add<Tease::Teaser>();
    teaser.portalOpener = lid;
    teaser.hidingSpot = hiding;
    teaser.coinFX = coins;
    teaser.coinAmount = data.Get("coins", kTeaserCoins);
    data.Read("timeStayOnGround", teaser.timeStayOnGround);
    data.Read("chanceToShowUp", teaser.chanceToShowUp);
    data.Read("timeSleep", teaser.timeSleep);
}

}  // namespace

void PropPlacers::AddTo(Placers& placers) {
    placers.emplace("landmark", &PlaceLandmark);
    placers.emplace("door", &PlaceDoor);
    placers.emplace("closet", &PlaceCloset);
    placers.emplace("fallPlane", &PlaceFallPlane);
    placers.emplace("teleport", &PlaceTeleport);
    placers.emplace("decorField", &PlaceDecorField);
    placers.emplace("ambusher", &PlaceAmbusher);
    placers.emplace("teaser", &PlaceTeaser);
}

void PropPlacers::FillMaster(const MasterParts& parts) {
    parts.storage.navMeshBridge =
        Template("NavMeshBridge", [](GameObject& root) { root.Add<platform::NavMeshBridge>(kBridgeSize); });
}

}  // namespace content
