/*
 * Builds the game's levels from their files one after another and compares what the placers made
 * with what the level data asked for. A level's placements are taken to be the last children of
 * its root, in file order, which is how an entry is matched to its object. The entry's kind and
 * type then choose the components and references to look for. ASSERT guards a pointer that later
 * lines read and ends the whole test, while EXPECT notes a mismatch and carries on.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/levels/LevelBuilder.h"
#include "content/levels/SampleLevels.h"
#include "content/weapons/Hazards.h"
#include "content/weapons/WeaponPickers.h"
#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Chest.h"
#include "weapons/breakable/Fire.h"
#include "weapons/breakable/Puddle.h"
#include "weapons/breakable/Trap.h"
#include "weapons/breakable/ZombieDisabler.h"
#include "weapons/pickers/WeaponPickerManager.h"
#include "weapons/pickers/WeaponPickerSpawner.h"

namespace {

using content::Level;

class HazardPlacementTest : public test::WorldTest {};

TEST_F(HazardPlacementTest, EveryLevelsPickupsAndHazardsAreBuiltAsTheFileSays) {
    content::Placers placers = test::SampleLevelPlacers();
    // Indexing the map replaces or adds the two handlers this test is about; the other kinds keep
    // the sample placers.
    placers["weaponPickers"] = &content::PlaceWeaponPickers;
    placers["hazard"] = &content::PlaceHazard;
    for (const std::string& path : test::GameLevels()) {
        const Level level = Level::Load(path);
        game::GameObject& controller = platform::GameObject::Create("controller");
        // The controller is switched off before the manager is added, so the manager sits on an
        // inactive object while the level is placed.
        controller.SetActive(false);
        auto& manager = controller.Add<game::LevelManager>();
        const content::LevelBuilder builder(placers);
        game::GameObject& root = builder.Build(level, platform::Scenes().Main());
        builder.Place(level, root, manager);
        for (size_t i = 0; i < level.placements.size(); ++i) {
            const content::Asset& entry = level.placements[i];
            const std::string kind = entry.Get<std::string>("kind");
            const std::string label = path + " placement " + std::to_string(i);
            // Counting from the end leaves room for other children in front: with 10 children and
            // 4 placements, entry 0 is child 6 and entry 3 is child 9.
            game::GameObject& placed = root.Child(root.ChildCount() - level.placements.size() + i);
            if (kind == "weaponPickers") {
                ASSERT_EQ(manager.GetWeaponPickerManager(), placed.Get<game::WeaponPickerManager>()) << label;
                EXPECT_EQ(manager.GetWeaponPickerManager()->roles.size(), entry.Items("roles").size()) << label;
                EXPECT_EQ(manager.GetWeaponPickerManager()->WeaponPickerSpawners().size(), entry.Items("areas").size())
                    << label;
            }
            if (kind != "hazard") continue;
            const std::string type = entry.Get<std::string>("type");
            if (type == "crate" || type == "pots" || type == "chest") {
                const auto* prop = placed.Get<game::BreakableObject>();
                ASSERT_NE(prop, nullptr) << label;
                // Both sides are booleans, so this also fails when a crate or a pot carries a
                // Chest.
                EXPECT_EQ(placed.Get<game::Chest>() != nullptr, type == "chest") << label;
                // Weapons smash crates and pots; the player bumps a chest open.
                EXPECT_EQ(placed.tag == game::tags::kBreakable, type != "chest") << label;
                EXPECT_EQ(placed.Layer(), game::layers::kBreakableObject) << label;
                EXPECT_GE(prop->pieces.size(), 2u) << label;
                // A kinematic body ignores gravity and forces, so the pieces of an unbroken prop
                // do not fall apart by themselves.
                for (const auto& piece : prop->pieces) EXPECT_TRUE(piece->IsKinematic()) << label;
                EXPECT_TRUE(prop->boxCollider && prop->breakingPosition && prop->audioSource) << label;
            } else if (type == "puddle") {
                const auto* puddle = placed.Get<game::Puddle>();
                ASSERT_NE(puddle, nullptr) << label;
                EXPECT_TRUE(puddle->puddleSprite && puddle->footprint) << label;
            } else if (type == "deathArea") {
                EXPECT_NE(placed.Get<game::ZombieDisabler>(), nullptr) << label;
                ASSERT_NE(placed.Get<platform::BoxCollider>(), nullptr) << label;
                EXPECT_TRUE(placed.Get<platform::BoxCollider>()->IsTrigger()) << label;
            } else if (type == "mine") {
                const auto* mine = placed.Get<game::Trap>();
                ASSERT_NE(mine, nullptr) << label;
                EXPECT_TRUE(mine->model && mine->explosionFX) << label;
            } else {
                // A hazard type without a branch above ends up here and fails with its name in the
                // message.
                ASSERT_EQ(type, "fire") << label;
                const auto* fire = placed.Get<game::Fire>();
                ASSERT_NE(fire, nullptr) << label;
                EXPECT_TRUE(fire->flames) << label;
            }
        }
        platform::Destroy(controller);
        platform::Destroy(root);
        // A frame runs after the two Destroy calls, so that the next level is not built beside the
        // remains of this one.
        Step();
    }
}

}  // namespace
