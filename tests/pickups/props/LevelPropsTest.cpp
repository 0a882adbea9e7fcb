/*
 * Builds small scenery props in code, lets game time pass and compares angles, counts and offsets
 * with what their settings ask for. The tests share no objects; each makes its own in the world of
 * its fixture. The decoration field is filled in while inactive and the pooled effects inside
 * their template, so their settings are final before they go live.
 */
#include <gtest/gtest.h>

#include "core/shared/SimplePool.h"
#include "pickups/popup/PortalOpener.h"
#include "pickups/props/AutoDestructor.h"
#include "pickups/props/AutoScrollUV.h"
#include "pickups/props/ChairOscillation.h"
#include "pickups/props/RandomGrassBG.h"
#include "pickups/props/Spinner.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

using platform::GameObject;

class LevelPropsTest : public test::WorldTest {};

TEST_F(LevelPropsTest, ALidThatIsStillOpeningDropsACloseAndAnotherOpen) {
    GameObject& lid = GameObject::Create("Lid");
    auto& opener = lid.Add<game::PortalOpener>();
    opener.leftDoor = lid.CreateChild("Left");
    opener.rightDoor = lid.CreateChild("Right");
    // Turns the stored angle into a signed one, so that a leaf at 350 degrees reads as -10 and can
    // be compared with the open angles on either side.
    const auto z = [](const platform::Ref<GameObject>& leaf) {
        return platform::DeltaAngle(0.f, leaf->LocalEulerAngles().z);
    };

    // Opening flips the leaves over to either side; the close asked for at once falls in the opening window.
    opener.Open();
    // The delay does not rescue this close: it is dropped and not postponed, since 0.7 s later the
    // leaves stand fully open.
    opener.Close(0.3f);
    StepSeconds(0.7f);
    EXPECT_NEAR(z(opener.leftDoor), game::PortalOpener::kLeftOpenAngle, 0.5f);
    EXPECT_NEAR(z(opener.rightDoor), game::PortalOpener::kRightOpenAngle, 0.5f);
    EXPECT_FALSE(opener.IsOpenning());

    // Past the window a close shuts it, and an open flips it again.
    opener.Close(0.f);
    StepSeconds(0.7f);
    EXPECT_NEAR(z(opener.leftDoor), 0.f, 0.5f);
    opener.Open(0.2f);
    // Two frames are about 0.03 s, well inside the 0.2 s delay; the 0.9 s after them cover the
    // rest of the delay and the flip.
    Step(2);
    EXPECT_NEAR(z(opener.leftDoor), 0.f, 0.5f) << "an open waits for its delay";
    StepSeconds(0.9f);
    EXPECT_NEAR(z(opener.leftDoor), game::PortalOpener::kLeftOpenAngle, 0.5f);
}

TEST_F(LevelPropsTest, AnAutoDestructorEndsItsObjectAsItsSettingsSay) {
    struct Case {
        bool isPutToPool;
        game::AutoDestructor::TypeDestroy type;
        bool pooled;  ///< Back in its pool: idle and inactive.
        bool destroyed;
    };
    using Type = game::AutoDestructor::TypeDestroy;
    // `isPutToPool` wins over the type, as the first case shows: the object is pooled though its
    // type says destroy. With the flag off the type decides between the pool, mere switching off
    // and destruction.
    for (const Case& test : {Case{true, Type::Destroy, true, false}, Case{false, Type::PutToPool, true, false},
                             Case{false, Type::Disable, false, false}, Case{false, Type::Destroy, false, true}}) {
        // A new template for each case gives it a stack of its own, so the count is 0 or 1 and
        // carries nothing over from earlier cases.
        const platform::Template effect("Effect", [test](GameObject& root) {
            auto& ender = root.Add<game::AutoDestructor>();
            ender.isPutToPool = test.isPutToPool;
            ender.typeDestroy = test.type;
        });
        platform::Ref<GameObject> object = game::SimplePool::Spawn(effect);
        // The default lifetime falls between 1.4 and 1.6 s: the object is alive at the first check
        // and ended at the second.
        StepSeconds(1.4f);
        ASSERT_TRUE(object && object->IsActiveSelf()) << "not before its time";
        StepSeconds(0.2f);
        EXPECT_EQ(game::SimplePool::GetStackCount(effect), test.pooled ? 1u : 0u) << int(test.type);
        // A destroyed object empties its reference, so `!object` tells destruction from being
        // switched off.
        EXPECT_EQ(!object, test.destroyed) << int(test.type);
        if (object) {
            EXPECT_FALSE(object->IsActiveSelf()) << int(test.type);
        }
    }
}

