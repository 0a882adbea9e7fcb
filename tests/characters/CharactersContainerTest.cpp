/*
 * Checks how body templates are matched to roles, how bodies are handed out and returned, and
 * where spawn points fall. The container tests draw templates many times over and compare the set
 * of indices seen with the expected one, so they do not depend on a particular random draw. The
 * display level on the root's data changes the outcome for one role, so it is set before drawing.
 * The spawner tests lay a floor, load a level and then set its map figures, which the static
 * spawner call is expected to follow. One of them leaves the floor out to see what happens without
 * a mesh.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "characters/CharactersContainer.h"
#include "characters/Spawner.h"
#include "core/data/DataLevel.h"

namespace {

using game::Role;

class CharactersContainerTest : public test::CharacterWorld {
protected:
    /// Every body template index that `role` drew in 200 draws.
    std::set<int> Drawn(game::CharactersContainer& container, Role role) {
        std::set<int> indices;
        // If the six Monster bodies are drawn evenly, the chance of missing one in 200 draws is
        // about 6 * (5/6)^200, far below one in a billion.
        for (int draw = 0; draw < 200; ++draw) {
            // Starting at -1 exposes a call that leaves the index unset: converted to size_t it
            // becomes huge, and at() throws.
            int index = -1;
            const auto& prefab = container.GetPrefab(role, index, false);
            EXPECT_EQ(prefab, root->characterPrefabs.at(size_t(index)));
            indices.insert(index);
        }
        return indices;
    }
};

TEST_F(CharactersContainerTest, EachRoleDrawsItsBodyTemplates) {
    game::CharactersContainer container(root->characterPrefabs[0]);
    // At level 5 Monster draws from all six of its bodies, while levels 1 and 2 below split them
    // into 5 to 7 and 8 to 10.
    root->GetDataLevel().displayLevel = 5;
    const struct {
        Role role;
        std::set<int> indices;
    } cases[] = {
        {Role::NextBot, {1}},        {Role::Green, {4}},          {Role::Human, {0}},
        {Role::GunnerG, {0}},        {Role::RangedZombie, {2}},   {Role::Monster, {5, 6, 7, 8, 9, 10}},
        {Role::RangedZombieB, {11}}, {Role::RangedZombieC, {12}}, {Role::ZombieA, {15, 16}},
        {Role::ZombieB, {13}},       {Role::ZombieC, {14}},       {Role::ZombieD, {3}},
        {Role::ZombieE, {17, 18}},   {Role::Thrower, {19}},
    };
    for (const auto& c : cases) EXPECT_EQ(Drawn(container, c.role), c.indices) << game::ToString(c.role);

    root->GetDataLevel().displayLevel = 1;
    EXPECT_EQ(Drawn(container, Role::Monster), (std::set<int>{5, 6, 7}));
    root->GetDataLevel().displayLevel = 2;
    EXPECT_EQ(Drawn(container, Role::Monster), (std::set<int>{8, 9, 10}));
}

TEST_F(CharactersContainerTest, ARoleOutsideTheTableIsOutOfRangeNamingTheRole) {
    game::CharactersContainer container(root->characterPrefabs[0]);
    int index = 0;
    try {
        // Twenty-two lies outside the role table. Only std::out_of_range is caught, so another
        // kind of exception fails the test too.
        container.GetPrefab(Role(22), index, false);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("role"), std::string::npos) << error.what();
    }
}

TEST_F(CharactersContainerTest, BodiesComeFromThePoolAndThePreviewStaysOne) {
    game::CharactersContainer container(root->characterPrefabs[0]);
    game::Character& preview = container.GetCharacter(true);
    EXPECT_EQ(&container.GetCharacter(true), &preview);
    EXPECT_TRUE(preview.IsPlayer());
    EXPECT_FALSE(preview.Node().IsActiveSelf());
    EXPECT_NE(&container.GetCharacter(false), &container.GetCharacter(false)) << "spares are never reused";

    game::Character& bot = container.GetCharacter(Role::NextBot, false);
    EXPECT_EQ(bot.prefabIndex, 1);
    EXPECT_EQ(bot.Node().Source(), root->characterPrefabs[1]);
    EXPECT_EQ(bot.Node().Parent(), nullptr);
    EXPECT_TRUE(bot.Node().IsActiveInHierarchy());

    // The Ref turns false once its object is gone, so it can be tested after the return, when the
    // plain reference `bot` must no longer be used.
    platform::Ref<game::Character> returned = &bot;
    container.ReturnCharacter(bot);
    Step();
    EXPECT_FALSE(returned) << "returned bodies are destroyed";
}

class SpawnerTest : public test::CharacterWorld {};

TEST_F(SpawnerTest, SpawnPointsLieOnTheMeshAndApart) {
    Floor(120.f);
    Level(Role::Human).mapSize = 100.f;
    const auto points = game::Spawner::GetRandomSpawnPosition(4);
    ASSERT_EQ(points.size(), 4u);
    // Comparing each point with the earlier ones covers every pair once, six pairs for four
    // points.
    for (size_t a = 0; a < points.size(); ++a) {
        EXPECT_LE(std::abs(points[a].x), 50.f);
        EXPECT_LE(std::abs(points[a].y), 0.3f) << "on the floor's mesh";
        for (size_t b = 0; b < a; ++b) EXPECT_GE(platform::Distance(points[a], points[b]), 25.f);
    }
    const platform::Vec3 fixed{3.f, 0.f, 4.f};
    EXPECT_EQ(game::Spawner::GetRandomSpawnPosition(1, fixed), std::vector<platform::Vec3>{fixed});
}

TEST_F(SpawnerTest, ACrowdedMapStillGivesEveryPoint) {
    Floor(30.f);
    Level(Role::Human).mapSize = 20.f;
    const auto points = game::Spawner::GetRandomSpawnPosition(3);
    ASSERT_EQ(points.size(), 3u);
    // The bound is the floor's half side, 30 / 2 = 15, not the map's 10, so a point may lie
    // outside the map square here.
    for (const auto& point : points) EXPECT_LE(std::abs(point.x), 15.f) << "the later ones are the last tries";
}

TEST_F(SpawnerTest, WithoutAMeshNearThePointsStayInTheSquareForTheCallersSnap) {
    Level(Role::Human).mapCenter = {100.f, 0.f, 0.f};
    level->mapSize = 10.f;
    for (const auto& point : game::Spawner::GetRandomSpawnPosition(2)) {
        // The square reaches 5 units from its centre along x and z, so a corner is 5 * sqrt(2),
        // about 7.07, away.
        EXPECT_LE(platform::Distance(point, {100.f, 0.f, 0.f}), 7.1f) << "not the no-point marker";
    }
}

TEST_F(SpawnerTest, NoPointIsDrawnInsideTheWallsThatRingTheMap) {
    // The floor runs on under the ring of walls, as a level's does; the mesh may keep slivers of floor in there.
    constexpr float kSide = 40.f;
    constexpr float kWall = 4.f;
    Floor(kSide);
    for (const float side : {-1.f, 1.f}) {
        // Each wall is centred at (40 - 4) / 2 = 18 and 4 thick, so it fills 16 to 20 and its
        // inner face matches kInside, 40 / 2 - 4 = 16.
        Block({side * (kSide - kWall) / 2.f, 0.f, 0.f}, {kWall, 8.f, kSide});
        Block({0.f, 0.f, side * (kSide - kWall) / 2.f}, {kSide, 8.f, kWall});
    }
    Level(Role::Human).mapSize = kSide;
    constexpr float kInside = kSide / 2.f - kWall;
    for (int draw = 0; draw < 300; ++draw) {
        const platform::Vec3 point = game::Spawner::GetRandomSpawnPosition(1).at(0);
        ASSERT_LT(std::max(std::abs(point.x), std::abs(point.z)), kInside) << "draw " << draw << " in a wall";
    }
}

}  // namespace
