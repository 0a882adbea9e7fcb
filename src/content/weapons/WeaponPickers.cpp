/*
 * Builds the weapon pickup and the break effect of props, and lays out a level's pickup areas.
 * FillWeaponPickers stores the two templates in the shared prefab storage. PlaceWeaponPickers
 * reads a level entry, gives its object a manager, adds a child with a spawner for each area and
 * hands the manager to the level. The pickup template holds no weapon model, just a turning anchor
 * that the picker knows as its sphere.
 */
#include "content/weapons/WeaponPickers.h"

#include "content/levels/Level.h"
#include "content/weapons/HazardParts.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/props/AutoDestructorFX.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "weapons/pickers/WeaponPicker.h"
#include "weapons/pickers/WeaponPickerCircleSpawner.h"
#include "weapons/pickers/WeaponPickerDirectSpawner.h"
#include "weapons/pickers/WeaponPickerManager.h"
#include "weapons/pickers/WeaponPickerRectangleSpawner.h"

namespace content {

namespace {

/// World units: with a body radius of 0.8 the player takes the pickup within about 1.6 of its middle.
constexpr float kPickerRadius = 2.f;
/// Where the weapon turns, and how much larger than in the hand it shows.
constexpr float kShowHeight = 1.6f;
constexpr float kShowScale = 1.7f;
/// Weapon models hang down the arm; the anchor turns them back to lie level.
constexpr float kAlongArm = 90.f;
// Also the radius from which the sparks rise, so they stay over the ring.
constexpr float kRingRadius = 1.3f;
constexpr float kBeamRadius = 0.55f;
constexpr float kBeamHeight = 5.f;
constexpr Color kRingColor{1.f, 0.78f, 0.2f, 0.75f};
constexpr Color kBeamColor{1.f, 0.85f, 0.35f, 0.18f};
constexpr Color kSparkColor{1.f, 0.9f, 0.45f, 1.f};
/// World units above the ground of a prop's middle; along the break effect's own axis, which points up.
constexpr float kPropMiddle = 0.9f;

// Each call makes a new material, so tinting one part leaves the others alone. The transparent
// blend is what lets the colour's alpha show.
MaterialPtr Glow(const Color& color) {
    auto material = std::make_shared<Material>("Unlit", BlendMode::Transparent);
    material->SetMainColor(color);
    return material;
}

/// Chips and dust of a prop that a weapon smashed.
Template PropBreakTemplate() {
    return Template("PropBreak", [](GameObject& root) {
        ParticleSettings chips;
        chips.duration = 0.1f;
        chips.playsOnAwake = false;
        chips.lifetime = {0.7f, 1.2f};
        chips.speed = {5.f, 10.f};
        chips.size = {0.3f, 0.6f};
        chips.endSize = 0.7f;
        chips.startColor = Color{0.62f, 0.42f, 0.22f, 1.f};
        chips.endColor = Color{0.45f, 0.3f, 0.15f, 0.f};
        chips.gravity = 20.f;
        chips.rate = 0.f;
        chips.bursts = {{0.f, 40}};
        chips.shapeRadius = 0.6f;
        chips.coneAngle = 70.f;
        // Turns the forward axis up for the chips and for the children too, which is why the
        // dust's height is given along z and not y.
        root.SetLocalRotation(Euler(-90.f, 0.f, 0.f));
        root.Add<ParticleSystem>(chips);
        // The copy keeps the chips' duration, zero rate, start radius and wait for PooledEffect;
        // the lines below replace the rest.
        ParticleSettings dust = chips;
        dust.lifetime = {0.8f, 1.2f};
        dust.speed = {1.f, 2.5f};
        dust.size = {0.8f, 1.2f};
        dust.endSize = 2.f;
        dust.startColor = Color{0.85f, 0.8f, 0.7f, 0.6f};
        dust.endColor = Color{0.85f, 0.8f, 0.7f, 0.f};
        // Undoes the copied pull of 20, which would drag the dust down with the chips.
        dust.gravity = 0.f;
        dust.bursts = {{0.f, 10}};
        dust.coneAngle = 180.f;
        // The dust hangs where the middle of the prop was.
        root.CreateChild("Dust", {0.f, 0.f, kPropMiddle}).Add<ParticleSystem>(dust);
        root.Add<PooledEffect>();
        root.Add<game::AutoDestructorFX>();
    });
}

}  // namespace

Template WeaponPickerTemplate() {
    return Template("WeaponPicker", [](GameObject& root) {
        auto& picker = root.Add<WeaponPicker>();
        picker.radius = kPickerRadius;
        GameObject& ring = root.CreateChild("Ring", {0.f, 0.03f, 0.f});
        ring.Add<MeshRenderer>(Mesh::Cylinder(kRingRadius, 0.04f, 32), Glow(kRingColor));
        // A cylinder is placed by its middle, so half the height sets its foot on the ground: 5
        // high, centred at 2.5.
        GameObject& beam = root.CreateChild("Beam", {0.f, kBeamHeight / 2.f, 0.f});
        beam.Add<MeshRenderer>(Mesh::Cylinder(kBeamRadius, kBeamHeight, 24), Glow(kBeamColor));
        ParticleSettings sparks;
        sparks.isLooping = true;
        sparks.lifetime = {0.8f, 1.4f};
        sparks.speed = {0.8f, 1.6f};
        sparks.size = {0.08f, 0.16f};
        sparks.endSize = 0.2f;
        sparks.startColor = kSparkColor;
        // The same colour with no alpha, so the sparks fade out without shifting in hue.
        sparks.endColor = Color{kSparkColor.r, kSparkColor.g, kSparkColor.b, 0.f};
        sparks.rate = 8.f;
        sparks.shapeRadius = kRingRadius;
        sparks.coneAngle = 10.f;
        GameObject& rise = root.CreateChild("Sparks");
        rise.SetLocalRotation(Euler(-90.f, 0.f, 0.f));
        rise.Add<ParticleSystem>(sparks);
        GameObject& turn = root.CreateChild("Turn", {0.f, kShowHeight, 0.f});
        // The spin sits on this child so that the ring and beam stay still. It takes the height of
        // 1.6 as its rest and bobs 0.15 to either side of it.
        turn.Add<ShowcaseSpin>();
        // A node of its own is needed because ShowcaseSpin overwrites the rotation of its object
        // each frame, and a tilt set on that object would be lost.
        GameObject& sphere = turn.CreateChild("Sphere");
        sphere.SetLocalRotation(Euler(-kAlongArm, 0.f, 0.f));
        sphere.SetLocalScale(Vec3(kShowScale));
        picker.sphere = sphere;
    });
}

void FillWeaponPickers(const MasterParts& parts) {
    parts.storage.weaponPicker = WeaponPickerTemplate();
    // Replaces the whole list, so effects put there earlier are dropped.
    parts.storage.fxObjectsBreak = {PropBreakTemplate()};
}

void PlaceWeaponPickers(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "at", "yaw", "timeRespawn", "roles", "areas"});
    GameObject& root = placement.object;
    auto& manager = root.Add<WeaponPickerManager>();
    data.Read("timeRespawn", manager.timeRespawn);
    for (const Asset& entry : data.Items("roles")) {
        entry.AllowOnly({"role", "amount"});
        // A role without "amount" counts as one.
        manager.roles.emplace_back(RoleOf(entry["role"]), entry.Get("amount", 1));
    }
    int index = 0;
    for (const Asset& area : data.Items("areas")) {
        area.AllowOnly({"shape", "at", "radius", "size", "yaw", "maxAmount"});
        GameObject& node = root.CreateChild("Area" + std::to_string(index++));
        // Position and yaw are set in world terms though the node is a child, so the placement's
        // own yaw is not added to the area's.
        node.SetPosition(placement.toWorld(area["at"]));
        node.SetRotation(Euler(0.f, area.Get("yaw", 0.f), 0.f));
        WeaponPickerSpawner* spawner = nullptr;
        // Every branch sets the spawner, which the lines after the switch rely on. A new shape
        // needs its number here and its own case, or it would end up as a direct spawner.
        switch (area["shape"].OneOf<int>({{"circle", 0}, {"rectangle", 1}, {"direct", 2}})) {
            case 0: {
                auto& circle = node.Add<WeaponPickerCircleSpawner>();
                area.Read("radius", circle.radius);
                spawner = &circle;
                break;
            }
            case 1: {
                auto& rectangle = node.Add<WeaponPickerRectangleSpawner>();
                // Without "size" the spawner's own width and depth stay. The pair [12, 8] becomes
                // 12 along x and 8 along z, with no height.
                const Vec2 size = area.Get("size", Vec2(rectangle.size.x, rectangle.size.z));
                rectangle.size = {size.x, 0.f, size.y};
                spawner = &rectangle;
                break;
            }
            default: spawner = &node.Add<WeaponPickerDirectSpawner>(); break;
        }
        area.Read("maxAmount", spawner->maxAmount);
        manager.weaponPickerSpawners.emplace_back(spawner);
    }
    // Handed over last, so the level receives a manager whose roles and areas are complete.
    placement.level.weaponPickerManager = manager;
}

}  // namespace content
