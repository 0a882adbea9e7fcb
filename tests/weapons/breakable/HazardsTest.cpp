/*
 * Checks the level's hazards against walking characters: puddles that leave footprints, a death
 * area, mines and the detector that finds burning spots. Each hazard is built in code, characters
 * are moved in or out of it, and simulated steps let contacts, routines and removals take effect
 * before the results are read. Objects that remove themselves are watched through weak references,
 * since their plain references must not be used afterwards. Some results live outside the hazard,
 * such as the puddles' common record of characters and the actions added to the game states, so
 * the tests also check that these go when the hazard does.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "weapons/HazardWorld.h"
#include "weapons/breakable/Fire.h"
#include "weapons/breakable/FireDetector.h"
#include "weapons/breakable/Puddle.h"
#include "weapons/breakable/Trap.h"
#include "weapons/breakable/ZombieDisabler.h"

namespace {

using game::Role;
using platform::Vec3;

/// Marks a mine's blast.
class Blast : public platform::Component {};

class HazardsTest : public test::HazardWorld {
protected:
    HazardsTest() {
        Level(Role::Swordsman);
        Floor(80.f);
        Step();
    }

    /// The puddle's footprints on the ground now, nearest to -x first.
    static std::vector<platform::SpriteRenderer*> Footprints(const game::Puddle& puddle) {
        std::vector<platform::SpriteRenderer*> prints;
        for (platform::SpriteRenderer* sprite : platform::Scenes().FindAll<platform::SpriteRenderer>()) {
            if (sprite != puddle.puddleSprite.Get()) prints.push_back(sprite);
        }
        std::sort(prints.begin(), prints.end(),
                  [](const auto* a, const auto* b) { return a->Node().Position().x < b->Node().Position().x; });
        return prints;
    }

    game::Puddle& MakePuddle() {
        platform::GameObject& object = platform::GameObject::Create("puddle");
        // Kept inactive until the sprite and the footprint template are set, so the puddle's hooks
        // find both.
        object.SetActive(false);
        auto& puddle = object.Add<game::Puddle>();
        platform::GameObject& water = object.CreateChild("water");
        water.SetLocalRotation(platform::Euler(90.f, 0.f, 0.f));
        puddle.puddleSprite = water.Add<platform::SpriteRenderer>(nullptr, platform::Vec2(4.f));
        puddle.footprint = platform::Template("print", [](platform::GameObject& print) {
            print.SetLocalRotation(platform::Euler(90.f, 0.f, 0.f));
            // The red of 0.3 shows that a print keeps its template's colour, and the alpha of 0.8
            // is the value from which the fade is measured.
            print.Add<platform::SpriteRenderer>().SetColor({0.3f, 0.2f, 0.1f, 0.8f});
        });
        object.SetActive(true);
        return puddle;
    }
};

TEST_F(HazardsTest, AWalkerThroughAPuddlePrintsAlternateFeetOnceOutsideForEightSeconds) {
    game::Puddle& puddle = MakePuddle();
    game::Character& walker = Walker(Role::Swordsman, {0.f, 0.f, 0.f});
    StepSeconds(1.f);
    EXPECT_TRUE(Footprints(puddle).empty()) << "standing inside prints nothing";
    // The water is 4 wide around the origin and reaches 2 to each side, so x = 6 is well outside
    // it.
    walker.SetPosition({6.f, 0.f, 0.f});
    Step();
    std::vector<platform::SpriteRenderer*> prints = Footprints(puddle);
    ASSERT_EQ(prints.size(), 1u) << "the first frame outside prints";
    // Facing +z, the right foot is half a unit towards +x.
    EXPECT_NEAR(prints[0]->Node().Position().x, 6.5f, 1e-3f);
    EXPECT_EQ(prints[0]->GetColor().r, 0.3f);
    // One more print is due after 0.2 s. The walker stands at x = 6, so the left foot prints at 6
    // - 0.5 = 5.5.
    StepSeconds(0.2f);
    prints = Footprints(puddle);
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_NEAR(prints[0]->Node().Position().x, 5.5f, 1e-3f) << "then the left";
    EXPECT_NEAR(prints[1]->Node().Position().x, 6.5f, 1e-3f);
    EXPECT_LT(prints[1]->GetColor().a, 0.8f) << "the older one fades";
    // A print every 0.2 s; each fades over 2 s, and then the oldest goes back to the pool.
    StepSeconds(3.f);
    // A fade of 2 s at one print per 0.2 s keeps about 10 on the ground. The bounds of 9 and 12
    // leave room for frames that do not fall exactly on those times.
    const size_t shown = Footprints(puddle).size();
    EXPECT_GE(shown, 9u);
    EXPECT_LE(shown, 12u);
    // This brings the time outside to 3.2 + 5.5 = 8.7 s, so printing has stopped and the oldest
    // prints are going. Another 2.5 s makes 11.2 s, past 8 + 2 = 10 s, when the last one has
    // faded.
    StepSeconds(5.5f);
    EXPECT_LT(Footprints(puddle).size(), shown) << "after eight seconds no new prints come";
    StepSeconds(2.5f);
    EXPECT_TRUE(Footprints(puddle).empty());
}

TEST_F(HazardsTest, APuddlesCharactersGoWithItsLevel) {
    game::Puddle& puddle = MakePuddle();
    Walker(Role::Swordsman, {0.f, 0.f, 0.f});
    Step(3);
    // The count belongs to the class and not to one puddle, so it would outlive the puddle unless
    // destruction takes the entries out.
    EXPECT_EQ(game::Puddle::EffectingCount(), 1u);
    platform::Destroy(puddle.Node());
    Step();
    EXPECT_EQ(game::Puddle::EffectingCount(), 0u);
}

TEST_F(HazardsTest, ADeathAreaKillsThePlayerAndKeepsEveryoneInsideFromTurning) {
    platform::GameObject& area = platform::GameObject::Create("death");
    area.SetActive(false);
    area.SetPosition({10.f, 0.f, 0.f});
    area.SetLayer(game::layers::kDetector);
    // The box is 4 high and its centre is raised by 2, so it stands on the ground and reaches from
    // y = 0 to 4. Across the ground it covers x from 8 to 12.
    area.Add<platform::BoxCollider>(Vec3(4.f), Vec3(0.f, 2.f, 0.f)).SetTrigger(true);
    auto& disabler = area.Add<game::ZombieDisabler>();
    platform::GameObject& wall = Block({20.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    wall.SetLayer(game::layers::kObstacle);
    disabler.blocker = &wall.Require<platform::BoxCollider>();
    disabler.blockerMask = platform::MaskOf(game::layers::kObstacle);
    area.SetActive(true);

    // The bot starts inside the area and the player starts 20 away from it. This shows that the
    // area only stops a bot from turning, while the player loses that ability and dies on
    // entering.
    game::Character& bot = Walker(Role::Swordsman, {10.f, 0.f, 0.f});
    game::Character& player = Walker(Role::Swordsman, {-10.f, 0.f, 0.f}, true);
    Step(5);
    EXPECT_TRUE(bot.IsAlive());
    EXPECT_FALSE(bot.CanTurnToZombie());
    EXPECT_TRUE(player.CanTurnToZombie());
    player.SetPosition({10.f, 0.f, 1.f});
    Step(5);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_FALSE(player.CanTurnToZombie());

    // During the countdowns the blocker is a wall; afterwards it goes back to the layer of its mask.
    game::GameFSM& states = root->GameStateController();
    for (game::FSMState* state : {states.prepareStartGameState, states.reviveGameState}) {
        ASSERT_NE(state, nullptr);
        ASSERT_EQ(state->GetActions().empty(), false);
        // The area's handler is the last action of each state. It is entered and left by hand
        // here, so the blocker can be checked without running a real countdown.
        game::FSMAction& handler = *state->GetActions().back();
        handler.OnEnter();
        EXPECT_EQ(wall.Layer(), game::layers::kDefault);
        handler.OnExit();
        EXPECT_EQ(wall.Layer(), game::layers::kObstacle);
    }
    // Only the length of the list is kept, because the handler itself is removed together with the
    // area and must not be touched after that.
    const size_t before = states.prepareStartGameState->GetActions().size();
    platform::Destroy(area);
    Step();
    EXPECT_EQ(states.prepareStartGameState->GetActions().size(), before - 1) << "the handlers go with the area";
}

TEST_F(HazardsTest, AMineBlastsSoundsGoesAndItsOwnerKillsTheVictim) {
    game::Character& owner = Walker(Role::ZombieA, {0.f, 0.f, 0.f});
    game::Character& player = Walker(Role::Swordsman, {5.f, 0.f, 0.f}, true);
    // One mine has a blast template and the other has none; both must kill the victim and
    // disappear. The victims stand on opposite sides so that the rounds do not overlap.
    for (const bool hasBlast : {true, false}) {
        game::Character& victim = Walker(Role::Swordsman, {-5.f, 0.f, hasBlast ? 5.f : -5.f});
        platform::GameObject& object = platform::GameObject::Create("mine");
        object.SetLocalScale(Vec3(1.5f));
        auto& mine = object.Add<game::Trap>();
        mine.radius = 2.f;
        mine.model = &object.CreateChild("model", {0.f, 0.2f, 0.f});
        mine.outline = &mine.model->Add<platform::Outline>();
        if (hasBlast) {
            mine.explosionFX = platform::Template("blast", [](platform::GameObject& blast) { blast.Add<Blast>(); });
        }
        // The radius grows with the object's scale: 2 * 1.5 = 3.
        EXPECT_FLOAT_EQ(mine.Radius(), 3.f);
        mine.SetOwner(&player);
        EXPECT_TRUE(mine.outline->IsShown()) << "the player's own mine is outlined";
        mine.SetOwner(&owner);
        EXPECT_FALSE(mine.outline->IsShown());
        // The model is switched off first, so it can be active afterwards only if
        // SetVisible(false) turned it on.
        mine.model->SetActive(false);
        mine.SetVisible(false);
        EXPECT_TRUE(mine.model->IsActiveSelf()) << "it is never hidden";
        // The mine destroys itself when it goes off. This reference turns empty then, while using
        // mine itself would touch a destroyed object.
        const platform::Ref<game::Trap> held(&mine);
        // Blasts from an earlier round may still exist, so each round compares with the number
        // found before its own mine goes off.
        const size_t blastsBefore = platform::Scenes().FindAll<Blast>().size();
        mine.StartRoutine(mine.DelayedDetonate(&victim, 0.5f));
        // The checks at 0.4 s and 0.6 s bracket the delay of 0.5 s.
        StepSeconds(0.4f);
        EXPECT_TRUE(victim.IsAlive());
        StepSeconds(0.2f);
        EXPECT_FALSE(victim.IsAlive()) << hasBlast;
        EXPECT_FALSE(held) << "the mine is gone";
        EXPECT_EQ(game::SoundManager::Instance()->fxSound->Clip(),
                  game::SoundManager::Instance()->soundData->Others[0]);
        const std::vector<Blast*> blasts = platform::Scenes().FindAll<Blast>();
        ASSERT_EQ(blasts.size(), blastsBefore + (hasBlast ? 1u : 0u));
        if (hasBlast) {
            // The blast is scaled to the mine's radius of 3. Its height is the model's local 0.2
            // times the mine's scale of 1.5, which is 0.3.
            EXPECT_FLOAT_EQ(blasts.back()->Node().LocalScale().x, 3.f);
            EXPECT_NEAR(blasts.back()->Node().Position().y, 0.3f, 1e-4f) << "at the model";
        }
    }
}

TEST_F(HazardsTest, AFireDetectorListsTheFireSpotsItTouchesAndStopsPuttingOutThoseThatItLeaves) {
    platform::GameObject& spot = platform::GameObject::Create("fire");
    spot.SetPosition({10.f, 0.5f, 0.f});
    spot.Add<platform::BoxCollider>(Vec3(1.f));
    auto& fire = spot.Add<game::Fire>();
    fire.TryBurstIntoFlames();
    platform::GameObject& holder = platform::GameObject::Create("holder");
    holder.SetPosition({0.f, 0.5f, 0.f});
    holder.SetRotation(platform::Euler(0.f, 30.f, 0.f));
    game::FireDetector& detector = game::FireDetector::Create<platform::SphereCollider>(holder);
    EXPECT_EQ(detector.Node().name, "FireDetector");
    EXPECT_EQ(detector.Node().Parent(), &holder);
    EXPECT_EQ(detector.Node().Position(), holder.Position());
    EXPECT_EQ(detector.Node().Layer(), game::layers::kDetector);
    ASSERT_NE(detector.Body(), nullptr);
    EXPECT_TRUE(detector.Body()->IsKinematic());
    ASSERT_EQ(detector.Colliders().size(), 1u);
    EXPECT_TRUE(detector.Colliders()[0]->IsTrigger());
    // A second Init with another shape must replace the first collider and not add to it. The step
    // comes before the check so that the exchange is complete.
    detector.Init<platform::BoxCollider>();
    Step();
    ASSERT_EQ(detector.Colliders().size(), 1u);
    EXPECT_NE(dynamic_cast<platform::BoxCollider*>(detector.Colliders()[0].Get()), nullptr)
        << "the sphere was replaced";

    holder.SetPosition({10.f, 0.5f, 0.f});
    // The detector follows its holder, and its list is filled from contacts, which need simulated
    // steps before they are reported.
    Step(3);
    ASSERT_EQ(detector.GetFire().size(), 1u);
    EXPECT_EQ(detector.GetFire()[0].Get(), &fire);
    // The flag is set while the spot is touched and is not cleared by the test, so its being false
    // later comes from the detector leaving.
    fire.SetIsBeingExtinguished(true);
    holder.SetPosition({-10.f, 0.5f, 0.f});
    Step(3);
    EXPECT_TRUE(detector.GetFire().empty());
    EXPECT_FALSE(fire.IsBeingExtinguished());
    const platform::Ref<platform::GameObject> held(&detector.Node());
    game::FireDetector::Remove(&detector);
    Step();
    EXPECT_FALSE(held);
}

}  // namespace
