#include <memory>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/CombatWorld.h"
#include "weapons/GrabSkill.h"
#include "weapons/GrabWeapon.h"
#include "weapons/RectangleFOVWeapon.h"
#include "weapons/data/RectangleFOVData.h"
#include "weapons/data/ZombieRangeData.h"

namespace {

using game::Character;
using game::Role;
using platform::Vec3;

class RectangleAndGrabTest : public test::CombatWorld {
protected:
    /// Steps the world each frame, running `body`'s weapon, until `done` holds or `seconds` pass.
    template <class Done>
    bool Run(Character& body, float seconds, Done done) {
        for (float t = 0.f; t < seconds; t += kFrameSeconds) {
            body.GetCharacterWeaponManager()->OnUpdate();
            Step();
            if (done()) return true;
        }
        return false;
    }

    /// `body` takes a rectangle field of 2 by 6 world units.
    game::RectangleFOVWeapon& RectangleOn(Character& body) {
        auto data = std::make_shared<game::RectangleFOVData>();
        data->size = {2.f, 6.f};
        data->coolDownInterval = 0.5f;
        body.SetDataRole(data);
        auto weapon = std::make_unique<game::RectangleFOVWeapon>(body);
        game::RectangleFOVWeapon& field = *weapon;
        body.GetCharacterWeaponManager()->SetWeapon(std::move(weapon));
        return field;
    }

    /// `body` takes a grab of `range` world units, with an arm whose tip sits at its chest.
    game::GrabWeapon& GrabOn(Character& body, float range) {
        auto data = std::make_shared<game::ZombieRangeData>();
        data->range = range;
        body.SetDataRole(data);
        auto& arm = body.AliveAnimator()->Node().Add<game::GrabSkill>();
        arm.grabber = &body.Node().CreateChild("tip", {0.f, kEyeHeight, 0.5f});
        Step();
        auto weapon = std::make_unique<game::GrabWeapon>(body);
        game::GrabWeapon& grab = *weapon;
        body.GetCharacterWeaponManager()->SetWeapon(std::move(weapon));
        return grab;
    }
};

// The field strikes only while the screen is touched, and then only a NextBot, for exactly 7 a hit frame.
TEST_F(RectangleAndGrabTest, TheFieldFiresWhileTouchedAndHurtsOnlyANextBot) {
    Level(Role::Human);
    Floor(40.f);
    Step();
    Character& holder = Fighter(Role::Gunner, {0.f, 0.f, 0.f}, 0.f, true);
    Character& bot = Fighter(Role::NextBot, {0.5f, 0.f, 4.f});
    Character& human = Fighter(Role::Human, {-0.5f, 0.f, 4.f});
    game::RectangleFOVWeapon& field = RectangleOn(holder);
    Step();
    EXPECT_EQ(field.Size(), platform::Vec2(2.f, 8.f));  // The player's field reaches 2 further.
    EXPECT_FALSE(Run(holder, 1.f, [&] { return holder.IsAttacking(); }));
    EXPECT_TRUE(field.IsInRange(bot.Node().Position(), 0.5f));

    platform::InputFeed::ReportTouch(1, platform::TouchPhase::Began, {100.f, 100.f});
    EXPECT_TRUE(Run(holder, 1.f, [&] { return bot.GetHealth().CurrentHealth() < test::kRoleHP; }));
    EXPECT_FLOAT_EQ(bot.GetHealth().CurrentHealth(), test::kRoleHP - game::RectangleFOVWeapon::kDamage);
    Run(holder, 1.f, [] { return false; });
    EXPECT_EQ(human.GetHealth().CurrentHealth(), test::kRoleHP);
    platform::InputFeed::ReportTouch(1, platform::TouchPhase::Ended, {100.f, 100.f});
}

TEST_F(RectangleAndGrabTest, WeaponsOfTheWrongDataNameTheRole) {
    Level(Role::Human);
    Floor(20.f);
    Step();
    Character& gunner = Fighter(Role::Gunner, {});
    EXPECT_THROW(game::RectangleFOVWeapon{gunner}, std::invalid_argument);
    EXPECT_THROW(game::GrabWeapon{gunner}, std::invalid_argument);
}

// The arm reaches a human in front, pulls it in and kills it; a second grab never takes a held victim, and the
// grabber's death lets its victim go.
TEST_F(RectangleAndGrabTest, AGrabPullsInAndKillsAndTheGrabbersDeathLetsGo) {
    Level(Role::Human);
    Floor(40.f);
    Step();
    Character& killer = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    Character& rival = Fighter(Role::ZombieB, {1.f, 0.f, 0.f});
    Character& human = Fighter(Role::Human, {0.f, 0.f, 4.f});
    game::GrabWeapon& grab = GrabOn(killer, 8.f);
    game::GrabWeapon& other = GrabOn(rival, 8.f);
    EXPECT_TRUE(Run(killer, 2.f, [&] { return grab.Victim() != nullptr; }));
    EXPECT_TRUE(game::GrabWeapon::CheckIsBeingGrab(human));
    Run(rival, 1.f, [] { return false; });
    EXPECT_EQ(other.Victim(), nullptr);
    EXPECT_TRUE(Run(killer, 2.f, [&] { return !human.IsAlive(); }));
    EXPECT_FALSE(game::GrabWeapon::CheckIsBeingGrab(human));
    EXPECT_NEAR(human.Node().Position().y, 0.1f, 1e-3f);

    Character& second = Fighter(Role::Human, {0.f, 0.f, 4.f});
    EXPECT_TRUE(Run(killer, 2.f, [&] { return grab.Victim() == &second && !second.CanMove(); }));
    killer.SetCanDie(true);
    ASSERT_TRUE(killer.Die(nullptr));
    Step();
    EXPECT_EQ(grab.Victim(), nullptr);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_TRUE(second.CanMove());
    EXPECT_FALSE(game::GrabWeapon::CheckIsBeingGrab(second));
}

// A grabber or victim that is gone leaves no one held.
TEST_F(RectangleAndGrabTest, AGrabEndedByItsGrabbersEndHoldsNobody) {
    Level(Role::Human);
    Floor(40.f);
    Step();
    Character& killer = Fighter(Role::ZombieA, {0.f, 0.f, 0.f});
    Character& human = Fighter(Role::Human, {0.f, 0.f, 4.f});
    game::GrabWeapon& grab = GrabOn(killer, 8.f);
    ASSERT_TRUE(Run(killer, 2.f, [&] { return grab.Victim() != nullptr; }));
    killer.GetCharacterWeaponManager()->SetWeapon(nullptr);
    EXPECT_FALSE(game::GrabWeapon::CheckIsBeingGrab(human));
}

}  // namespace
