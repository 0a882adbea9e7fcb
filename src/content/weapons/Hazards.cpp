/*
 * Turns a level's hazard entries into working objects. PlaceHazard picks a builder by "type",
 * trying the prop table first and the named hazards after it, and fails on other text. A builder
 * checks the entry's keys, then adds colliders, visuals and game components to the placement's
 * object and links them to one another. Coins and keys rest on GameManager and PrefabStorage, so
 * both must be up before a level is placed or props and fires come without them. BumpToBreak,
 * MineFuse and FireKeeper are then pointed at the component they drive.
 */
#include "content/weapons/Hazards.h"

#include <algorithm>

#include "content/kit/ModelBuilder.h"
#include "content/weapons/HazardParts.h"
#include "core/Layers.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/props/AutoDestructorFX.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Chest.h"
#include "weapons/breakable/Fire.h"
#include "weapons/breakable/Puddle.h"
#include "weapons/breakable/Trap.h"
#include "weapons/breakable/ZombieDisabler.h"

namespace content {

namespace {

/// A breakable prop's model, the box of its intact collider, and its break sound.
struct PropKind {
    std::string_view type;
    const char* model;
    // Full width, height and depth. The collider and the navigation hole are both raised by half
    // the height, so the box stands on the object's origin.
    Vec3 box;
    SoundManager::BreakableObjectSound sound;
};

// A new row is enough for another prop that weapons smash, as PlaceHazard searches this table. The
// type "chest" is also compared by name in PlaceProp, so renaming it here alone would turn the
// chest into a plain prop.
constexpr PropKind kProps[] = {
    {"crate", "hazards/crate.json", {1.8f, 1.8f, 1.8f}, SoundManager::BreakableObjectSound::tree},
    {"pots", "hazards/pots.json", {2.2f, 1.5f, 2.2f}, SoundManager::BreakableObjectSound::pots},
    {"chest", "hazards/chest.json", {2.f, 1.5f, 1.3f}, SoundManager::BreakableObjectSound::chest},
};

/// Sprites lie flat, just above the ground.
constexpr float kFlatLift = 0.03f;
// Lays an upright sprite on the ground. Negated, it turns a particle system's forward axis up.
constexpr float kFlatPitch = 90.f;
constexpr float kPuddleSize = 6.f;
constexpr Vec2 kFootprintSize{0.35f, 0.7f};
constexpr Color kMud{0.3f, 0.22f, 0.12f, 0.85f};
constexpr Vec2 kDeathAreaSize{6.f, 6.f};
constexpr float kDeathAreaHeight = 4.f;
constexpr float kMineRadius = 3.f;  ///< World units of the blast's look.
// Radius of the trigger and half the side of the hole in the walkable mesh: 1 gives a hole 2 by 2.
constexpr float kMineFuseReach = 1.f;
constexpr float kMineShowScale = 1.4f;  ///< Large enough to be seen in time.
constexpr int kFireGold = 5;

const ModelPart& PartNamed(const Model& model, std::string_view name) {
    // A negative index becomes a huge size_t, so at() throws instead of reading outside the parts.
    // The returned reference lives no longer than the model.
    return model.parts.at(size_t(model.Find(name)));
}

/// The pickup kind of the game root's pickup templates that grants `type`; null when none does.
std::shared_ptr<CollectibleParameter> KindGranting(CollectibleType type) {
    // The first match in the order of the prefab list wins, and a kind that grants several types
    // matches on any one of them. Templates without a pickup or a parameter are passed over. The
    // prototypes are read in place, so no pickup is spawned for the search.
    const GameManager* root = GameManager::Instance();
    if (!root) return nullptr;
    for (const Template& prefab : root->CollectiblePrefabs()) {
        const Collectible* pickup = prefab.Prototype().Get<Collectible>();
        if (!pickup || !pickup->parameter) continue;
        const auto& grants = pickup->parameter->containedResourses;
        if (std::any_of(grants.begin(), grants.end(),
                        [type](const auto& grant) { return grant.collectibleType == type; }))
            return pickup->parameter;
    }
    return nullptr;
}

/// A flat sprite on the ground below `parent`.
SpriteRenderer& FlatSprite(GameObject& parent, std::string name, const std::string& texture, const Vec2& size) {
    // The small lift keeps the sprite from fighting with the ground for the same depth, which
    // would show as flicker.
    GameObject& flat = parent.CreateChild(std::move(name), {0.f, kFlatLift, 0.f});
    flat.SetLocalRotation(Euler(kFlatPitch, 0.f, 0.f));
    return flat.Add<SpriteRenderer>(LoadTexture(texture), size);
}

/// A box of the walkable mesh cut away round the object.
NavMeshObstacle& CarveHole(GameObject& object, const Vec3& box) {
    auto& obstacle = object.Add<NavMeshObstacle>();
    obstacle.SetShape(ObstacleShape::Box);
    obstacle.SetSize(box);
    // Half the height up: a box 4 high gets its centre at 2 and spans 0 to 4 above the object.
    obstacle.SetCenter({0.f, box.y / 2.f, 0.f});
    obstacle.SetCarving(true);
    return obstacle;
}

void PlaceProp(const Placement& placement, const PropKind& kind) {
    const Asset& data = placement.data;
    // A new option has to be added to this list as well as read below.
    data.AllowOnly({"kind", "type", "at", "yaw", "drops"});
    GameObject& root = placement.object;
    const bool isChest = kind.type == "chest";
    // Weapons smash crates and pots; a chest is not their target but bursts open when the player bumps into it.
    if (!isChest) root.tag = tags::kBreakable;
    root.SetLayer(layers::kBreakableObject);
    auto& box = root.Add<BoxCollider>(kind.box, Vec3(0.f, kind.box.y / 2.f, 0.f));
    NavMeshObstacle& obstacle = CarveHole(root, kind.box);
    // Held through the base type, so the wiring below serves chests and plain props alike.
    BreakableObject& prop = isChest ? root.Add<Chest>() : root.Add<BreakableObject>();
    prop.breakSound = kind.sound;
    // BumpToBreak measures its reach from this collider and stays idle while it is unset.
    prop.boxCollider = box;
    prop.navMeshObstacle = obstacle;
    prop.audioSource = root.Add<AudioSource>();
    prop.breakingPosition = root.CreateChild("BreakingPoint", {0.f, kind.box.y / 2.f, 0.f});
    const Model model = Model::Load(kind.model);
    const BuiltModel built = BuildModel(root, model);
    // Each joint of the model is a piece: still and kinematic until the prop breaks.
    for (const auto& [path, joint] : built.joints) {
        auto& piece = joint->Add<Rigidbody>();
        piece.SetKinematic(true);
        // The collider takes its size from the model part that bears the joint's name, so the two
        // names must match. A joint without such a part stops the build in PartNamed.
        joint->Add<BoxCollider>(PartNamed(model, joint->name).size);
        prop.pieces.emplace_back(&piece);
    }
    const int drops = data.Get("drops", 0);
    // One entry is added per coin, all sharing one parameter: "drops" of 3 adds three. Zero, a
    // negative number or a game without a gold pickup adds none.
    if (auto gold = KindGranting(CollectibleType::Gold)) {
        for (int i = 0; i < drops; ++i) prop.collectibleParameters.push_back(gold);
    }
    const PrefabStorage* storage = PrefabStorage::Instance();
    // The search result serves just as a check that some pickup template can show a key. What the
    // chest holds is the storage's own key parameter.
    if (isChest && storage && storage->key && KindGranting(CollectibleType::Key)) {
        prop.collectibleParameters.push_back(storage->key);
    }
    if (isChest) root.Add<BumpToBreak>().prop = prop;
}

void PlacePuddle(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "type", "at", "yaw", "size"});
    GameObject& root = placement.object;
    auto& puddle = root.Add<Puddle>();
    const float size = data.Get("size", kPuddleSize);
    puddle.puddleSprite = FlatSprite(root, "Water", "hazards/puddle.json", Vec2(size));
    // The builder captures nothing and uses constants alone, so it can still run after this
    // function and its placement are gone.
    puddle.footprint = Template("Footprint", [](GameObject& print) {
        print.SetLocalRotation(Euler(kFlatPitch, 0.f, 0.f));
        auto& sprite = print.Add<SpriteRenderer>(LoadTexture("hazards/footprint.json"), kFootprintSize);
        sprite.SetColor(kMud);
    });
}

