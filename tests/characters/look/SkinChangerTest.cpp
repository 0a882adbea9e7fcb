/*
 * Checks what a character wears and holds: skin textures, hats, the zombie look, the render layer,
 * weapon models and the animation variant. Most tests build a level for a player role, make a
 * body, call its skin changer and then step a frame before counting children of the hat socket or
 * the hand. Equipped items come from the stored data, which is therefore filled before the player
 * is made.
 */
#include <set>

#include <gtest/gtest.h>

#include "characters/look/LooksWorld.h"
#include "characters/look/SkinChanger.h"
#include "core/data/TypeEquipment.h"
#include "weapons/PresetPositioner.h"

namespace {

using namespace platform;
using game::Character;
using game::Role;
using game::SkinChanger;
using game::TypeEquipment;
using test::LooksWorld;

class SkinChangerTest : public LooksWorld {
protected:
    const TexturePtr& Skin(int id) const { return root->dataTextureSkin->skinTextures[size_t(id)].studentTexture; }
    static SkinChanger& LookOf(Character& character) { return *character.GetSkinChanger(); }
    static GameObject& HatSocket(Character& character) { return character.Node().At("hat socket"); }
};

TEST_F(SkinChangerTest, ASkinShowsOrHidesTheDefaultBodyAndTexturesTheOthers) {
    Level(Role::Human);
    SkinChanger& look = LookOf(Body(Role::Swordsman));
    // The default skin sits between two others, so the default body has to be hidden, shown and
    // hidden again.
    for (int id : {2, 0, 1}) {
        look.ChangeSkin(id);
        EXPECT_EQ(look.BodyRenderers()[0]->Node().IsActiveSelf(), id == 0) << id;
        EXPECT_EQ(SkinTextureOf(*look.BodyRenderers()[1]), Skin(id)) << id;
        EXPECT_EQ(SkinTextureOf(*look.BodyRenderers()[2]), Skin(id)) << id;
        EXPECT_EQ(look.GetSkin(), game::Skin(id));
    }
    // The shop preview's kinds: only skins and hats change anything.
    look.ChangeSkin(TypeEquipment::PET, 2);
    // The loop left skin 1 on, so finding skin 2 below shows that this call took effect.
    look.ChangeSkin(TypeEquipment::SKIN, 2);
    EXPECT_EQ(SkinTextureOf(*look.BodyRenderers()[1]), Skin(2));
    // Skin ids start at 0, which makes the count itself the first id past the end; it throws
    // instead of falling back to some skin.
    EXPECT_THROW(look.ChangeSkin(test::kSkinCount), std::out_of_range);
}

TEST_F(SkinChangerTest, AChosenHatReplacesTheLastAndANegativeOneBringsBackTheDefault) {
    Level(Role::Human);
    Character& body = Body(Role::Swordsman);
    SkinChanger& look = LookOf(body);
    GameObject& defaultHat = body.Node().At("default hat");

    look.ChangeHat(1);
    // The socket is counted after a step, once the change of hat has gone through the frame.
    Step();
    EXPECT_FALSE(defaultHat.IsActiveSelf());
    ASSERT_EQ(HatSocket(body).ChildCount(), 1u);
    EXPECT_EQ(HatSocket(body).Child(0).name, "hat 1");
    ASSERT_NE(look.MeshHat(), nullptr);
    // The hat's mesh has to belong to the model in the socket, not to the default hat.
    EXPECT_TRUE(look.MeshHat()->Node().IsBelow(HatSocket(body)));

    look.ChangeSkin(TypeEquipment::HAT, 2);
    Step();
    ASSERT_EQ(HatSocket(body).ChildCount(), 1u);
    EXPECT_EQ(HatSocket(body).Child(0).name, "hat 2");

    look.ChangeHat(-1);
    Step();
    EXPECT_TRUE(defaultHat.IsActiveSelf());
    EXPECT_EQ(HatSocket(body).ChildCount(), 0u);
    EXPECT_EQ(look.MeshHat(), nullptr);
}

TEST_F(SkinChangerTest, ThePlayerWearsWhatIsEquippedAndAKillerKeepsItsTemplateLook) {
    Level(Role::Human);
    data->SetIdEquipSkin(TypeEquipment::HAT, 2);
    data->SetIdEquipSkin(TypeEquipment::SKIN, 1);
    Character& player = Body(Role::Swordsman, true);
    LookOf(player).Init(true);
    Step();
    EXPECT_EQ(SkinTextureOf(*LookOf(player).BodyRenderers()[1]), Skin(1));
    ASSERT_EQ(HatSocket(player).ChildCount(), 1u);
    EXPECT_EQ(HatSocket(player).Child(0).name, "hat 2");

    Character& killer = Body(Role::ZombieA);
    const TexturePtr before = SkinTextureOf(*LookOf(killer).BodyRenderers()[1]);
    const size_t hatsBefore = HatSocket(killer).ChildCount();
    // Both ways of calling Init are tried on a killer: neither the equipped skin and hat nor a
    // drawn skin may replace its own.
    LookOf(killer).Init(true);
    LookOf(killer).Init(false);
    Step();
    EXPECT_EQ(SkinTextureOf(*LookOf(killer).BodyRenderers()[1]), before);
    EXPECT_EQ(HatSocket(killer).ChildCount(), hatsBefore);
}

TEST_F(SkinChangerTest, OtherHumansGetEverySkinOnceBeforeAnyRepeats) {
    Level(Role::Human);
    Character& body = Body(Role::Gunner);
    // The list is cleared so that the draws start a new round; a skin already handed out before
    // this point could otherwise spoil the count.
    data->ClearListIdSkin();
    std::set<const Texture*> worn;
    for (int i = 0; i < test::kSkinCount; ++i) {
        LookOf(body).Init(false);
        // Renderer 1 is read because renderer 0 is the default body, which just gets shown or
        // hidden.
        worn.insert(SkinTextureOf(*LookOf(body).BodyRenderers()[1]).get());
    }
    EXPECT_EQ(worn.size(), size_t(test::kSkinCount));
}

TEST_F(SkinChangerTest, TheZombieLookAndTheBodyLayerFollowTheRoleAndThePlayersSide) {
    // Layer 13 goes to characters on the player's side and 9 to the others, so ZombieA changes
    // from 9 to 13 when the player is a NextBot. The cut-off depends on the role alone: -100 for
    // the human look, 0 for the zombie look.
    const struct {
        Role playerRole;
        Role role;
        int layer;
        float cutOff;
    } cases[] = {
        {Role::Human, Role::Swordsman, 13, -100.f}, {Role::Human, Role::ZombieA, 9, 0.f},
        {Role::NextBot, Role::ZombieA, 13, 0.f},    {Role::NextBot, Role::Gunner, 9, -100.f},
        {Role::Monster, Role::NextBot, 13, 0.f},
    };
    for (const auto& c : cases) {
        Level(c.playerRole);
        SkinChanger& look = LookOf(Body(c.role));
        for (const auto& renderer : look.BodyRenderers()) {
            EXPECT_EQ(renderer->Node().Layer(), c.layer) << game::ToString(c.role);
            EXPECT_FLOAT_EQ(CutOffOf(*renderer), c.cutOff) << game::ToString(c.role);
        }
    }

    SkinChanger& look = LookOf(Body(Role::Swordsman));
    look.ChangeSkin(2);
    // The cut-off is -100 plus 100 times the value: 0.25 gives -75 and 1.5 gives 50.
    look.SetRendererZombieValue(0.25f);
    EXPECT_FLOAT_EQ(CutOffOf(*look.BodyRenderers()[1]), -75.f);
    look.SetRendererZombieValue(1.5f);  // not clamped
    EXPECT_FLOAT_EQ(CutOffOf(*look.BodyRenderers()[1]), 50.f);
    EXPECT_EQ(SkinTextureOf(*look.BodyRenderers()[1]), Skin(2));  // the cut-off leaves the skin texture on
}

TEST_F(SkinChangerTest, AWeaponModelGoesInHandAndIsAnnounced) {
    Level(Role::Human);
    Character& body = Body(Role::Swordsman);
    SkinChanger& look = LookOf(body);
    GameObject& hand = body.Node().At("hand");
    std::vector<std::string> heard;
    // The listener notes the name of each announced model, so the list shows both the order and
    // the number of changes.
    look.WeaponChanged.Add([&](SkinChanger& from, game::WeaponUser& model) {
        EXPECT_EQ(&from, &look);
        heard.push_back(model.Node().name);
    });

    look.ChangeWeapon(1, Role::Gunner);
    Step();
    ASSERT_EQ(hand.ChildCount(), 1u);
    EXPECT_EQ(hand.Child(0).name, "gun");
    EXPECT_EQ(look.Weapon(), hand.Child(0).Get<game::WeaponUser>());
    EXPECT_EQ(look.WeaponTypeEquipped(), game::WeaponType(2));

    // Three more ways to choose a weapon follow: a template itself, a role with the index -1, and
    // a role alone. Together with the first call they make the four announcements counted below.
    look.ChangeWeapon(root->roleDatas[int(Role::Swordsman)]->weaponUsers[0], Role::Swordsman);
    look.ChangeWeapon(-1, Role::Batsman);
    look.ChangeWeapon(Role::ZombieB);
    Step();
    EXPECT_EQ(hand.ChildCount(), 1u);  // each model replaces the last
    EXPECT_EQ(heard.size(), 4u);

    look.ChangeWeapon(Role::Human);
    look.ChangeWeapon(0, Role::Human);  // an unarmed role lists no model, whatever index the level names
    Step();
    EXPECT_EQ(hand.ChildCount(), 0u);
    EXPECT_EQ(look.Weapon(), nullptr);
    // Emptying the hand is not announced, so the count stays at 4.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], "gun");
    EXPECT_EQ(heard[1], "sword");

    // A model with a hand pose takes it as it is made, also when its template would not apply it by itself.
    const TemplateOf<game::WeaponUser> posed(Template("posed gun", [](GameObject& model) {
        // The pose is set inside the recipe, before the model is made, and must arrive as the
        // local position and scale of the child in the hand.
        model.Add<game::WeaponUser>();
        auto& pose = model.Add<game::PresetPositioner>();
        pose.presetPosition = Vec3(0.25f, -0.5f, 0.75f);
        pose.presetScale = Vec3(0.5f);
    }));
    look.ChangeWeapon(posed, Role::Gunner);
    Step();
    ASSERT_EQ(hand.ChildCount(), 1u);
    EXPECT_EQ(hand.Child(0).LocalPosition(), Vec3(0.25f, -0.5f, 0.75f));
    EXPECT_EQ(hand.Child(0).LocalScale(), Vec3(0.5f));
}

TEST_F(SkinChangerTest, TheAnimationVariantIsOneOfTheRolesAndReachesTheAnimator) {
    Level(Role::Human);
    Character& body = Body(Role::Batsman);
    std::set<game::Skill> drawn;
    for (int i = 0; i < 20; ++i) {
        body.GetSkinChanger()->InitSkill();
        const game::Skill skill = body.GetSkinChanger()->GetSkill();
        drawn.insert(skill);
        EXPECT_EQ(body.CharacterAnimator()->GetInteger("Skill"), skill);
    }
    // Comparing whole sets checks both directions: no variant from outside the role's list was
    // drawn, and each listed one turned up within the 20 draws.
    EXPECT_EQ(drawn, std::set<game::Skill>(test::kRoleSkills.begin(), test::kRoleSkills.end()));
}

}  // namespace
