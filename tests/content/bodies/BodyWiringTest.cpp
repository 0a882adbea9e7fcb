/*
 * Puts copies of the character body templates on a flat floor and takes them through life and
 * death to check that animator, weapon, sounds, ragdoll, face, pet and death pose are connected.
 * The fixture loads the content tables into the shared game root, and Spawn draws its copies from
 * there. A test opens a level, spawns its bodies and usually lets a step pass before it reads what
 * they became. Later checks compare with heights and places recorded earlier, so the order of
 * recording, killing and waiting matters.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/Role.h"
#include "characters/RoleData.h"
#include "characters/death/BloodController.h"
#include "characters/death/DiePoser.h"
#include "characters/death/RagdollController.h"
#include "characters/look/LooksWorld.h"
#include "characters/look/NextBotController.h"
#include "characters/look/PetController.h"
#include "characters/look/SkinChanger.h"
#include "content/bodies/Bodies.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/WeaponUser.h"

namespace {

using game::Character;
using game::Role;
using platform::GameObject;
using platform::Vec3;

/// The body templates of each role, as the character factory draws them.
const std::vector<std::pair<Role, std::vector<int>>> kBodiesOfRoles = {
    {Role(0), {1}},   {Role(1), {4}},       {Role(2), {0}},       {Role(12), {2}},  {Role(13), {5, 6, 7, 8, 9, 10}},
    {Role(14), {11}}, {Role(15), {12}},     {Role(16), {15, 16}}, {Role(17), {13}}, {Role(18), {14}},
    {Role(19), {3}},  {Role(20), {17, 18}}, {Role(21), {19}}};

/// Units between bodies on the test floor.
constexpr float kSpacing = 12.f;
/// Game seconds after which a ragdoll has fallen and its bones have been frozen where they lie.
constexpr float kSettleSeconds = 4.f;
/// Units per second with which a killing blow throws the hips.
constexpr float kBlow = 4.f;
/// Bodies in a row of the test floor.
constexpr int kRow = 6;

/// The game root serves the real role data, bodies and faces, over a floor with a navigation mesh.
class BodyWiringTest : public test::LooksWorld {
protected:
    // Replaces whatever prefabs the root held, so that a prefab's place in the list equals its
    // place in content::BodyTemplates(). Spawn and the check on prefabIndex depend on that match.
    BodyWiringTest() {
        root->roleDatas = content::RoleDataTable();
        root->characterPrefabs.clear();
        for (const platform::Template& body : content::BodyTemplates()) root->characterPrefabs.emplace_back(body);
        root->nextBotData->images = content::NextBotFaces();
        GameObject& floor = GameObject::Create("floor");
        // The box is one unit thick, so sinking its centre by half a unit puts its top at height
        // 0, where bodies are spawned and from which resting heights are judged.
        floor.SetPosition({0.f, -0.5f, 0.f});
        floor.Add<platform::BoxCollider>(Vec3(400.f, 1.f, 400.f));
        GameObject::Create("surface").Add<platform::NavMeshSurface>();
    }

    /// A copy of body template `index` at `position` that takes `role` before it starts, as the factory does.
    Character& Spawn(int index, Role role, const Vec3& position, bool isPlayer = false) {
        Character& character = root->characterPrefabs[size_t(index)].Instantiate(position);
        if (level) {
            level->characters.push_back(&character);
            if (isPlayer) level->player = &character;
        }
        character.SetIsPlayer(isPlayer);
        character.SetRole(role);
        if (!character.DataRole()->WeaponUsers().empty()) character.GetSkinChanger()->ChangeWeapon(role);
        return character;
    }
};

// Takes the twenty bodies through their phases together instead of one after another, so that the
// game seconds of falling and resting are simulated once.
TEST_F(BodyWiringTest, EveryRolesBodyLivesTakesItsRoleAnimatesAndDiesIntoARagdollThatSettles) {
    Level(Role::Human);
    struct Spawned {
        Character* character;
        Role role;
        int index;
    };
    std::vector<Spawned> cast;
    for (const auto& [role, bodies] : kBodiesOfRoles) {
        for (int index : bodies) {
            const int slot = int(cast.size());
            // Slots fill a row of six along x and then move on along z: slot 7 is column 1 of row
            // 1 and lands at (12, 0, 12).
            const Vec3 at{kSpacing * float(slot % kRow), 0.f, kSpacing * float(slot / kRow)};
            cast.push_back({&Spawn(index, role, at), role, index});
        }
    }
    Step();
    for (const Spawned& body : cast) {
        SCOPED_TRACE(std::string(game::ToString(body.role)) + " on body " + std::to_string(body.index));
        Character& character = *body.character;
        EXPECT_EQ(character.prefabIndex, body.index);
        EXPECT_EQ(character.GetRole(), body.role);
        EXPECT_TRUE(character.IsAlive());
        EXPECT_FLOAT_EQ(character.GetHealth().MaxHealth, character.DataRole()->MaxHP());
        const bool armed = !character.DataRole()->WeaponUsers().empty();
        // Tested in both directions: an armed role must have a model and an unarmed one must not.
        EXPECT_EQ(character.GetSkinChanger()->Weapon() != nullptr, armed) << "the model is in the right hand";
        if (armed) {
            EXPECT_TRUE(character.GetSkinChanger()->Weapon()->Node().IsBelow(character.Node().At("HandR")))
                << "in the right hand";
        }
        // The manager component has to exist on unarmed bodies too; there it must report itself as
        // null.
        EXPECT_EQ(character.Node().Require<game::CharacterWeaponManager>().IsNull(), !armed) << "the role's weapon";
        EXPECT_TRUE(character.aliveAnimator->CurrentState().IsName("Idle"));
        // Stops the test on a wrong count, because the next check indexes both sounds.
        ASSERT_EQ(character.attackSound.size(), 2u);
        EXPECT_TRUE(character.attackSound[0] && character.attackSound[1] && character.dieSound && character.stepSound)
            << "the body has a voice of its own";
        character.aliveAnimator->SetTrigger("Attack");
    }
    // The index must be one listed in kBodiesOfRoles, as 0 and 1 are, since the search result is
    // dereferenced straight away.
    const auto voiceOf = [&cast](int index) { return std::ranges::find(cast, index, &Spawned::index)->character; };
    EXPECT_NE(voiceOf(0)->dieSound, voiceOf(1)->dieSound) << "a human does not die with a killer's cry";
    EXPECT_NE(voiceOf(0)->stepSound, voiceOf(1)->stepSound);
    // A twentieth of a second gives the animators time to leave Idle, yet is brief enough to see
    // the strike before it ends.
    StepSeconds(0.05f);
    for (const Spawned& body : cast) {
        SCOPED_TRACE(game::ToString(body.role));
        EXPECT_TRUE(body.character->aliveAnimator->CurrentState().IsName("Attack") ||
                    body.character->aliveAnimator->CurrentState().IsName("Attack1") ||
                    body.character->aliveAnimator->CurrentState().IsName("Attack2") ||
                    body.character->aliveAnimator->CurrentState().IsName("Attack3"))
            << "the strike plays";
    }

    std::vector<float> standingHips;
    for (const Spawned& body : cast) {
        // Measured before the death, and stored in cast order so that standingHips[i] belongs to
        // cast[i] when the fall is judged.
        standingHips.push_back(body.character->GetRagdollController()->Hip()->Node().Position().y);
        ASSERT_TRUE(body.character->Die(nullptr));
        game::RagdollController& ragdoll = *body.character->GetRagdollController();
        ragdoll.SetRagdollActive(true);
        // A velocity change does not depend on mass, so light and heavy bodies get the same push
        // along x.
        ragdoll.RagdollRigidbodies().front()->AddForce({kBlow, 0.f, 0.f}, platform::ForceMode::VelocityChange);
    }
    StepSeconds(kSettleSeconds);
    std::vector<Vec3> restingBones;
    for (size_t i = 0; i < cast.size(); ++i) {
        const Spawned& body = cast[i];
        SCOPED_TRACE(game::ToString(body.role));
        Character& character = *body.character;
        game::RagdollController& ragdoll = *character.GetRagdollController();
        EXPECT_FALSE(character.IsAlive());
        EXPECT_FALSE(character.aliveAnimator->IsEnabled()) << "the bones, not the clips, move the body";
        ASSERT_GE(ragdoll.RagdollRigidbodies().size(), 7u);
        const Vec3 hips = ragdoll.Hip()->Node().Position();
        // The limit is relative to the body's own standing height: hips that stood at 1.0 must end
        // below 0.75.
        EXPECT_LT(hips.y, standingHips[i] * 0.75f) << "the body fell";
        EXPECT_GT(hips.y, -0.2f) << "and lies on the floor";
        for (const auto& bone : ragdoll.RagdollRigidbodies()) {
            EXPECT_GT(bone->Node().Position().y, -0.2f) << bone->Node().name << " lies on the floor";
            // Bones of the whole cast go into one flat list, body after body; the last loop relies
            // on this order.
            restingBones.push_back(bone->Node().Position());
        }
    }
    StepSeconds(1.f);
    size_t next = 0;
    for (const Spawned& body : cast) {
        SCOPED_TRACE(game::ToString(body.role));
        for (const auto& bone : body.character->GetRagdollController()->RagdollRigidbodies()) {
            // The counter runs on across bodies and pairs each bone with its recorded place. It
            // advances by one per bone, since gtest evaluates the argument once.
            EXPECT_LT(platform::Distance(bone->Node().Position(), restingBones[next++]), 0.01f)
                << bone->Node().name << " stays where it settled";
        }
    }
}

TEST_F(BodyWiringTest, TheNextBotShowsAFaceThatADeathKnocksOff) {
    Level(Role::Human);
    Character& player = Spawn(0, Role::Human, {0.f, 0.f, 0.f}, true);
    Character& nextBot = Spawn(1, Role::NextBot, {0.f, 0.f, 6.f});
    Step();
    auto& face = nextBot.Node().At("Picture").Require<platform::SpriteRenderer>();
    const auto faces = content::NextBotFaces();
    bool isAFace = false;
    for (const auto& sprite : faces) isAFace = isAFace || face.GetTexture() == sprite->texture;
    EXPECT_TRUE(isAFace) << "the picture wears one of the faces";
    EXPECT_TRUE(face.Node().Require<platform::Rigidbody>().IsKinematic());
    EXPECT_EQ(player.Node().GetInChildren<game::NextBotController>(), nullptr) << "only the NextBot has a face";

    Character& nextBotPlayer = Spawn(1, Role::NextBot, {6.f, 0.f, 0.f}, true);
    // No step runs between switching perspective and reading the picture, so the switch has to act
    // at once.
    nextBotPlayer.SetPerspective(game::Perspective::FirstPerson);
    EXPECT_FALSE(nextBotPlayer.Node().At("Picture").IsActiveInHierarchy())
        << "a NextBot player does not look through the back of its own face";
    nextBotPlayer.SetPerspective(game::Perspective::ThirdPerson);
    EXPECT_TRUE(nextBotPlayer.Node().At("Picture").IsActiveInHierarchy());

    const float before = face.Node().Position().y;
    nextBot.Die(&player);
    StepSeconds(0.5f);
    EXPECT_FALSE(face.Node().Require<platform::Rigidbody>().IsKinematic()) << "the face falls off";
    // Any change of height passes, up or down: half a second of physics must have moved the face
    // from where it hung.
    EXPECT_NE(face.Node().Position().y, before);
}

TEST_F(BodyWiringTest, APetFollowsItsOwner) {
    Level(Role::Human);
    Character& owner = Spawn(0, Role::Human, {0.f, 0.f, 0.f}, true);
    Step();
    for (const platform::Template& kind : content::PetTemplates()) {
        SCOPED_TRACE(kind.Name());
        auto& pet = platform::TemplateOf<game::PetController>(kind).Instantiate();
        pet.Init(owner);
        // Init by itself must set the trigger, since no step has run yet.
        EXPECT_TRUE(pet.GetAnimator()->IsTriggerSet("Action"));
        // Moving the owner after Init makes the pet walk: it gets six seconds for roughly 28
        // units, which is 20 times the square root of 2.
        owner.SetPosition({20.f, 0.f, 20.f});
        StepSeconds(6.f);
        // It set out 28 units away and walks up to a spot behind its owner.
        EXPECT_LT(platform::Distance(pet.Node().Position(), owner.Node().Position()), 2.f * pet.radiusBehindOwner);
        // Removes this pet and brings the owner back, so that the next kind begins with the same
        // distance to cover.
        platform::Destroy(pet.Node());
        owner.SetPosition({0.f, 0.f, 0.f});
        Step();
    }
}

TEST_F(BodyWiringTest, EachDiePoserFallsDressedAsTheDeadAndBleeds) {
    Level(Role::Human);
    for (const Role role : {Role::Swordsman, Role::Gunner}) {
        SCOPED_TRACE(game::ToString(role));
        Character& killer = Spawn(3, role, {0.f, 0.f, 0.f});
        // The killer stands at the origin and the victim 3 units along z, so a fall away from the
        // killer must end beyond z = 3.
        Character& victim = Spawn(0, Role::Human, {0.f, 0.f, 3.f});
        Step();
        ASSERT_TRUE(killer.DataRole()->GetDiePoser());
        game::DiePosers::DiePoser* poser = game::DiePosers::DiePoser::SpawnDiePoser(&killer, victim);
        ASSERT_NE(poser, nullptr);
        ASSERT_EQ(poser->bloodControllers.size(), 1u);
        EXPECT_TRUE(poser->bloodControllers[0]->bloodSplashFX->IsPlaying()) << "blood splashes";
        EXPECT_EQ(poser->skinCharacterControllers[0]->GetCharacter(), &victim);
        const float chest = poser->Node().At("Spine").Position().y;
        StepSeconds(kSettleSeconds);
        EXPECT_LT(poser->Node().At("Spine").Position().y, chest - 0.5f) << "the pose falls";
        EXPECT_GT(poser->Node().At("Spine").Position().z, 3.f) << "away from the killer";
        platform::Destroy(poser->Node());
        platform::Destroy(killer.Node());
        platform::Destroy(victim.Node());
        Step();
    }
}

}  // namespace