void PlaceDeathArea(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "type", "at", "yaw", "size"});
    GameObject& root = placement.object;
    // The second number is the depth along z, not a height; the height is fixed by
    // kDeathAreaHeight.
    const Vec2 size = data.Get("size", kDeathAreaSize);
    // A detector: projectiles and rays pass over it, and it hears the bodies that step in.
    root.SetLayer(layers::kDetector);
    auto& trigger =
        root.Add<BoxCollider>(Vec3(size.x, kDeathAreaHeight, size.y), Vec3(0.f, kDeathAreaHeight / 2.f, 0.f));
    trigger.SetTrigger(true);
    root.Add<ZombieDisabler>();
    // Computer characters walk round it, and no one is placed in it.
    CarveHole(root, Vec3(size.x, kDeathAreaHeight, size.y));
    FlatSprite(root, "Goo", "hazards/goo.json", size);
    // Red-topped stakes at its corners warn from afar.
    const Model stake = Model::Load("hazards/stake.json");
    for (const Vec2& corner : {Vec2(1.f, 1.f), Vec2(-1.f, 1.f), Vec2(1.f, -1.f), Vec2(-1.f, -1.f)}) {
        // Corner signs times size times 0.45 put the stakes just inside the edge: an area 6 wide
        // has its edge at 3 and its stakes at 2.7.
        GameObject& post = root.CreateChild("Stake", Vec3(corner.x * size.x, 0.f, corner.y * size.y) * 0.45f);
        BuildModel(post, stake);
    }
    ParticleSettings bubbles;
    bubbles.isLooping = true;
    bubbles.lifetime = {0.6f, 1.2f};
    bubbles.speed = {0.6f, 1.4f};
    bubbles.size = {0.2f, 0.45f};
    bubbles.endSize = 1.4f;
    bubbles.startColor = Color{0.85f, 0.4f, 1.f, 0.9f};
    bubbles.endColor = Color{0.5f, 0.1f, 0.7f, 0.f};
    bubbles.rate = 16.f;
    // Taken from the shorter side so that bubbles start within the goo: 6 by 4 gives a radius of
    // 1.6, inside the half side of 2.
    bubbles.shapeRadius = std::min(size.x, size.y) / 2.5f;
    bubbles.coneAngle = 15.f;
    GameObject& rise = root.CreateChild("Bubbles", {0.f, kFlatLift, 0.f});
    rise.SetLocalRotation(Euler(-kFlatPitch, 0.f, 0.f));
    rise.Add<ParticleSystem>(bubbles);
}

