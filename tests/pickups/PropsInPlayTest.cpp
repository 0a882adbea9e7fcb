/*
 * Runs a small level given as text through the whole game and checks its props: whirlpools, a
 * door, a pit, two pop-up characters, drops and radar icons. The level builder hands out the same
 * yard whatever level is asked for, so the world positions below can be constants worked out from
 * the map. SetUp brings the game from the lobby into play and parks the computer characters; a
 * test that needs one frees it with EndReTransform and often places it anew. Tests then change
 * positions or kill a character, step a known number of frames, and read the outcome from the
 * state, the scene or a state machine.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "content/Game.h"
#include "content/kit/Asset.h"
#include "content/levels/Level.h"
#include "core/flow/FSM.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelResult.h"
#include "core/shared/EventBroker.h"
#include "pickups/aids/MinimapIconManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/popup/Ambusher.h"
#include "pickups/popup/Teaser.h"
#include "pickups/props/AutoDestructor.h"
#include "pickups/props/DoorController.h"
#include "pickups/props/TeleportationHole.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBridge.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using game::Character;
using nlohmann::ordered_json;
using platform::Vec3;

/// A yard of 16 by 16 cells: a house whose one doorway has a door, two whirlpools, a pit, and a hole each for an
/// ambusher and a teaser. The player is a gunner; one killer and two gunners make the cast.
constexpr std::string_view kYard = R"({
    "name": "Yard", "theme": "meadow", "controller": "normal", "playerRole": "Gunner", "mapSize": 64, "levelTime": 90,
    "cast": [{"role": "NextBot", "amount": 1}, {"role": "Gunner", "amount": 3}], "spawns": ["S"],
    "lobbyCamera": {"at": [0, 50, -50], "lookAt": [0, 0]},
    "map": [
        "################",
        "#..............#",
        "#.S....a.......#",
        "#..............#",
        "#...######.....#",
        "#...#....#.....#",
        "#...#..h.#..t..#",
        "#...#....#.....#",
        "#...##..##.....#",
        "#..............#",
        "#..p.......q...#",
        "#..............#",
        "#..............#",
        "#.....~~.......#",
        "#.....~~.......#",
        "################"],
    "placements": [
        {"kind": "door", "at": [-4, -2]},
        {"kind": "teleport", "at": "p", "to": "q", "yaw": 90},
        {"kind": "teleport", "at": "q", "to": "p", "yaw": -90},
        {"kind": "fallPlane", "depth": 6},
        {"kind": "ambusher", "at": "a"},
        {"kind": "teaser", "at": "t", "chanceToShowUp": 1, "coins": 30}
    ]})";

/// Places in the yard, in world units: the whirlpools and where each one's arrivals land, the door's middle, a spot
/// before it and one inside the house, the pit, and the two pop-up holes.
const Vec3 kHoleP{-18.f, 0.f, -10.f};
// A cell is 64 / 16 = 4 units wide and the yard is centred on the origin, so a cell's middle is x
// = -30 + 4 * column and z = 30 - 4 * row. The q in column 11 of row 10 gives 14 and -10. A change
// to the map text has to be carried over to these constants by hand.
const Vec3 kHoleQ{14.f, 0.f, -10.f};
// Arrivals come out 5 units from a whirlpool's middle, on the side that faces the partner: -18 + 5
// = -13 here, and 14 - 5 = 9 for the other.
const Vec3 kLandingP{-13.f, 0.f, -10.f};
const Vec3 kLandingQ{9.f, 0.f, -10.f};
// The doorway is the gap at columns 6 and 7 of row 8, so its middle lies on the line between two
// cells, at x = -4, and not in the middle of one.
const Vec3 kDoor{-4.f, 0.f, -2.f};
const Vec3 kInHouse{-2.f, 0.f, 6.f};
const Vec3 kOutside{-4.f, 0.f, -14.f};
// The middle of the two by two block of ~ cells, which spans x from -8 to 0 and z from -28 to -20.
const Vec3 kPit{-4.f, 0.f, -24.f};
const Vec3 kAmbusherHole{-2.f, 0.f, 22.f};
const Vec3 kTeaserHole{18.f, 0.f, 6.f};
// The open cell at the top right of the map, column 14 of row 1, away from the holes and the door
// that the tests use.
const Vec3 kCorner{26.f, 0.f, 26.f};

// Leaves the height out, so a body slightly above or below the ground still compares equal in
// place with a constant at y = 0.
float FlatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// Frames that any one step of the road may take.
constexpr int kPatienceFrames = 60 * 20;

// The requested level name is ignored, so a match started after a quit or a win is played in the
// yard too.
void BuildYardGame(platform::SceneManager& scenes) {
    content::BuildGame(
        scenes, [](const std::string&) { return content::Level(content::Asset::Parse(kYard, "levels/yard.json")); });
}

/// The yard game, stepped into play; the computer characters are kept from killing so that nothing ends the match
/// by chance.
class PropsInPlayTest : public ::testing::Test {
protected:
    // A test may call this again after it has returned to the lobby, to enter a second match with
    // the same preparations. A failed ASSERT in here keeps googletest from running the test body.
    void SetUp() override {
        ASSERT_TRUE(test::StepToLobby(driver, kPatienceFrames));
        driver.Press("UiMainLobby/btnHide");
        for (int frame = 0; frame < kPatienceFrames && State()["gameState"] != "IN_GAME"; ++frame) driver.Step(1);
        ASSERT_EQ(State()["gameState"], "IN_GAME");
        Level().canAIAttack = false;
        // The others wait in the far corner until a test needs them.
        for (const auto& entry : Level().Characters()) {
            if (!entry || entry->IsPlayer()) continue;
            entry->SetPosition(kCorner);
            // Holds the character where it was just put, until a test calls EndReTransform on it.
            // Without the hold it could wander to a prop and set it off before the test does.
            entry->BeginReTransform();
        }
        driver.Step(1);
    }

    ordered_json State() const { return driver.State(); }

    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }

    static game::LevelManager& Level() { return *game::LevelManager::Instance(); }
    static Character& Player() { return *Level().Player(); }
    /// The first computer character of that side.
    static Character& CastMember(bool human) {
        // Takes the first match in the level's list, so repeated calls for one side name the same
        // character while that list is unchanged. The player is passed over even when it is on the
        // side asked for.
        for (const auto& entry : Level().Characters()) {
            if (entry && !entry->IsPlayer() && game::EnumUti::IsHuman(entry->GetRole()) == human) return *entry;
        }
        throw std::runtime_error("no such cast member");
    }
    template <class T>
    static T& Only() {
        // Throws on none as well as on several, so a test cannot go on with an arbitrary one of
        // two doors or pop-up characters.
        const auto all = platform::Scenes().FindAll<T>();
        if (all.size() != 1) throw std::runtime_error("expected one");
        return *all.front();
    }
    // Counts 60 frames to a second and rounds a part of a frame up: 1.5 seconds are 90 frames, and
    // 0.01 seconds still step one.
    void StepSeconds(float seconds) { driver.Step(int(std::ceil(seconds * 60.f))); }

    TempFolder data;
    // The set seed makes the game's random rolls start alike in each run, and the builder puts the
    // yard in place of the game's own levels. The data folder is declared first because the driver
    // is given its path.
    playtest::Driver driver{{.dataFolder = data.Path(), .seed = 3, .buildList = BuildYardGame}};
};

TEST_F(PropsInPlayTest, AWhirlpoolCarriesThePlayerAndAComputerCharacterOutOfItsPartner) {
    Character& player = Player();
    Character& gunner = CastMember(true);
    // The gunner is still held from SetUp and has to be freed first, since it is expected to
    // travel and then walk on by itself.
    gunner.EndReTransform();
    player.SetPosition(kHoleP);
    gunner.SetPosition(kHoleQ);
    // The shrinking is over by the time the trip ends, so the smallest scale is tracked frame by
    // frame, starting from the full size of 1. Reading it after the loop would show 1 for both
    // characters.
    float smallestPlayer = 1.f;
    float smallestGunner = 1.f;
    bool wasCaught = false;
    for (int frame = 0; frame < 75; ++frame) {
        driver.Step(1);
        // Stays true once set, because the player can move again before the 75 frames are over.
        wasCaught = wasCaught || !player.CanMove();
        smallestPlayer = std::min(smallestPlayer, player.ScaleObject()->LocalScale().x);
        smallestGunner = std::min(smallestGunner, gunner.ScaleObject()->LocalScale().x);
    }
    EXPECT_TRUE(wasCaught) << "in transit the player cannot move";
    EXPECT_LT(FlatDistance(player.Node().Position(), kLandingQ), 1.f) << "out of the partner, beside it";
    EXPECT_LT(FlatDistance(gunner.Node().Position(), kLandingP), 3.f) << "it walks on once out";
    EXPECT_FLOAT_EQ(smallestPlayer, 1.f) << "the player is never shrunk";
    EXPECT_LT(smallestGunner, 0.05f) << "a computer character shrinks to nothing on the way";
    EXPECT_FLOAT_EQ(gunner.ScaleObject()->LocalScale().x, 1.f);
    for (Character* landed : {&player, &gunner}) {
        EXPECT_TRUE(landed->CanMove());
        EXPECT_TRUE(landed->CanDie());
        EXPECT_TRUE(landed->GetCharacterController()->IsEnabled());
    }
    // The list of travellers is shared by all the holes, so it must be empty once both trips, one
    // in each direction, are done.
    EXPECT_TRUE(game::TeleportationHole::TeleportingObjects().empty());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, QuittingTheLevelInMidTeleportLeavesNoCharacterInTransit) {
    Player().SetPosition(kHoleP);
    // Ten frames are enough to be caught and too few to come out, and the check that follows makes
    // sure of that. Otherwise the quit would not interrupt anything.
    driver.Step(10);
    ASSERT_EQ(game::TeleportationHole::TeleportingObjects().size(), 1u);
    game::GameManager::Instance()->QuitLevel();
    for (int frame = 0; frame < kPatienceFrames && State()["gameState"] != "LOBBY"; ++frame) driver.Step(1);
    ASSERT_EQ(State()["gameState"], "LOBBY");
    // The list is static and does not go away with the level's objects. An entry left behind would
    // carry over into the next match.
    EXPECT_TRUE(game::TeleportationHole::TeleportingObjects().empty());

    // The next match's player is free and can be carried again.
    SetUp();
    Character& player = Player();
    EXPECT_TRUE(player.CanMove());
    EXPECT_TRUE(player.GetCharacterController()->IsEnabled());
    player.SetPosition(kHoleP);
    StepSeconds(1.5f);
    EXPECT_LT(FlatDistance(player.Node().Position(), kLandingQ), 1.f);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, ThePlayerOpensTheDoorByLookingAtItAndAKillerThenWalksIntoTheHouse) {
    platform::NavMeshPath path;
    // This first path is the baseline: if the house could be reached with the door shut, a
    // complete path later on would prove nothing about the opening.
    platform::NavMesh::CalculatePath(kOutside, kInHouse, path);
    ASSERT_NE(path.status, platform::PathStatus::Complete) << "the closed door shuts the house";

    game::DoorController& door = Only<game::DoorController>();
    Character& player = Player();
    // Before the door and looking at it, whichever way the player faces.
    const Vec3 facing = platform::Normalize(platform::WithY(player.Node().Forward(), 0.f));
    // Stepping back from the door's middle along the facing puts the door straight ahead without
    // turning the player. Facing +z, for example, the spot is z = -2 - 2.5 = -4.5, which is
    // outside the house.
    player.SetPosition(kDoor - 2.5f * facing);
    driver.Step(2);
    ASSERT_TRUE(door.IsOpen());
    StepSeconds(1.2f);
    // The leaf swings away from the player.
    const Vec3 leafEnd = door.Node().Position() + door.Node().Right() * 8.f;
    // The product is how far the leaf's end reaches past the doorway in the direction the player
    // looks. It is positive on the far side, and would be negative for a leaf that swung towards
    // the player.
    EXPECT_GT(glm::dot(leafEnd - kDoor, facing), 3.f);
    // Asked again between the same two points, so the one difference from the first answer is the
    // opened door.
    platform::NavMesh::CalculatePath(kOutside, kInHouse, path);
    EXPECT_EQ(path.status, platform::PathStatus::Complete);
    // The bridge lies in the doorway on the ground, 1.65 from the hinge along the leaf.
    const Vec3 bridge = Only<platform::NavMeshBridge>().Node().Position();
    EXPECT_FLOAT_EQ(bridge.y, 0.f);
    EXPECT_NEAR(FlatDistance(bridge, door.Node().Position()), game::DoorController::kBridgeDistance, 1e-3f);

    // The killer hunts the player into the house.
    Character& killer = CastMember(false);
    killer.EndReTransform();
    player.SetPosition(kInHouse);
    killer.SetPosition(kOutside);
    bool entered = false;
    // Looks every ten frames for at most 900, or 15 seconds, and stops as soon as the killer is
    // in.
    for (int frame = 0; frame < 60 * 15 && !entered; frame += 10) {
        driver.Step(10);
        // Put back each time so that the hunted target stays at one known spot deep in the house,
        // whatever pushed or moved it in between.
        player.SetPosition(kInHouse);
        // The wall row with the doorway covers z from -4 to 0, so beyond 1 the killer has passed
        // through it and is not just standing in the opening.
        entered = killer.Node().Position().z > 1.f;
    }
    EXPECT_TRUE(entered) << "the killer stopped at " << killer.Node().Position().x << ", "
                         << killer.Node().Position().z;
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, APlayerWhoFallsIntoThePitLosesTheLevel) {
    Player().SetPosition(kPit);
    StepSeconds(2.f);
    EXPECT_EQ(State()["result"], "Lose");
}

TEST_F(PropsInPlayTest, TheAmbusherPeeksHidesAndJumpsOutAtWhoeverComesNear) {
    auto& ambusher = Only<game::Ambush::Ambusher>();
    Character& body = *ambusher.GetCharacter();
    game::FSM& machine = ambusher.GetAmbusherAction()->Machine();
    using Phase = game::Ambush::Ambusher::AmbusherAction::State;
    StepSeconds(1.2f);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Checking));
    const float ground = ambusher.Node().Position().y;
    // Heights are measured from the hole's own node: 1.8 below it is the peek, 4.6 below is
    // hidden, and level with it is out on the ground.
    EXPECT_NEAR(body.Node().Position().y, ground - 1.8f, 0.05f) << "peeking out of its hole";
    EXPECT_FALSE(body.CanDie());

    // Seen from the peek, then hidden, then sprung on.
    Player().SetPosition(kAmbusherHole + Vec3(8.f, 0.f, 0.f));
    // At 8 units the player is near enough to send the ambusher into hiding but not to be
    // attacked. The attack comes further down, at 4 units.
    driver.Step(2);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Ambushing));
    StepSeconds(0.5f);
    EXPECT_NEAR(body.Node().Position().y, ground - 4.6f, 0.01f) << "down in the hole";
    Player().SetPosition(kAmbusherHole + Vec3(4.f, 0.f, 0.f));
    driver.Step(2);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Attacking));
    StepSeconds(0.6f);
    EXPECT_NEAR(body.Node().Position().y, ground, 0.05f) << "out on the ground";
    EXPECT_TRUE(body.CanDie()) << "it can be killed once it has landed";
    EXPECT_GT(body.Node().Forward().x, 0.9f) << "it faces its victim";
    // At 14 units the victim is out of reach, so the ambusher gives up and goes back to hiding
    // instead of peeking again.
    Player().SetPosition(kAmbusherHole + Vec3(14.f, 0.f, 0.f));
    StepSeconds(1.5f);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Ambushing)) << "back into hiding";

    // When its wait runs out in the very update that finds a victim, it attacks.
    StepSeconds(0.5f);
    // A maximum of zero makes the wait expire in the next update, the same one that first sees the
    // player at 4 units. Exactly one frame is stepped, so the check shows which of the two
    // transitions wins.
    ambusher.ambushMaxTime = 0.f;
    Player().SetPosition(kAmbusherHole + Vec3(4.f, 0.f, 0.f));
    driver.Step(1);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Attacking));
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, TheTeaserPopsUpToTauntAndPaysWhenKilledUp) {
    auto& teaser = Only<game::Tease::Teaser>();
    Character& body = *teaser.GetCharacter();
    using Phase = game::Tease::Teaser::TeaserAction::State;
    game::FSM& machine = teaser.GetTeaserAction()->Machine();
    const float ground = teaser.Node().Position().y;
    StepSeconds(0.7f);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Taunt));
    EXPECT_NEAR(body.Node().Position().y, ground, 0.05f) << "up on the ground, taunting";
    EXPECT_TRUE(body.CanDie());
    EXPECT_FALSE(body.CanKill());
    // The times add up from the start of play: taunting at 0.7 seconds, asleep at 3.2, and
    // taunting again at 6.0. A change to one wait shifts the checks after it.
    StepSeconds(2.5f);
    EXPECT_EQ(machine.GetCurrentState(), int32_t(Phase::Sleeping));
    EXPECT_NEAR(body.Node().Position().y, ground - 4.6f, 0.01f);
    EXPECT_FALSE(body.CanDie());

    // With a sure roll it is up again after one sleep, and a kill then pays.
    StepSeconds(2.8f);
    ASSERT_EQ(machine.GetCurrentState(), int32_t(Phase::Taunt));
    // Read just before the kill, so that the difference is this payment alone. The 30 expected
    // below is the coins value of the teaser's placement in the yard.
    const int gold = State()["gold"];
    // The teaser has to be up for this, as it cannot die while asleep. If the kill were refused,
    // the checks on the gold and the coin effect would mean nothing.
    ASSERT_TRUE(body.Die(&Player()));
    driver.Step(1);
    EXPECT_EQ(State()["gold"], gold + 30);
    EXPECT_TRUE(teaser.coinFX->IsActiveSelf());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, AKilledTeaserScattersItsDropsInARingThatCanBeTakenOnceLanded) {
    auto& teaser = Only<game::Tease::Teaser>();
    game::GameManager& root = *game::GameManager::Instance();
    for (int amount = 1; amount <= 3; ++amount) {
        auto kind = std::make_shared<game::CollectibleParameter>();
        kind->containedResourses.push_back({game::CollectibleType::Gold, float(amount), -1.f, 0});
        teaser.collectibleParameters.push_back(kind);
        // The builder captures the shared pointer by value, so each prefab keeps its own amount,
        // 1, 2 or 3, and the parameter lives on after the loop's variable is gone.
        root.collectiblePrefabs.emplace_back("Coin", [kind](platform::GameObject& pickup) {
            auto& collectible = pickup.Add<game::Collectible>();
            collectible.parameter = kind;
            collectible.model = &pickup.CreateChild("Model");
            collectible.collider = &pickup.Add<platform::SphereCollider>();
        });
    }
    StepSeconds(0.7f);
    // Drops are added at the end of the level's list, so the old size is also the index of the
    // first one. With 10 pickups before, the drops are entries 10, 11 and 12.
    const size_t before = Level().Collectibles().size();
    ASSERT_TRUE(teaser.GetCharacter()->Die(&Player()));
    // No frame is stepped between the kill and this count, so the drops must be created within Die
    // itself and be in the list when it returns.
    ASSERT_EQ(Level().Collectibles().size(), before + 3);
    std::vector<game::Collectible*> drops;
    for (size_t i = before; i < before + 3; ++i) drops.push_back(Level().Collectibles()[i].Get());
    for (const game::Collectible* drop : drops) EXPECT_FALSE(drop->IsAlive()) << "not to be taken in the air";

    StepSeconds(1.1f);
    const Vec3 centre = teaser.Node().Position();
    std::vector<float> bearings;
    for (const game::Collectible* drop : drops) {
        EXPECT_TRUE(drop->IsAlive());
        const Vec3 out = drop->Node().Position() - centre;
        EXPECT_NEAR(std::hypot(out.x, out.z), game::Tease::Teaser::kDropDistance, 0.2f);
        // With x before z the bearing is 0 along +z and grows towards +x, so 90 degrees is
        // straight along +x.
        bearings.push_back(std::atan2(out.x, out.z) * 180.f / platform::kPi);
    }
    for (size_t i = 1; i < bearings.size(); ++i) {
        // Three drops share the circle, 360 / 3 = 120 degrees apart. DeltaAngle copes with the
        // jump at 180: from 170 to -70 is 120, where plain subtraction gives -240. The sign counts
        // too, so the drops must follow one another in the direction of growing bearings.
        EXPECT_NEAR(platform::DeltaAngle(bearings[i - 1], bearings[i]), 120.f, 2.f);
    }
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(PropsInPlayTest, AMatchIsWonWhenTheCastsLastKillerDiesWhatEverThePopUpCharactersAre) {
    Character& ambusherBody = *Only<game::Ambush::Ambusher>().GetCharacter();
    // Makes the pop-up character a killer by role, which gives the yard two living killers. The
    // count of one and the win below show that the match looks at the cast and not at roles alone.
    ambusherBody.SetRole(game::Role::NextBot);
    driver.Step(1);
    EXPECT_EQ(State()["killers"], 1) << "only the cast counts";
    Character& killer = CastMember(false);
    killer.EndReTransform();
    ASSERT_TRUE(killer.Die(&Player()));
    StepSeconds(1.f);
    EXPECT_EQ(State()["result"], "Win");
    EXPECT_TRUE(ambusherBody.IsAlive());
}

TEST_F(PropsInPlayTest, RadarIconsShowThePlayersSideAndRevealOnlyLivingEnemies) {
    // Finds the icon among the character's children on each call, so it gives the colour of that
    // moment and not one remembered from before an event.
    const auto colorOf = [](Character& character) {
        return character.Node().GetInChildren<game::MinimapIconManager>()->Sprite()->GetColor();
    };
    using Icon = game::MinimapIconManager;
    // The player is a gunner, so the human side is its own: this one counts as an ally and the
    // killer as the enemy.
    Character& gunner = CastMember(true);
    Character& killer = CastMember(false);
    EXPECT_EQ(colorOf(Player()), Icon::kPlayerColor);
    EXPECT_EQ(colorOf(gunner), Icon::kAllyColor);
    EXPECT_EQ(colorOf(killer), Icon::kHiddenColor);

    game::EventBroker& broker = *game::EventBroker::Instance();
    broker.EmitShowEnemy();
    // Checked without stepping a frame, so the icons have to change colour while the event is
    // being emitted.
    EXPECT_EQ(colorOf(killer), Icon::kEnemyColor);
    EXPECT_EQ(colorOf(gunner), Icon::kAllyColor);
    EXPECT_EQ(colorOf(Player()), Icon::kPlayerColor) << "the player's icon is never red";
    broker.EmitHideEnemy();
    EXPECT_EQ(colorOf(killer), Icon::kHiddenColor);
    EXPECT_EQ(colorOf(gunner), Icon::kAllyColor);

    // A dead enemy stays out of sight when enemies are revealed; the match ends with it, and that is fine here.
    killer.EndReTransform();
    ASSERT_TRUE(killer.Die(&Player()));
    // Kept before any further frame, since the mark is compared with the place of death to within
    // 0.01 units.
    const Vec3 fell = killer.Node().Position();
    broker.EmitShowEnemy();
    EXPECT_EQ(colorOf(killer), Icon::kHiddenColor);
    broker.EmitHideEnemy();

    // The radar marks where it died.
    driver.Step(1);
    bool marked = false;
    for (const game::AutoDestructor* mark : platform::Scenes().FindAll<game::AutoDestructor>()) {
        const platform::GameObject& object = mark->Node();
        // Other objects may destroy themselves too, so a mark has to match in name as well as in
        // place. The name is compared by its beginning, which allows for a suffix.
        marked = marked || (object.name.starts_with("CombatMark") && FlatDistance(object.Position(), fell) < 0.01f);
    }
    EXPECT_TRUE(marked);
}

}  // namespace
}  // namespace test
