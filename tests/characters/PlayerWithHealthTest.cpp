/*
 * Checks a character that loses one life per blow and dies only when the last is gone. The helper
 * builds the body by hand, as the root's templates carry the plain character, and it must wire the
 * controller, view, sounds and bar before renewing the character and giving it a role. Blows come
 * through another character's Kill, whose answer tells whether the victim died.
 */
#include <gmock/gmock.h>

#include "characters/CharacterWorld.h"
#include "characters/PlayerWithHealth.h"
#include "characters/control/CooldownSprite.h"

namespace test {
namespace {

using game::Role;

class PlayerWithHealthTest : public CharacterWorld {
protected:
    /// A body whose character takes hits, with its bar, renewed and given `role`.
    game::PlayerWithHealth& HitTaker(Role role) {
        platform::GameObject& body = platform::GameObject::Create("hit taker");
        body.Add<game::Health>();
        body.Add<platform::CharacterController>();
        body.Add<game::CharacterWeaponManager>();
        auto& character = body.Add<game::PlayerWithHealth>();
        character.characterController = body.Get<platform::CharacterController>();
        character.perspectiveCamera = &body.CreateChild("Head").Add<game::PerspectiveCamera>();
        character.attackSound.resize(2);
        bar = &body.CreateChild("Bar").Add<game::CooldownSprite>();
        character.heathBar = bar;
        character.Renew(true);
        character.SetRole(role);
        return character;
    }

    game::CooldownSprite* bar = nullptr;
};

TEST_F(PlayerWithHealthTest, EachBlowCostsALifeAndOnlyTheLastOneKills) {
    Level(Role::Human);
    game::Character& killer = Body(Role::NextBot);
    game::PlayerWithHealth& victim = HitTaker(Role::Human);
    int hits = 0;
    victim.OnGetHit.Add([&](game::PlayerWithHealth&) { ++hits; });
    EXPECT_EQ(victim.CurrentHealth(), victim.MaxHealth()) << "renewed full";

    // Runs one blow fewer than the victim has lives, so exactly one life is left: with three
    // lives, two blows are absorbed.
    for (int blow = 1; blow < victim.maxHealth; ++blow) {
        EXPECT_FALSE(killer.Kill(victim)) << "blow " << blow << " is absorbed";
        EXPECT_TRUE(victim.IsAlive());
    }
    EXPECT_EQ(victim.CurrentHealth(), 1);
    EXPECT_TRUE(killer.Kill(victim)) << "the last life goes";
    EXPECT_FALSE(victim.IsAlive());
    // The killing blow raises the event too, so hits equal lives, not lives minus one.
    EXPECT_EQ(hits, victim.maxHealth);

    victim.Renew(true);
    EXPECT_EQ(victim.CurrentHealth(), victim.maxHealth);
    // Renewing came first, so the refused death is tried on a living body with full lives, and an
    // unchanged count proves the refusal.
    victim.SetCanDie(false);
    EXPECT_FALSE(victim.Die(&killer));
    EXPECT_EQ(victim.CurrentHealth(), victim.maxHealth) << "an undying body takes no hit";
}

}  // namespace
}  // namespace test