TEST_F(LevelPropsTest, TheDecorationFieldFillsEachCellWithTheFirstElementThatPassesItsRoll) {
    // Counts the pieces as the template builds them. It is declared first because the template
    // holds it by reference.
    int built = 0;
    const platform::Template piece("Piece", [&built](GameObject&) { ++built; });
    GameObject& field = GameObject::Create("Field");
    field.SetActive(false);
    field.SetPosition({10.f, 0.f, 20.f});
    auto& grass = field.Add<game::RandomGrassBG>();
    // A chance of 0 never passes, so the roll moves on to the next element; 10 passes for every
    // cell.
    grass.elements = {{"never", 0, {piece}}, {"always", 10, {piece}}};
    field.SetActive(true);
    Step();
    // 9 by 9 cells with the defaults, every one taken by the sure element.
    ASSERT_EQ(built, 81);
    ASSERT_EQ(field.ChildCount(), 81u);
    for (size_t i = 0; i < field.ChildCount(); ++i) {
        const GameObject& placed = field.Child(i);
        const platform::Vec3 local = placed.LocalPosition();
        EXPECT_FLOAT_EQ(local.y, game::RandomGrassBG::kFieldHeight);
        // Local positions start at the field's own x of 10. Nine cells leave eight gaps of 3, so
        // the last column is at 10 + 24 = 34, and the scatter may push a piece past either edge.
        EXPECT_GE(local.x, 10.f - game::RandomGrassBG::kScatter);
        EXPECT_LE(local.x, 10.f + 24.f + game::RandomGrassBG::kScatter);
        EXPECT_GE(placed.LocalScale().x, game::RandomGrassBG::kMinScale);
        EXPECT_LE(placed.LocalScale().x, game::RandomGrassBG::kMaxScale);
    }
}

TEST_F(LevelPropsTest, ScenerySpinsRocksAndScrollsOnItsOwnCopyOfTheMaterial) {
    GameObject& sails = GameObject::Create("Sails");
    sails.Add<game::Spinner>().rotationSpeed = {0.f, 0.f, 30.f};
    GameObject& chair = GameObject::Create("Chair");
    chair.Add<game::ChairOscillation>();
    const auto shared = std::make_shared<platform::Material>();
    GameObject& river = GameObject::Create("River");
    auto& renderer = river.Add<platform::MeshRenderer>(nullptr, shared);
    river.Add<game::AutoScrollUV>().scrollSpeed = {0.5f, 0.f};

    float widestRock = 0.f;
    // 180 frames make 3 s. The chair swings back and forth, so its widest angle is tracked in
    // every frame, while spin and scroll are read at the end.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        widestRock = std::max(widestRock, std::abs(platform::DeltaAngle(0.f, chair.LocalEulerAngles().x)));
    }
    EXPECT_NEAR(platform::DeltaAngle(0.f, sails.LocalEulerAngles().z), 90.f, 1.f) << "30 degrees a second for 3 s";
    EXPECT_NEAR(widestRock, game::ChairOscillation::kAmplitude, 0.5f);
    // `z` holds the horizontal offset: 0.5 a second for 3 s gives 1.5, so it is not wrapped at 1.
    EXPECT_NEAR(renderer.GetMaterial()->GetVector("_MainTex_ST").z, 1.5f, 0.02f);
    EXPECT_NE(renderer.GetMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetVector("_MainTex_ST").z, 0.f) << "the shared material stays still";
}

}  // namespace