Template MineBlastTemplate() {
    return Template("MineBlast", [](GameObject& root) {
        ParticleSettings fire;
        fire.duration = 0.1f;
        // PooledEffect starts the system on each enabling instead, so an instance taken from the
        // pool again plays again.
        fire.playsOnAwake = false;
        fire.lifetime = {0.4f, 0.8f};
        fire.speed = {3.f, 8.f};
        fire.size = {0.6f, 1.2f};
        fire.endSize = 2.2f;
        fire.startColor = Color{1.f, 0.85f, 0.3f, 1.f};
        fire.endColor = Color{0.9f, 0.25f, 0.05f, 0.f};
        fire.drag = 2.f;
        // No steady stream: the particles come from the single burst below, 40 at the start.
        fire.rate = 0.f;
        fire.bursts = {{0.f, 40}};
        fire.coneAngle = 180.f;
        root.Add<ParticleSystem>(fire);
        // Copied once the fire is fully set, so the smoke shares its duration, drag, sizes and
        // cone, and later changes to those values reach both. What differs is set below.
        ParticleSettings smoke = fire;
        smoke.lifetime = {1.f, 1.8f};
        smoke.speed = {1.f, 3.f};
        smoke.startColor = Color{0.3f, 0.28f, 0.26f, 0.8f};
        smoke.endColor = Color{0.2f, 0.2f, 0.2f, 0.f};
        smoke.gravity = -2.f;
        // Slightly after the flash, yet still within the copied duration of 0.1 s.
        smoke.bursts = {{0.05f, 16}};
        root.CreateChild("Smoke").Add<ParticleSystem>(smoke);
        root.Add<PooledEffect>();
        root.Add<game::AutoDestructorFX>();
    });
}

