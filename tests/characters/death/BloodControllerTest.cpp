/*
 * Follows a blood splash out of the pool, through its burst and the fade of its decal, and back
 * into the pool. The fixture registers a splash template in `prefabs`, Draw() spawns from it, and
 * the tests call SplashBlood() and step time. The pool's stack count for that template tells
 * whether a splash has come home. Two tests hang the splash under a parent and switch that parent
 * off before or during the splash.
 */
#include <gtest/gtest.h>

#include "characters/death/BloodController.h"
#include "characters/look/LooksWorld.h"
#include "core/shared/SimplePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace platform;
using game::BloodController;
using game::SimplePool;

/// A splash template as the registry holds it: a burst and a two-sprite decal.
class BloodControllerTest : public test::LooksWorld {
protected:
    BloodControllerTest() {
        prefabs->bloodController = TemplateOf<BloodController>(Template("blood", [](GameObject& splash) {
            auto& burst = splash.CreateChild("burst").Add<ParticleSystem>();
            // The burst must not start by itself, or IsPlaying() would say nothing about
            // SplashBlood().
            burst.settings.playsOnAwake = false;
            auto& decal = splash.CreateChild("decal");
            decal.SetActive(false);
            auto& blood = splash.Add<BloodController>();
            blood.bloodSplashFX = burst;
            blood.decal = decal;
            blood.images = {&decal.CreateChild("a").Add<SpriteRenderer>(),
                            &decal.CreateChild("b").Add<SpriteRenderer>()};
        }));
    }

    BloodController& Draw(const Vec3& at, GameObject* parent = nullptr) {
        auto& blood = SimplePool::Spawn(prefabs->bloodController, at, Quat());
        if (parent) blood.Node().SetParent(parent);
        return blood;
    }

    // Reads the first sprite only; the fade test compares the second sprite's colour with it.
    static float Alpha(const BloodController& blood) { return blood.images[0]->GetColor().a; }
};

TEST_F(BloodControllerTest, BurstsThenLaysAFadingDecalAndReturnsToThePoolAfterOnePointFourSeconds) {
    BloodController& blood = Draw({2.f, 3.f, 1.f});
    // Any size other than 1 will do: the check at the end expects 1 again once the splash is back
    // in the pool.
    blood.Size = 0.5f;
    blood.SplashBlood();
    EXPECT_TRUE(blood.bloodSplashFX->IsPlaying());
    // No time has been stepped since the start, so the burst must have begun part-way in, at 0.4 s
    // or later.
    EXPECT_GE(blood.bloodSplashFX->Time(), 0.4f);
    GameObject& decal = *blood.decal;
    // Hidden at 0.38 s and shown by 0.43 s: the two steps bracket the moment the decal appears.
    StepSeconds(0.38f);
    EXPECT_FALSE(decal.IsActiveSelf());

    StepSeconds(0.05f);
    ASSERT_TRUE(decal.IsActiveSelf());
    // The decal keeps the splash's x and z but lies at height 0.1 instead of 3, turned 90 degrees
    // about x to lie flat.
    EXPECT_LT(Distance(decal.Position(), Vec3(2.f, 0.1f, 1.f)), 1e-5f);
    EXPECT_LT(Angle(decal.Rotation(), Euler(90.f, 0.f, 0.f)), 0.01f);

    // Time since the decal showed, and its opacity then: in, hold, and out to 0.2 as the splash ends.
    const struct {
        float after;
        float alpha;
        float tolerance;
    } fades[] = {
        {0.15f, 0.5f, 0.1f}, {0.32f, 1.f, 0.01f}, {0.55f, 1.f, 0.01f}, {0.8f, 0.6f, 0.1f}, {0.97f, 0.25f, 0.08f}};
    // The decal showed somewhere within the last 0.05 s. Each pass steps only the difference to
    // the next time, so the first one steps 0.15 - 0.05 = 0.1 s.
    float elapsed = 0.05f;
    for (const auto& fade : fades) {
        StepSeconds(fade.after - elapsed);
        elapsed = fade.after;
        EXPECT_NEAR(Alpha(blood), fade.alpha, fade.tolerance) << fade.after;
        EXPECT_EQ(blood.images[1]->GetColor(), blood.images[0]->GetColor());
    }

    // Time since SplashBlood() is now 0.38 + 0.05 + 0.92 + 0.1 = 1.45 s, just past the end at 1.4
    // s.
    StepSeconds(0.1f);
    EXPECT_FALSE(blood.Node().IsActiveSelf());
    EXPECT_FALSE(decal.IsActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefabs->bloodController), 1u);
    EXPECT_FLOAT_EQ(blood.Size, 1.f);
    EXPECT_EQ(&Draw({}), &blood);  // the pool hands the same splash out again
}

TEST_F(BloodControllerTest, ASplashUnderAnInactiveParentDoesNothing) {
    GameObject& victim = GameObject::Create("victim");
    BloodController& blood = Draw({}, &victim);
    // Only the parent is switched off. The splash stays active itself, which is why IsActiveSelf()
    // is still true below.
    victim.SetActive(false);
    blood.SplashBlood();
    // Longer than a whole splash, so a late start or a late return to the pool would show.
    StepSeconds(2.f);
    EXPECT_FALSE(blood.bloodSplashFX->IsPlaying());
    EXPECT_TRUE(blood.Node().IsActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefabs->bloodController), 0u);
}

TEST_F(BloodControllerTest, AParentSwitchedOffMidSplashSendsTheSplashHomeOrStartsItOver) {
    GameObject& victim = GameObject::Create("victim");
    BloodController& hidden = Draw({}, &victim);
    hidden.SplashBlood();
    Step(3);
    victim.SetActive(false);
    // The splash must be home two frames after its parent went off, without waiting out its 1.4 s.
    Step(2);
    EXPECT_FALSE(hidden.Node().IsActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefabs->bloodController), 1u);

    // Back on within the frame: the splash plays again from the start.
    GameObject& blinking = GameObject::Create("blinking");
    BloodController& again = Draw({}, &blinking);
    again.SplashBlood();
    StepSeconds(0.3f);
    blinking.SetActive(false);
    blinking.SetActive(true);
    StepSeconds(0.3f);
    EXPECT_FALSE(again.decal->IsActiveSelf());  // 0.6 s after the first start, but only 0.3 s into the second
    // Now 0.5 s into the second start, past the 0.43 s by which a decal shows; the last step
    // brings it to 1.5 s, past the end.
    StepSeconds(0.2f);
    EXPECT_TRUE(again.decal->IsActiveSelf());
    StepSeconds(1.f);
    EXPECT_FALSE(again.Node().IsActiveSelf());
}

}  // namespace
