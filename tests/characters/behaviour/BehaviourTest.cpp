/*
 * Checks the state machine that drives a character and the patrol and chase behaviours it switches
 * between. The first test feeds the machine small logging behaviours and hand-set flags to pin
 * down the order of exit, start and step. The others put killers and humans on a floor, some with
 * a wall, and alternate the killer's action with a world step, since both the body's movement and
 * the searches need frames to pass. Chasing is read from the type of the active behaviour. Targets
 * are found through the level's cast or reported through the event broker, and tests empty the
 * cast when only one of these ways should count.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "characters/behaviour/BaseBehaviour.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/behaviour/ChaseBehaviour.h"
#include "characters/behaviour/PatrolBehaviour.h"
#include "characters/behaviour/Transition.h"
#include "core/shared/EventBroker.h"

namespace {

using game::Character;
using game::Role;
using platform::Vec3;

/// A behaviour that writes what is done to it.
class LoggingBehaviour : public game::BaseBehaviour {
public:
    // The log is shared by address, so entries from several behaviours land in one list in the
    // order they happened. It must outlive the behaviours.
    LoggingBehaviour(Character& character, std::string name, std::vector<std::string>& log)
        : BaseBehaviour(character), name(std::move(name)), log(&log) {}
    void DoBehaviour() override { log->push_back(name + " step"); }
    void OnStart() override { log->push_back(name + " start"); }
    void OnExit() override { log->push_back(name + " exit"); }

private:
    std::string name;
    std::vector<std::string>* log;
};

/// Holds while its flag is set.
class FlagTransition : public game::Transition {
public:
    // Keeps the flag's address, not its value, so a test can flip the condition after the machine
    // has taken the transition over. The flag must outlive the transition.
    FlagTransition(game::CharacterBehaviour& start, game::CharacterBehaviour& end, const bool& flag)
        : Transition(start, end), flag(&flag) {}
    bool IsConditionFullfilled() override { return *flag; }

private:
    const bool* flag;
};

class BehaviourTest : public test::CharacterWorld {
protected:
    bool IsChasing(const Character& body) const {
        return dynamic_cast<game::ChaseBehaviour*>(body.GetCharacterFSM()->activeMoveBehaviour) != nullptr;
    }

    /// Steps `body` once a frame until it chases or `frames` have gone; answers whether it chases.
    bool StepUntilChasing(Character& body, int frames) {
        // Looks before acting, so a body that already chases takes no further step. The check
        // after the loop covers a chase begun on the last frame.
        for (int frame = 0; frame < frames && !IsChasing(body); ++frame) {
            body.DoRoleAction();
            Step();
        }
        return IsChasing(body);
    }

    static bool InsideWall(const Vec3& p, float wallLength) {
        // The wall is 1 unit thick and centred on x = 0, so it reaches half a unit to either side,
        // and half its length along z. Touching a face does not count as inside.
        return std::abs(p.x) < 0.5f && std::abs(p.z) < wallLength / 2.f;
    }
};

TEST_F(BehaviourTest, ATransitionSwitchesOnceAFrameExitingBeforeStartingAndRunsTheNewBehaviourAtOnce) {
    Level(Role::Human);
    Character& body = Body(Role::Human);
    std::vector<std::string> log;
    bool toB = false;
    bool toA = false;
    auto a = std::make_unique<LoggingBehaviour>(body, "A", log);
    auto b = std::make_unique<LoggingBehaviour>(body, "B", log);
    const bool never = false;
    // A transition that does not hold stands first in the list, which shows that the machine goes
    // on to try the next one.
    a->Transitions().push_back(std::make_unique<FlagTransition>(*a, *a, never));
    a->Transitions().push_back(std::make_unique<FlagTransition>(*a, *b, toB));
    b->Transitions().push_back(std::make_unique<FlagTransition>(*b, *a, toA));
    std::vector<std::unique_ptr<game::BaseBehaviour>> behaviours;
    // Moving the pointers leaves the behaviours where they are on the heap, so the references
    // inside the transitions stay good. The transitions had to be added first, as `a` and `b` are
    // empty afterwards.
    behaviours.push_back(std::move(a));
    behaviours.push_back(std::move(b));
    game::CharacterFSM machine(body, std::move(behaviours));

    // The first update gives only \"A step\". The second leaves A, starts B and steps it, and the
    // third goes back to A in the same way, which makes seven entries.
    machine.Update();
    toB = true;
    toA = true;  // B's way back holds too, but not before the next frame.
    machine.Update();
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"A step", "A exit", "B start", "B step", "B exit", "A start", "A step"}))
        << "the first behaviour is not started when the machine is made";
}

TEST_F(BehaviourTest, APatrolWalksFromPointToPointRoundTheWall) {
    Floor(40.f, 20.f);
    Level(Role::Human);
    Character& killer = Body(Role::NextBot, {-4.f, 0.f, 0.f});
    int moving = 0;
    killer.GetCharacterFSM()->OnMoving.Add([&](Character&) { ++moving; });
    float walked = 0.f;
    Vec3 last = killer.Node().Position();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        killer.DoRoleAction();
        Step();
        const Vec3 now = killer.Node().Position();
        // Sums the path frame by frame instead of measuring from the start, so a patrol that turns
        // back still counts what it walked.
        walked += platform::Distance(now, last);
        last = now;
        ASSERT_FALSE(InsideWall(now, 20.f)) << "frame " << frame;
    }
    EXPECT_GT(walked, 20.f) << "patrol goes on to new destinations";
    EXPECT_GT(moving, 0);
    EXPECT_FALSE(IsChasing(killer)) << "no one to chase";
}

TEST_F(BehaviourTest, APatrolThatCannotMoveStaysAndReportsNothing) {
    Floor(40.f);
    Level(Role::Human);
    Character& killer = Body(Role::NextBot, {-4.f, 0.f, 0.f});
    killer.SetCanMove(false);
    int reports = 0;
    // Both events feed one counter, so a report of either kind, moving or standing still, breaks
    // the expectation of zero.
    killer.GetCharacterFSM()->OnMoving.Add([&](Character&) { ++reports; });
    killer.GetCharacterFSM()->OnStandingStill.Add([&](Character&) { ++reports; });
    for (int frame = 0; frame < 120; ++frame) {
        killer.DoRoleAction();
        Step();
    }
    EXPECT_EQ(reports, 0);
    EXPECT_LT(platform::Distance(killer.Node().Position(), Vec3(-4.f, 0.f, 0.f)), 0.1f);
}

// The searcher faces +z and stands still; it hears 12 units.
TEST_F(BehaviourTest, AKillerNoticesAHumanBesideOrBehindWithAClearLineOnly) {
    // The wall runs from z = -10 to 10 at x = 0, between the killer at x = -4 and the human at x =
    // 4.
    Floor(60.f, 20.f);
    const struct {
        const char* where;
        // With the killer at (-4, 0, 0), the human beyond the wall is 8 units away, within
        // hearing, so only the blocked line stops the chase. The last one is 16 units away in the
        // open, so only distance does.
        Vec3 human;
        bool chased;
    } cases[] = {
        {"ahead", {-4.f, 0.f, 6.f}, false},
        {"behind", {-4.f, 0.f, -6.f}, true},
        {"beside", {-10.f, 0.f, 0.f}, true},
        {"beyond the wall", {4.f, 0.f, 0.f}, false},
        {"out of hearing", {-4.f, 0.f, -16.f}, false},
    };
    for (const auto& c : cases) {
        Level(Role::Human);
        Character& killer = Body(Role::NextBot, {-4.f, 0.f, 0.f});
        // Keeps the killer in place, so that a patrol does not change the distances and directions
        // the cases rely on.
        killer.SetCanMove(false);
        Body(Role::Human, c.human);
        EXPECT_EQ(StepUntilChasing(killer, 9), c.chased) << c.where;
        level->characters.clear();
    }
}

TEST_F(BehaviourTest, AChaseClosesInAndEndsOnTheFrameTheTargetDies) {
    Floor(60.f);
    Level(Role::Human);
    Character& killer = Body(Role::NextBot, {0.f, 0.f, 0.f});
    // Ten units behind the killer, so within its hearing of 12 and not ahead, where it would go
    // unnoticed.
    Character& human = Body(Role::Human, {0.f, 0.f, -10.f});
    ASSERT_TRUE(StepUntilChasing(killer, 9));
    for (int frame = 0; frame < 120; ++frame) {
        killer.DoRoleAction();
        Step();
    }
    EXPECT_LT(platform::Distance(killer.Node().Position(), human.Node().Position()), 3.f)
        << "it stops two units short of the target";

    ASSERT_TRUE(human.Die(nullptr));
    // A single action must end the chase. The search may wait for its turn among frames, but the
    // death of the target may not.
    killer.DoRoleAction();
    EXPECT_FALSE(IsChasing(killer)) << "whatever the frame phase";
}

TEST_F(BehaviourTest, AChaseGoesRoundAWallToATargetBehindIt) {
    Floor(40.f, 10.f);
    Level(Role::Human);
    Character& killer = Body(Role::NextBot, {-4.f, 0.f, 0.f});
    Character& human = Body(Role::Human, {-4.f, 0.f, -8.f});
    ASSERT_TRUE(StepUntilChasing(killer, 9));

    // Behind the wall, within hearing: the chaser heads round the wall's end.
    human.SetPosition({4.f, 0.f, 0.f});
    // Keeps the smallest distance seen, so the result does not depend on where the killer stands
    // when the loop ends, which may also happen because the chase stops.
    float nearest = platform::Distance(killer.Node().Position(), human.Node().Position());
    for (int frame = 0; frame < 150 && IsChasing(killer); ++frame) {
        killer.DoRoleAction();
        Step();
        ASSERT_FALSE(InsideWall(killer.Node().Position(), 10.f)) << "frame " << frame;
        nearest = std::min(nearest, platform::Distance(killer.Node().Position(), human.Node().Position()));
    }
    EXPECT_LT(nearest, 3.f) << "it ends two units short of the target";
}

// Either give-up time is 0.75 to 1.5 s counted on one frame in three, so 2.25 to 4.5 s of play.
TEST_F(BehaviourTest, ATargetSealedOffOrFarOutOfHearingEndsTheChaseAfterItsGiveUpTime) {
    const struct {
        const char* what;
        float wallLength;
        Vec3 target;
    } cases[] = {
        {"behind a wall right across the floor", 80.f, {4.f, 0.f, -4.f}},
        {"fifty units off in the open", 0.f, {-4.f, 0.f, 38.f}},
    };
    for (const auto& c : cases) {
        // Each case needs its own floor and wall, so the world starts afresh. The fixture's
        // constructor builds the root only once per test, so it has to be built again here.
        Restart();
        BuildRoot();
        Floor(80.f, c.wallLength);
        Level(Role::Human);
        Character& killer = Body(Role::NextBot, {-4.f, 0.f, -12.f});
        // Starts 8 units behind the killer so that a chase begins, and is moved to the case's
        // target only then. The open target at z = 38 is 50 units from z = -12.
        Character& human = Body(Role::Human, {-4.f, 0.f, -20.f});
        ASSERT_TRUE(StepUntilChasing(killer, 9)) << c.what;
        human.SetPosition(c.target);
        int frames = 0;
        // The limit of 600 frames lies well above the longest time allowed, so a chase that never
        // ends fails the upper bound instead of hanging the test.
        while (IsChasing(killer) && frames < 600) {
            killer.DoRoleAction();
            Step();
            ++frames;
        }
        // At 60 frames a second, 0.75 s is 45 counted frames and 1.5 s is 90. Counting one frame
        // in three gives 135 to 270, with 3 frames of slack for the phase at either end.
        EXPECT_GE(frames, 3 * 45 - 3) << c.what;
        EXPECT_LE(frames, 3 * 90 + 3) << c.what;
    }
}

TEST_F(BehaviourTest, AReportedHitStartsAChaseOnlyForAKillerThatHearsTheAttacker) {
    Floor(60.f);
    platform::GameObject::Create("hub").Add<game::EventBroker>();
    const struct {
        const char* what;
        bool victimIsListener;
        bool victimIsHuman;
        // The listener stands at the origin and hears 12 units, so an attacker at z = 8 is heard
        // and one at z = 20 is not. Being the victim itself makes up for the distance in the first
        // case.
        Vec3 attacker;
        bool chased;
    } cases[] = {
        {"the listener is hit from afar", true, false, {0.f, 0.f, 20.f}, true},
        {"a killer nearby is hit, attacker heard", false, false, {0.f, 0.f, 8.f}, true},
        {"a killer is hit, attacker unheard", false, false, {0.f, 0.f, 20.f}, false},
        {"a human is hit", false, true, {0.f, 0.f, 8.f}, false},
    };
    for (const auto& c : cases) {
        Level(Role::Human);
        Character& listener = Body(Role::NextBot);
        listener.SetCanMove(false);
        Character& attacker = Body(Role::Gunner, c.attacker);
        Character& victim =
            c.victimIsListener ? listener : Body(c.victimIsHuman ? Role::Human : Role::Green, {5, 0, 5});
        level->characters.clear();  // Only the report can start a chase.
        // The event is raised by hand, so no weapon or damage takes part. The cast must already be
        // empty by now, or the listener could find a human by its own search.
        game::EventBroker::Instance()->OnCombat.Raise(attacker, victim);
        EXPECT_EQ(StepUntilChasing(listener, 3), c.chased) << c.what;
        if (c.chased) {
            // The chase must be after the attacker, not the victim, who stands about 7 units away
            // and would also be within hearing.
            EXPECT_EQ(
                dynamic_cast<game::ChaseBehaviour*>(listener.GetCharacterFSM()->activeMoveBehaviour)->Target.Get(),
                &attacker);
        }
    }
}

}  // namespace
