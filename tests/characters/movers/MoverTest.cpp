/*
 * Checks single movers and the transitions that join them: walking up and attacking, dodging,
 * panicking, hiding from sight and reaching a point. Most tests make two behaviours, give each a
 * transition to the other, move both into a machine and drive it until the expected one is active.
 * Others ask a behaviour or a transition directly, without a machine. Level, floor and walls come
 * first and are stepped before the characters use them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "characters/behaviour/AttackOverTransition.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/behaviour/PatrolBehaviour.h"
#include "characters/movers/AIAttack.h"
#include "characters/movers/AIDestinationReachedTransision.h"
#include "characters/movers/AIDodger.h"
#include "characters/movers/AIFinishPath.h"
#include "characters/movers/AIMoveToPosition.h"
#include "characters/movers/AIPanic.h"
#include "characters/movers/AIPatroller.h"
#include "characters/movers/CyclopsMover.h"
#include "characters/movers/DodgeEndTransition.h"
#include "characters/movers/DodgeTransition.h"
#include "characters/movers/MoverSet.h"
#include "characters/movers/NotSeenBehaviour.h"
#include "characters/movers/NotSeenOverTransition.h"
#include "characters/movers/NotSeenTransition.h"
#include "characters/movers/PanicOverTransition.h"
#include "characters/movers/PanicTransition.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"

namespace {

using game::Character;
using game::Role;
using platform::Vec3;

/// A set of movers put together by hand.
class HandSet : public game::MoverSet {
public:
    // The behaviours are handed in afterwards through Use, which this class makes public; the
    // tests put the one to begin with at the front.
    explicit HandSet(Character& character) : MoverSet(character) {}
    using MoverSet::Use;
};

using MoverTest = test::CombatWorld;

// A one-eyed killer notices the player within 30 units, walks up to it and kills it through its real weapon.
TEST_F(MoverTest, TheCyclopsWalksToTheNearPlayerAndKillsIt) {
    Level(Role::Human);
    Floor(60.f);
    Step();
    // At 20 units the player is inside the 30 within which it is noticed, yet far enough that the
    // killer has to walk.
    Character& player = Fighter(Role::Human, {0.f, 0.f, 20.f}, 0.f, true);
    Character& cyclops = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    Step();
    game::CyclopsMover mover(cyclops);
    ASSERT_EQ(mover.MoveBehaviours().size(), 3u);
    // The active behaviour is asked for again at each call, because it changes while the mover
    // runs.
    const auto active = [&] { return mover.ActiveMoveBehaviour(); };
    EXPECT_TRUE(MoveUntil(mover, 2.f, [&] { return dynamic_cast<game::AIMoveToPosition*>(active()); }));
    EXPECT_TRUE(MoveUntil(mover, 10.f, [&] { return !player.IsAlive(); }));
    EXPECT_TRUE(dynamic_cast<game::AIAttack*>(active()));
    // The killer must have covered more than half of the 20 units, so a kill from where it started
    // would fail.
    EXPECT_LT(platform::Distance(cyclops.Node().Position(), player.Node().Position()), 10.f);
}

TEST_F(MoverTest, ThePlayersMachineIsItsOwnMoverAlone) {
    Level(Role::Human);
    Floor(20.f);
    Step();
    Character& player = Fighter(Role::Human, {}, 0.f, true);
    game::CyclopsMover mover(player);
    // The same class gives a killer three behaviours; for the player the role's set is left out.
    EXPECT_EQ(mover.MoveBehaviours().size(), 1u);
}

// A human within a killer's reach steps aside out of it and then goes on with its path.
TEST_F(MoverTest, ADodgerStepsOutOfAKillersReachAndEndsTheDodge) {
    Level(Role::Human);
    Floor(40.f);
    Step();
    Character& human = Fighter(Role::Human, {0.f, 0.f, 0.f});
    Character& killer = Fighter(Role::ZombieA, {0.f, 0.f, -2.f});
    // The killer is allowed to kill before the machine first moves, so the threat is in place from
    // the start.
    killer.SetCanKill(true);
    Step();
    auto finish = std::make_unique<game::AIFinishPath>(human);
    auto dodger = std::make_unique<game::AIDodger>(human);
    // A transition keeps to the two behaviours it is given, so both must exist before either is
    // linked. Moving the unique pointers into the set later leaves the objects where they are, and
    // the links stay good.
    finish->Transitions().push_back(std::make_unique<game::DodgeTransition>(*finish, *dodger));
    dodger->Transitions().push_back(std::make_unique<game::DodgeEndTransition>(*dodger, *finish));
    // The plain pointer is taken now, since the unique one is empty once it has been moved into
    // the set.
    game::AIDodger* dodge = dodger.get();
    std::vector<std::unique_ptr<game::MoveBehaviour>> set;
    set.push_back(std::move(finish));
    set.push_back(std::move(dodger));
    HandSet mover(human);
    mover.Use(std::move(set));
    EXPECT_TRUE(MoveUntil(mover, 1.f, [&] { return mover.ActiveMoveBehaviour() == dodge; }));
    EXPECT_TRUE(MoveUntil(mover, 4.f, [&] { return mover.ActiveMoveBehaviour() != dodge; }));
    // The killer stands straight behind along z, so a step aside shows in x; either side will do.
    EXPECT_GT(std::abs(human.Node().Position().x), 2.f);
}

// Someone heard nearby sends a panicking character off along a free way; walled in, it trembles facing the chaser.
TEST_F(MoverTest, APanickedCharacterRunsAwayOrTremblesWhenWalledIn) {
    Level(Role::Human);
    Floor(40.f);
    Block({10.f, 0.f, 0.f}, {6.f, 3.f, 1.f});  // The pen's back and sides, open toward the chaser only.
    // The back wall spans x from 7 to 13 and the side walls fill 7 to 8 and 12 to 13, which leaves
    // a space 4 wide around x = 10, open toward +z.
    Block({7.5f, 0.f, 1.5f}, {1.f, 3.f, 3.f});
    Block({12.5f, 0.f, 1.5f}, {1.f, 3.f, 3.f});
    // The surface is added after the walls, so they already stand when the mesh is built.
    platform::GameObject::Create("surface").Add<platform::NavMeshSurface>();
    Step();
    struct Case {
        Vec3 runner;
        Vec3 chaser;
        bool runs;
    };
    // The first runner stands in the open at x = -10, far from the pen, with the chaser 4 units
    // away. The second stands inside the pen, with the chaser 4.5 units away on its open side.
    for (const Case& c :
         {Case{{-10.f, 0.f, 0.f}, {-10.f, 0.f, 4.f}, true}, Case{{10.f, 0.f, 1.5f}, {10.f, 0.f, 6.f}, false}}) {
        Character& runner = Fighter(Role::Human, c.runner);
        Character& chaser = Fighter(Role::ZombieA, c.chaser);
        Step();
        auto finish = std::make_unique<game::AIFinishPath>(runner);
        auto panic = std::make_unique<game::AIPanic>(runner);
        finish->Transitions().push_back(std::make_unique<game::PanicTransition>(*finish, *panic));
        panic->Transitions().push_back(std::make_unique<game::PanicOverTransition>(*panic, *finish));
        game::AIPanic& flight = *panic;
        EXPECT_TRUE(flight.GetNextPosition() == runner.Node().Position());  // No chaser yet: it stays.
        // No machine runs in this test, so the chaser, which the transition into panic would
        // otherwise supply, is set by hand.
        flight.Chaser = &chaser;
        const Vec3 away = flight.GetDirectionRun();
        if (c.runs) {
            // A negative product means the run points away from the chaser; the exact direction is
            // left open.
            EXPECT_LT(platform::dot(away, chaser.Node().Position() - runner.Node().Position()), 0.f);
        } else {
            // A zero vector is the answer when no way is free, so callers must not take it for a
            // direction.
            EXPECT_EQ(away, Vec3(0.f));
            // A far destination is set first; without one, the check that the runner gives up its
            // way would prove little.
            runner.NavigationAgent().SetDestination({-10.f, 0.f, 0.f});
            flight.GetNextPosition();
            // Walled in, it gives up the way it was going and stands where it is.
            EXPECT_LT(platform::Distance(runner.NavigationAgent().Destination(), runner.Node().Position()), 0.1f);
            EXPECT_GT(platform::dot(runner.Node().Forward(), chaser.Node().Position() - runner.Node().Position()), 0.f);
        }
        platform::Destroy(runner.Node());
        // Both go before the next case, so the second runner has no one but its own chaser near
        // it.
        platform::Destroy(chaser.Node());
        Step();
    }
}

// A wall between a character's eyes and the player's turns its patrol into the hidden one, and back when it goes.
TEST_F(MoverTest, AWallBetweenItAndThePlayerHidesACharacterUntilItIsSeenAgain) {
    Level(Role::Human);
    Floor(40.f);
    // The wall at z = 5 stands halfway between the character at 0 and the player at 10.
    platform::GameObject& wall = Block({0.f, 0.f, 5.f}, {6.f, 4.f, 1.f});
    Step();
    Fighter(Role::Human, {0.f, 0.f, 10.f}, 0.f, true);
    Character& body = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    Step();
    std::vector<std::unique_ptr<game::BaseBehaviour>> behaviours;
    auto patrol = std::make_unique<game::PatrolBehaviour>(body);
    auto hidden = std::make_unique<game::NotSeenBehaviour>(body);
    patrol->Transitions().push_back(std::make_unique<game::NotSeenTransition>(*patrol, *hidden));
    hidden->Transitions().push_back(std::make_unique<game::NotSeenOverTransition>(*hidden, *patrol));
    // The machine takes over both behaviours below, and this plain pointer remains for comparing
    // with the active one.
    game::NotSeenBehaviour* hiding = hidden.get();
    behaviours.push_back(std::move(patrol));
    behaviours.push_back(std::move(hidden));
    game::CharacterFSM machine(body, std::move(behaviours));
    machine.Update();
    EXPECT_EQ(machine.activeMoveBehaviour, hiding);
    platform::Destroy(wall);
    // A frame passes between the wall's removal and the next update, so the machine looks again
    // once the wall is gone.
    Step();
    machine.Update();
    EXPECT_NE(machine.activeMoveBehaviour, hiding);
}

// A walk to a point ends on arrival; an attack ends when the character stops attacking; a character heard nearby
// sends a panicking one off until its run is done.
TEST_F(MoverTest, WalksAttacksAndFlightsEndByTheirTransitions) {
    Level(Role::Human);
    Floor(40.f);
    Step();
    Character& walker = Fighter(Role::Human, {0.f, 0.f, 0.f});
    Step();
    {
        auto toPoint = std::make_unique<game::AIMoveToPosition>(walker);
        auto after = std::make_unique<game::AIFinishPath>(walker);
        toPoint->Transitions().push_back(std::make_unique<game::AIDestinationReachedTransision>(*toPoint, *after));
        // The target is set before the mover runs; it lies about 7.1 units from the walker's
        // start, to be reached within 5 seconds.
        toPoint->SetPosition({5.f, 0.f, 5.f});
        game::AIFinishPath* arrived = after.get();
        std::vector<std::unique_ptr<game::MoveBehaviour>> set;
        set.push_back(std::move(toPoint));
        set.push_back(std::move(after));
        HandSet mover(walker);
        mover.Use(std::move(set));
        EXPECT_TRUE(MoveUntil(mover, 5.f, [&] { return mover.ActiveMoveBehaviour() == arrived; }));
        EXPECT_LT(platform::Distance(walker.Node().Position(), Vec3(5.f, 0.f, 5.f)), 1.f);
    }
    {
        auto attack = std::make_unique<game::AIAttack>(walker);
        // The transition leads from the attack back to itself because its condition alone is asked
        // here and no machine follows it.
        game::AttackOverTransition over(*attack, *attack);
        walker.SetIsAttacking(true);
        EXPECT_FALSE(over.IsConditionFullfilled());
        walker.SetIsAttacking(false);
        EXPECT_TRUE(over.IsConditionFullfilled());
    }
    // The chaser is made only now, 3 units from where the walk ended, so the walk above runs
    // without anyone to flee from.
    Character& chaser = Fighter(Role::ZombieA, walker.Node().Position() + Vec3(0.f, 0.f, 3.f));
    Step();
    auto calm = std::make_unique<game::AIFinishPath>(walker);
    auto panic = std::make_unique<game::AIPanic>(walker);
    calm->Transitions().push_back(std::make_unique<game::PanicTransition>(*calm, *panic));
    panic->Transitions().push_back(std::make_unique<game::PanicOverTransition>(*panic, *calm));
    game::AIPanic* flight = panic.get();
    std::vector<std::unique_ptr<game::MoveBehaviour>> set;
    set.push_back(std::move(calm));
    set.push_back(std::move(panic));
    HandSet mover(walker);
    mover.Use(std::move(set));
    EXPECT_TRUE(MoveUntil(mover, 1.f, [&] { return mover.ActiveMoveBehaviour() == flight; }));
    EXPECT_EQ(flight->Chaser.Get(), &chaser) << "the nearest one heard";
    // The flight's step is the movers' common one, which leaves the way to its own answer.
    const Vec3 away = flight->GetNextPosition();
    EXPECT_EQ(flight->Chaser.Get(), nullptr);
    // Both vectors start from a point on the line between them: a positive product means the
    // destination lies on the side turned away from the chaser.
    EXPECT_GT(platform::dot(walker.NavigationAgent().Destination() - walker.Node().Position(),
                            walker.Node().Position() - chaser.Node().Position()),
              0.f);
    // The returned point itself is not fixed by the test, just that it is a usable number.
    EXPECT_TRUE(std::isfinite(away.x));
    EXPECT_TRUE(MoveUntil(mover, 1.f, [&] { return mover.ActiveMoveBehaviour() != flight; })) << "no chaser left";
}

}  // namespace