void PlaceMine(const Placement& placement) {
    placement.data.AllowOnly({"kind", "type", "at", "yaw"});
    GameObject& root = placement.object;
    auto& trap = root.Add<Trap>();
    trap.radius = kMineRadius;
    trap.explosionFX = MineBlastTemplate();
    // The model sits on a child of its own so that its scale enlarges the look alone. On the root
    // it would stretch the trigger as well.
    GameObject& model = root.CreateChild("Model");
    model.SetLocalScale(Vec3(kMineShowScale));
    BuildModel(model, Model::Load("hazards/mine.json"));
    trap.model = model;
    root.SetLayer(layers::kDetector);
    root.Add<SphereCollider>(kMineFuseReach).SetTrigger(true);
    root.Add<MineFuse>().trap = trap;
    // Computer characters walk round it: it is the player's to watch out for.
    CarveHole(root, Vec3(2.f * kMineFuseReach, 1.f, 2.f * kMineFuseReach));
}

void PlaceFire(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "type", "at", "yaw", "gold"});
    GameObject& root = placement.object;
    GameObject& model = root.CreateChild("Model");
    BuildModel(model, Model::Load("hazards/campfire.json"));
    ParticleSettings flames;
    flames.isLooping = true;
    // The flames do not start by themselves; the system is handed to Fire below, and FireKeeper
    // makes the first try at lighting it.
    flames.playsOnAwake = false;
    flames.lifetime = {0.5f, 1.f};
    flames.speed = {2.f, 3.5f};
    flames.size = {0.7f, 1.2f};
    flames.endSize = 0.25f;
    flames.startColor = Color{1.f, 0.85f, 0.3f, 1.f};
    flames.endColor = Color{1.f, 0.25f, 0.05f, 0.f};
    flames.rate = 70.f;
    flames.shapeRadius = 0.4f;
    flames.coneAngle = 12.f;
    GameObject& rise = root.CreateChild("Flames", {0.f, 0.3f, 0.f});
    rise.SetLocalRotation(Euler(-kFlatPitch, 0.f, 0.f));
    auto& fire = root.Add<Fire>();
    fire.flames = rise.Add<ParticleSystem>(flames);
    fire.goldParameter = KindGranting(CollectibleType::Gold);
    // Without a gold kind the amount is zero whatever the entry says, so Fire is not given coins
    // to scatter with no parameter for them.
    fire.goldAmount = fire.goldParameter ? data.Get("gold", kFireGold) : 0;
    root.Add<FireKeeper>().fire = fire;
}

}  // namespace

void PlaceHazard(const Placement& placement) {
    // Kept as an asset beside its text, so that the failure at the end is raised on this very
    // value.
    const Asset type = placement.data["type"];
    const auto text = type.As<std::string>();
    for (const PropKind& kind : kProps) {
        // Returning here ends the search, so a prop's type hides a hazard of the same name further
        // down.
        if (kind.type == text) return PlaceProp(placement, kind);
    }
    if (text == "puddle") return PlacePuddle(placement);
    if (text == "deathArea") return PlaceDeathArea(placement);
    if (text == "mine") return PlaceMine(placement);
    if (text == "fire") return PlaceFire(placement);
    type.Fail("\"" + text + "\" is no kind of hazard");
}

}  // namespace content
