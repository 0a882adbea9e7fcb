/*
 * Checks the character bodies and what hangs on them: proportions, colliders, animators, clips,
 * skins, weapons, role data, icons, hats and pets. Some cases read a model at rest, where
 * PartPoint finds a part's place in the model's frame. Others instantiate a template in the test
 * world, get its parts through content::LayoutOf and step time, because poses and animator states
 * change only as the world steps. Loops over the body templates and role tables hold them to the
 * same rules, so a new body or role has to meet those rules too.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/CharacterAction.h"
#include "characters/Role.h"
#include "characters/RoleData.h"
#include "characters/look/SkinChanger.h"
#include "content/KitTestSupport.h"
#include "content/bodies/Bodies.h"
#include "content/kit/Clips.h"
#include "core/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/WorldTest.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/data/ZombieRangeData.h"

namespace {

using content::Model;
using platform::GameObject;
using platform::Vec3;

class BodiesTest : public test::WorldTest {};

/// The role value's body templates, as the character factory draws them.
const std::vector<std::pair<int, std::vector<int>>> kBodiesOfRoles = {
    {0, {1}},   {1, {4}},       {2, {0}},       {12, {2}},  {13, {5, 6, 7, 8, 9, 10}},
    {14, {11}}, {15, {12}},     {16, {15, 16}}, {17, {13}}, {18, {14}},
    {19, {3}},  {20, {17, 18}}, {21, {19}}};

/// The top of a part's solid, and its centre, in the model's frame at rest.
Vec3 PartPoint(const Model& model, std::string_view name, float shareOfHeight) {
    const int index = model.Find(name);
    EXPECT_GE(index, 0) << model.name << " has no " << name;
    const content::ModelPart& part = model.parts[size_t(index)];
    // The offset is the centre of the part's solid, so a share of 0 gives the centre and 0.5 the
    // top. With an offset of 0.4 and a height of 1, a share of 0.5 gives 0.9 in the part's own
    // frame, which the matrix then carries into the model's.
    const Vec3 local = part.offset + Vec3{0.f, part.size.y * shareOfHeight, 0.f};
    return Vec3(model.MatrixInModel(index) * platform::Vec4(local, 1.f));
}

TEST_F(BodiesTest, EveryBodyStandsAtItsScaleWithItsColliderAnimatorsBonesAndHolders) {
    const auto& templates = content::BodyTemplates();
    // Stops the test on a mismatch, since the loop below indexes the templates up to this count.
    ASSERT_EQ(templates.size(), size_t(content::kBodyTemplateCount));
    const content::BodyScale human = content::BodyScaleOf(0);
    EXPECT_NEAR(human.height, 4.f, 0.1f);
    EXPECT_NEAR(human.eyeHeight, 3.5f, 0.1f);
    EXPECT_FLOAT_EQ(human.radius, 0.8f);
    for (int index = 0; index < content::kBodyTemplateCount; ++index) {
        SCOPED_TRACE(templates[size_t(index)].Name());
        const Model& model = content::BodyModel(index);
        const content::BodyScale scale = content::BodyScaleOf(index);
        // The controller is as tall as the head's top and sees from the face.
        EXPECT_NEAR(PartPoint(model, "Head", 0.5f).y, scale.height, 0.05f);
        EXPECT_NEAR(PartPoint(model, "Face", 0.f).y, scale.eyeHeight, 0.15f);
        EXPECT_NEAR(model.RestGeometry().LocalBounds().min.y, 0.f, 0.05f) << "it stands on its root";
        if (index > 0) {
            EXPECT_GE(scale.height, human.height) << "killers are as big or bigger";
            EXPECT_GE(scale.radius, human.radius);
        }

        // Bodies stand 6 apart along x, and the twin made further down stands 6 away along z, so
        // that none is built inside another.
        GameObject& root = templates[size_t(index)].Instantiate(Vec3{6.f * float(index), 0.f, 0.f});
        EXPECT_EQ(root.tag, game::tags::kPlayer);
        EXPECT_EQ(root.Layer(), game::layers::kPlayer);
        const content::BodyLayout layout = content::LayoutOf(root);
        EXPECT_FLOAT_EQ(layout.controller->Radius(), scale.radius);
        EXPECT_FLOAT_EQ(layout.controller->Height(), scale.height);
        GameObject& body = *layout.body;
        EXPECT_EQ(layout.firstPersonRenderers.size(), 4u) << "both arms and hands";
        EXPECT_GE(layout.thirdPersonRenderers.size(), 5u);
        for (const auto* list : {&layout.firstPersonRenderers, &layout.thirdPersonRenderers}) {
            for (const platform::MeshRenderer* renderer : *list) {
                EXPECT_EQ(renderer->Node().Get<platform::Collider>(), nullptr) << "renderers carry no colliders";
            }
        }
        EXPECT_NEAR(layout.hatPoint->Position().y, scale.height, 0.05f) << "the hat sits on the head";
        // Counts the objects with a collider in the tree; hips, spine and head with two arms and
        // two legs make the 7 asked for. A bone must also have a rigidbody that is kinematic and
        // ignores collisions, so that forces and contacts do not move it while the animator does.
        int bones = 0;
        body.ForEachInTree([&](GameObject& object) {
            if (object.Get<platform::Collider>()) {
                ++bones;
                const auto& bone = object.Require<platform::Rigidbody>();
                EXPECT_TRUE(bone.IsKinematic() && !bone.DetectsCollisions())
                    << object.name << ": bones wait for the ragdoll";
            }
        });
        EXPECT_GE(bones, 7) << "hips, spine, head, arms and legs";
        GameObject& twin = templates[size_t(index)].Instantiate(Vec3{6.f * float(index), 0.f, 6.f});
        EXPECT_EQ(twin.At("Head").At("Mesh").Require<platform::MeshRenderer>().GetMesh(),
                  body.At("Head").At("Mesh").Require<platform::MeshRenderer>().GetMesh())
            << "copies share their meshes";
    }
}

TEST_F(BodiesTest, EachRoleHasItsOwnSilhouetteAndColour) {
    // Bodies of one role may vary; two roles never share a body's size and its shirt's colour.
    std::set<std::tuple<int, int, int, uint32_t>> looks;
    std::set<uint32_t> roleColors;
    const auto roles = content::RoleDataTable();
    for (const auto& [role, bodies] : kBodiesOfRoles) {
        // One body stands for its role, the first in its list. The key holds the bounds in whole
        // tenths and the shirt colour packed into 24 bits: a height of 4.03 becomes 40, and the
        // colour (1, 0.5, 0) becomes 0xff7f00. Bodies that differ by less than a tenth can
        // therefore count as the same size, but a different shirt still tells them apart.
        const Model& model = content::BodyModel(bodies.front());
        const Vec3 size = model.RestGeometry().LocalBounds().Size();
        const platform::Color shirt = model.parts[size_t(model.Find("Spine"))].color;
        const auto key =
            std::tuple{int(size.x * 10.f), int(size.y * 10.f), int(size.z * 10.f),
                       uint32_t(shirt.r * 255.f) << 16 | uint32_t(shirt.g * 255.f) << 8 | uint32_t(shirt.b * 255.f)};
        EXPECT_TRUE(looks.insert(key).second) << "role " << role << " looks like another";
    }
    // The colours in the role data are a separate matter from the shirts, and no two roles may
    // share one.
    for (const auto& data : roles) {
        const platform::Color c = data->GetColor();
        EXPECT_TRUE(
            roleColors.insert(uint32_t(c.r * 255.f) << 16 | uint32_t(c.g * 255.f) << 8 | uint32_t(c.b * 255.f)).second);
    }
}

TEST_F(BodiesTest, EveryClipFitsEveryBodyAndTheAnimatorsCarryTheCharacterParameters) {
    for (const std::string name :
         {"idle",     "run",      "attack",    "attack_sweep", "attack_thrust", "attack_shoot", "death",
          "tremble",  "jump",     "idle_look", "idle_stretch", "victory0",      "victory1",     "victory2",
          "victory3", "victory4", "victory5",  "arms_idle",    "arms_run",      "arms_attack",  "arms_shoot"}) {
        for (int index = 0; index < content::kBodyTemplateCount; ++index) {
            // Parsing against a model fails on a joint path that the model lacks.
            EXPECT_NO_THROW(content::ParseClip(content::Asset::Load("bodies/clips/" + name + ".json"), name,
                                               &content::BodyModel(index)))
                << name << " on body " << index;
        }
    }
    for (const std::string name :
         {"attack", "attack_sweep", "attack_thrust", "attack_shoot", "arms_attack", "arms_shoot"}) {
        // A strike lands through this event, so an attack clip without it would play and hit
        // nothing. The animator test below counts the same event.
        const auto& events = content::BodyClip(name)->Events();
        EXPECT_THAT(events, testing::Contains(testing::Field(&platform::ClipEvent::function, "OnAttackFrame"))) << name;
    }
    for (const auto& animator : {content::ThirdPersonAnimator(), content::FirstPersonAnimator()}) {
        std::set<std::string> names;
        for (const auto& parameter : animator->Parameters()) names.insert(parameter.name);
        // Walks the action values from 0 up to and including Cry, so they must be contiguous, and
        // an action added after Cry would not be covered until this bound moves. A parameter has
        // to bear exactly the name that ToString gives.
        for (int action = 0; action <= int(game::CharacterAction::Cry); ++action) {
            EXPECT_TRUE(names.contains(std::string(game::ToString(game::CharacterAction(action)))));
        }
        EXPECT_TRUE(names.contains("AtkSpeed") && names.contains("VictoryValue") && names.contains("Skill"));
    }
    // States that the game plays by name.
    for (const std::string state : {"Idle", "Run", "Attack", "Die", "Victory", "Taunt", "Jump"}) {
        EXPECT_GE(content::ThirdPersonAnimator()->StateIndex(platform::Animator::Hash(state)), 0) << state;
    }
}

TEST_F(BodiesTest, TheBodyAnimatorPlaysItsStatesAndAnAttackIsNotRestartedByAnotherTrigger) {
    GameObject& root = content::BodyTemplates()[0].Instantiate();
    auto& animator = root.At("Body").Require<platform::Animator>();
    Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    animator.SetBool("Run", true);
    StepSeconds(0.2f);
    EXPECT_TRUE(animator.CurrentState().IsName("Run"));

    // Each "Skill" picks its strike; 5 is no variant of its own and takes the first.
    const std::vector<std::pair<int, std::string>> strikes = {
        {0, "Attack"}, {1, "Attack1"}, {2, "Attack2"}, {3, "Attack3"}, {5, "Attack"}};
    for (const auto& [skill, state] : strikes) {
        SCOPED_TRACE(state);
        // The listener below holds a reference to this counter, which ends with the pass. It must
        // therefore be removed at the bottom of the loop, which also keeps earlier listeners from
        // firing during the next strike.
        int hits = 0;
        platform::Event<>& onHit = animator.OnClipEvent("OnAttackFrame");
        onHit.Add(&root, [&] { ++hits; });
        animator.SetInteger("Skill", skill);
        animator.SetTrigger("Attack");
        StepSeconds(0.04f);
        ASSERT_TRUE(animator.CurrentState().IsName(state));
        // Had the second trigger restarted the strike, the normalized time would fall back towards
        // 0; after one more step it must instead have grown.
        const float before = animator.CurrentState().normalizedTime;
        animator.SetTrigger("Attack");
        Step();
        EXPECT_TRUE(animator.CurrentState().IsName(state));
        EXPECT_GT(animator.CurrentState().normalizedTime, before) << "the strike goes on";
        // The trigger waits for the strike to end and then starts the next one, so that constant attacks keep going.
        const float seconds = animator.CurrentState().length;
        StepSeconds(seconds);
        EXPECT_TRUE(animator.CurrentState().IsName(state));
        EXPECT_LT(animator.CurrentState().normalizedTime, 0.5f);
        StepSeconds(seconds + 0.2f);
        EXPECT_TRUE(animator.CurrentState().IsName("Run"));
        EXPECT_EQ(hits, 2) << "each strike lands once";
        onHit.Remove(&root);
    }

    for (const auto& [value, state] : std::vector<std::pair<int, std::string>>{{0, "Victory"}, {4, "Victory4"}}) {
        animator.SetInteger("VictoryValue", value);
        animator.SetTrigger("Victory");
        StepSeconds(0.3f);
        EXPECT_TRUE(animator.CurrentState().IsName(state));
    }
    animator.SetTrigger("Die");
    StepSeconds(0.3f);
    EXPECT_TRUE(animator.CurrentState().IsName("Die"));
}

TEST_F(BodiesTest, AStandingBodyLooksAboutAndStretchesNowAndThenAndRunsAtOnce) {
    GameObject& root = content::BodyTemplates()[0].Instantiate();
    auto& animator = root.At("Body").Require<platform::Animator>();
    std::set<std::string> seen;
    std::string last;
    int changes = 0;
    // Each stay in the standing state draws one variant; the plain stand is one of them and holds until the next.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Step();
        const platform::StateInfo state = animator.CurrentState();
        for (const std::string name : {"Idle", "IdleLook", "IdleStretch"}) {
            if (!state.IsName(name)) continue;
            // Counts moves from one variant to a different one. Frames in "Run" match none of the
            // names and leave last as it was, so coming back from a walk to the variant seen
            // before it adds nothing. The first variant seen counts as one, since last starts
            // empty.
            if (name != last) ++changes;
            last = name;
            seen.insert(name);
        }
        // The frames make up two minutes at 60 a second, with a walk at the first frame and then
        // every ten seconds, so that the draw is repeated often enough to bring up the three
        // variants.
        if (frame % (60 * 10) == 0) {
            // A short walk brings it back to the plain stand, which draws again.
            animator.SetBool("Run", true);
            StepSeconds(0.3f);
            EXPECT_TRUE(animator.CurrentState().IsName("Run")) << "no variant holds up a run";
            animator.SetBool("Run", false);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Idle", "IdleLook", "IdleStretch"}));
    EXPECT_GE(changes, 6);

    // A variant ends in the plain stand, and a run cuts it short.
    for (const std::string variant : {"IdleLook", "IdleStretch"}) {
        // Play enters the state directly, so the variant need not be waited for.
        animator.Play(variant);
        StepSeconds(0.1f);
        ASSERT_TRUE(animator.CurrentState().IsName(variant));
        animator.SetBool("Run", true);
        StepSeconds(0.3f);
        EXPECT_TRUE(animator.CurrentState().IsName("Run")) << variant;
        animator.SetBool("Run", false);
        animator.Play(variant);
        Step();
        bool isBack = false;
        // Waits at most the length of the current state and half a second more, and stops as soon
        // as the plain stand is back. A variant that looped would run out the count and fail
        // below.
        for (int frame = 0; frame < int((animator.CurrentState().length + 0.5f) * 60.f) && !isBack; ++frame) {
            Step();
            isBack = animator.CurrentState().IsName("Idle");
        }
        EXPECT_TRUE(isBack) << variant;
    }
}

TEST_F(BodiesTest, ASkinHidesNoPartOfTheBodyAndLeavesTheFaceDrawn) {
    for (int index = 0; index < content::kBodyTemplateCount; ++index) {
        SCOPED_TRACE(content::BodyTemplates()[size_t(index)].Name());
        GameObject& root = content::BodyTemplates()[size_t(index)].Instantiate();
        const content::BodyLayout layout = content::LayoutOf(root);
        const auto& renderers = root.Require<game::SkinChanger>().BodyRenderers();
        ASSERT_GE(renderers.size(), 2u);
        // The first one is shown only in the plain look; every other one takes the skin's texture.
        const auto* plain = dynamic_cast<const platform::MeshRenderer*>(renderers.front().Get());
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->GetMesh(), nullptr) << "a skin would hide a part of the body";
        const GameObject& face = layout.body->At("Face");
        size_t outside = 0;
        for (const platform::MeshRenderer* renderer : layout.thirdPersonRenderers) {
            if (!renderer->GetMesh()) continue;  // the plain look's and the hat point's stand-ins
            const bool isFace = renderer->Node().IsBelow(face);
            outside += isFace ? 0 : 1;
            // The search begins at the second entry, as the first is the plain look's. What lies
            // below "Face" must be missing from the list, and what lies outside it must be there,
            // or a skin would cover the eyes or leave a bare patch.
            const bool isSkinned = std::any_of(renderers.begin() + 1, renderers.end(),
                                               [&](const auto& entry) { return entry.Get() == renderer; });
            EXPECT_EQ(isSkinned, !isFace) << renderer->Node().Parent()->name;
        }
        // With the membership checked above, the count rules out extra or repeated entries: the
        // renderers outside the face, and one for the plain look.
        EXPECT_EQ(renderers.size(), outside + 1);
    }
}

TEST_F(BodiesTest, InFirstPersonEveryBodyHoldsItsHandsBeforeItsEyes) {
    for (int index = 0; index < content::kBodyTemplateCount; ++index) {
        GameObject& root = content::BodyTemplates()[size_t(index)].Instantiate(Vec3{8.f * float(index), 0.f, 0.f});
        const content::BodyLayout layout = content::LayoutOf(root);
        layout.animator->SetController(content::FirstPersonAnimator());
        // The hands reach their first-person pose only once the animator has run under its new
        // controller.
        Step(3);
        const float eyes = content::BodyScaleOf(index).eyeHeight;
        for (const std::string hand : {"HandR", "HandL"}) {
            // Seen from the eyes, looking along +z with a view 60 degrees high.
            const Vec3 seen = layout.body->At(hand).Position() - Vec3{8.f * float(index), eyes, 0.f};
            EXPECT_GT(seen.z, 0.5f) << hand << " of body " << index;
            EXPECT_LT(std::abs(std::atan2(seen.y, seen.z)), glm::radians(30.f)) << hand << " of body " << index;
        }
        // A gun in the raised hand aims ahead, level within 30 degrees.
        GameObject& gun = content::WeaponModel("bodies/weapons/pistol.json").Instantiate(layout.weaponHolder);
        Step();
        // The line from the holder to the muzzle is the way the gun points. It is read after a
        // step, with the gun already attached, so that it includes the pose of the arm.
        const Vec3 aim = gun.At("Muzzle").Position() - layout.weaponHolder->Position();
        EXPECT_GT(aim.z, 0.5f) << "body " << index;
        EXPECT_LT(std::abs(std::atan2(aim.y, aim.z)), glm::radians(30.f)) << "body " << index;
    }
}

TEST_F(BodiesTest, EveryRoleReadsIntoItsDataKindWithItsWeaponModels) {
    enum class Kind { Empty, Cone, Gun, Range };
    // Role value, data kind: as the weapon that each role's body holds.
    const std::vector<std::pair<game::Role, Kind>> kinds = {
        {game::Role::NextBot, Kind::Cone},        {game::Role::Green, Kind::Cone},
        {game::Role::Human, Kind::Empty},         {game::Role::Swordsman, Kind::Cone},
        {game::Role::Gunner, Kind::Gun},          {game::Role::Batsman, Kind::Cone},
        {game::Role::GunnerB, Kind::Gun},         {game::Role::GunnerC, Kind::Gun},
        {game::Role::GunnerD, Kind::Gun},         {game::Role::GunnerE, Kind::Gun},
        {game::Role::GunnerF, Kind::Gun},         {game::Role::GunnerG, Kind::Gun},
        {game::Role::RangedZombie, Kind::Range},  {game::Role::Monster, Kind::Cone},
        {game::Role::RangedZombieB, Kind::Range}, {game::Role::RangedZombieC, Kind::Range},
        {game::Role::ZombieA, Kind::Cone},        {game::Role::ZombieB, Kind::Cone},
        {game::Role::ZombieC, Kind::Cone},        {game::Role::ZombieD, Kind::Cone},
        {game::Role::ZombieE, Kind::Cone},        {game::Role::Thrower, Kind::Range}};
    const auto table = content::RoleDataTable();
    ASSERT_EQ(table.size(), kinds.size());
    for (const auto& [role, kind] : kinds) {
        // The table is indexed by role value, so its order has to follow the enum. Its size was
        // checked first for that reason.
        const game::RoleData& data = *table[size_t(role)];
        SCOPED_TRACE(std::string(game::ToString(role)));
        // The three casts together allow exactly the expected kind: a data class derived from
        // another of these would answer to both and fail, and an unarmed role must answer to none.
        EXPECT_EQ(dynamic_cast<const game::ConeFOVData*>(&data) != nullptr, kind == Kind::Cone);
        EXPECT_EQ(dynamic_cast<const game::GunData*>(&data) != nullptr, kind == Kind::Gun);
        EXPECT_EQ(dynamic_cast<const game::ZombieRangeData*>(&data) != nullptr, kind == Kind::Range);
        EXPECT_EQ(data.WeaponUsers().empty(), kind == Kind::Empty) << "every armed role lists a model";
        EXPECT_EQ(data.CoolDownInterval() > 0.f, kind != Kind::Empty);
        // Role values 2 to 11 are held to a narrow band of speed, from 10 to 12, so that no human
        // outruns the others by much.
        const bool isHuman = int(role) >= 2 && int(role) <= 11;
        if (isHuman) {
            EXPECT_GE(data.Speed(), 10.f);
            EXPECT_LE(data.Speed(), 12.f);
        }
        EXPECT_GT(data.MaxHP(), 0.f);
        EXPECT_GT(data.HearingRadius(), 0.f);
        EXPECT_GT(data.TurningSpeed(), 0.f);
        EXPECT_FALSE(data.GetSkill().empty());
        for (const auto& weapon : data.WeaponUsers()) {
            EXPECT_GT(static_cast<const platform::Template&>(weapon).Instantiate().ChildCount(), 0u)
                << weapon.Name() << " builds";
        }
    }
}

TEST_F(BodiesTest, ARoleFileFailsOnAnUnknownKindOrAStrayFieldAndNamesIt) {
    // The fields that the kinds have in common, without braces, so that each case can put its kind
    // and its slip around them.
    const std::string base = R"("color": "#ffffff", "speed": 10, "turningSpeed": 360, "maxHP": 100, "ultiSpeed": 0,
                                "hearingRadius": 10, "skill": [0], "diePoser": "ragdoll")";
    const auto failureOf = [&](const std::string& text) {
        return test::AssetFailureOf([&] { content::ReadRoleData(content::Asset::Parse(text, "roles/slip.json")); });
    };
    // The plain fields must read without an error first; otherwise the failures below could come
    // from them and not from the slip.
    EXPECT_EQ(failureOf("{\"kind\": \"empty\", " + base + "}"), "no error");
    // In turn: a kind that does not exist, a misspelt field, and a second "diePoser" with another
    // value.
    for (const std::string& slip :
         {std::string("{\"kind\": \"laser\", ") + base + "}", "{\"kind\": \"gun\", \"magazin\": 3, " + base + "}",
          "{\"kind\": \"cone\", " + base + ", \"diePoser\": \"float\"}"}) {
        EXPECT_THAT(failureOf(slip), testing::HasSubstr("roles/slip.json")) << slip;
    }
}

TEST_F(BodiesTest, IconsShowEachRoleWithItsWeaponSoThatRolesSharingABodyDiffer) {
    const Model armed = content::ArmedModel(content::BodyModel(0), Model::Load("bodies/weapons/pistol.json"));
    // At rest the arm hangs, and the held gun points down it.
    const Vec3 hand = PartPoint(armed, "HandR", 0.f);
    EXPECT_LT(PartPoint(armed, "Muzzle", 0.f).y, hand.y - 0.5f);
    // The path shows that the weapon's own parts were hung below the hand, so they follow the arm.
    EXPECT_EQ(armed.PathOf(armed.Find("Muzzle")), "Hips/Spine/ArmR/HandR/Grip/Muzzle");

    const auto icons = content::RoleIcons();
    ASSERT_EQ(icons.size(), size_t(content::kRoleCount));
    // The unarmed human's icon is the measure for the armed roles below. They share its body, so a
    // different picture has to come from what they hold.
    const auto& plain = icons[size_t(game::Role::Human)]->Pixels();
    for (const game::Role armedRole : {game::Role::Swordsman, game::Role::Gunner, game::Role::Batsman}) {
        EXPECT_NE(icons[size_t(armedRole)]->Pixels().rgba, plain.rgba) << game::ToString(armedRole);
    }
    EXPECT_EQ(content::HatIcons().size(), content::HatTemplates().size());
    EXPECT_EQ(content::PetIcons().size(), size_t(content::kPetCount));
}

TEST_F(BodiesTest, LooksAreThereInTheirNumbers) {
    EXPECT_GE(content::HatTemplates().size(), 8u);
    for (const auto& hat : content::HatTemplates()) EXPECT_GT(hat.Instantiate().ChildCount(), 0u) << hat.Name();
    ASSERT_EQ(content::PetTemplates().size(), size_t(content::kPetCount));
    for (const auto& pet : content::PetTemplates()) {
        // Pets have their animator on "Model", not on the root. The later 0.8 s leave time for the
        // action to end before "Run" is expected.
        auto& animator = pet.Instantiate().At("Model").Require<platform::Animator>();
        Step();
        animator.SetTrigger("Action");
        StepSeconds(0.1f);
        EXPECT_TRUE(animator.CurrentState().IsName("Action")) << pet.Name();
        animator.SetBool("Run", true);
        StepSeconds(0.8f);
        EXPECT_TRUE(animator.CurrentState().IsName("Run")) << pet.Name();
    }
    EXPECT_GE(content::NextBotFaces().size(), 8u);
    EXPECT_EQ(content::SkinTextures().size(), 5u) << "one for each skin id";
    GameObject& blood = content::BloodTemplate().Instantiate();
    EXPECT_NE(blood.At("Splash").Get<platform::ParticleSystem>(), nullptr);
    EXPECT_GT(blood.At("Decal").ChildCount(), 0u);
}

}  // namespace
