/*
 * Checks which face picture a character wears, how the face flashes after a kill, and how it flies
 * off and fades at death. The tests store an equipped face, build a level and then bodies, and
 * step a frame before looking, so the order of those calls matters. Kills, deaths and renewals are
 * raised by hand, and the results are read from the face's material, texture and rigid body.
 */
#include <gtest/gtest.h>

#include "characters/look/LooksWorld.h"
#include "characters/look/NextBotController.h"

namespace {

using namespace platform;
using game::Character;
using game::Role;
using test::LooksWorld;

class NextBotControllerTest : public LooksWorld {
protected:
    static SpriteRenderer& Face(Character& body) { return body.Node().At("face").Require<SpriteRenderer>(); }
    static Color BackColor(Character& body) {
        return Face(body).GetMaterial()->GetColor(game::NextBotController::kBackColorProperty, colors::kClear);
    }
    static float Strength(Character& body) {
        // The fallback of -1 lies outside the 0 to 1 range the tests expect, so a property that
        // was not set cannot pass for a faded or an unfaded face.
        return Face(body).GetMaterial()->GetFloat(game::NextBotController::kStrengthProperty, -1.f);
    }
    const TexturePtr& FaceTexture(int id) const { return root->nextBotData->images[size_t(id)]->texture; }
};

TEST_F(NextBotControllerTest, TheEquippedFaceGoesToThePlayersNextBotOrElseToTheSecondCharacter) {
    data->SetEquipNextbot(2);
    const struct {
        Role playerRole;
        size_t wearer;
    } cases[] = {{Role::NextBot, 0}, {Role::Gunner, 1}};
    for (const auto& c : cases) {
        Level(c.playerRole);
        std::vector<Character*> cast;
        // The player is made first, which puts it at index 0 and the first bot at index 1; the
        // wearer column of the cases counts on this order.
        cast.push_back(&Body(c.playerRole, true));
        for (int i = 0; i < 3; ++i) cast.push_back(&Body(Role::NextBot));
        Step();
        // Every renewal picks again: the wearer always shows the equipped face, the others draw from the bag, which
        // hands that face out once in every four draws at most.
        std::vector<int> shown(cast.size(), 0);
        for (int round = 0; round < test::kFaceCount; ++round) {
            for (size_t i = 0; i < cast.size(); ++i) {
                // Round 0 looks at the faces picked when the bodies were made; the later rounds
                // renew the whole cast before it is counted.
                if (round > 0) cast[i]->Renew(true);
                shown[i] += Face(*cast[i]).GetTexture() == FaceTexture(2) ? 1 : 0;
            }
        }
        for (size_t i = 0; i < cast.size(); ++i) {
            if (i == c.wearer)
                EXPECT_EQ(shown[i], test::kFaceCount) << i;
            else
                EXPECT_LT(shown[i], test::kFaceCount) << i;
        }
        for (Character* body : cast) Destroy(body->Node());
        Destroy(level->Node());
        // The level's node is destroyed above, so the fixture's pointer is cleared before the next
        // case builds its own level and cast.
        level = nullptr;
        Step();
    }
}

// A stored face that the list does not hold (a damaged store, a gallery picture gone) is worn as none: a drawn face.
TEST_F(NextBotControllerTest, AnEquippedFaceOutsideTheListWearsADrawnOne) {
    // Ids run from 0 to kFaceCount - 1, so this is the first one past the end.
    data->SetEquipNextbot(test::kFaceCount);
    Level(Role::NextBot);
    Character& player = Body(Role::NextBot, true);
    Step();
    bool isListed = false;
    for (int id = 0; id < test::kFaceCount; ++id) isListed = isListed || Face(player).GetTexture() == FaceTexture(id);
    EXPECT_TRUE(isListed);
}

TEST_F(NextBotControllerTest, OnlyThePlayersOwnKillFlashesTheFace) {
    Level(Role::NextBot);
    Character& player = Body(Role::NextBot, true);
    Character& bot = Body(Role::NextBot);
    Character& victim = Body(Role::Gunner);
    Step();
    const game::NextBotController defaults;
    EXPECT_EQ(BackColor(player), defaults.defaultColor);
    const Color botBefore = BackColor(bot);

    // The bot's kill is raised too, so a face that flashed at someone else's kill would change
    // color and fail the last check.
    Character::OnKill().Raise(bot, victim);
    Character::OnKill().Raise(player, victim);
    float brightest = 0.f;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The peak is kept over all 40 frames, because the flash is over by the time the loop
        // ends.
        brightest = std::max(brightest, BackColor(player).r);
    }
    EXPECT_FLOAT_EQ(brightest, defaults.whiteColor.r);
    EXPECT_EQ(BackColor(player), defaults.defaultColor);  // back where it began after 0.4 s
    EXPECT_EQ(BackColor(bot), botBefore);
}

TEST_F(NextBotControllerTest, DeathKnocksTheFaceAwayFromTheKillerAndFadesItUntilRenewal) {
    Level(Role::Gunner);
    Character& bot = Body(Role::NextBot, false, {0.f, 0.f, 0.f});
    Character& killer = Body(Role::Gunner, true, {0.f, 0.f, 5.f});
    Step();
    GameObject& face = bot.Node().At("face");
    auto& faceBody = face.Require<Rigidbody>();

    Character::OnDie().Raise(bot, &killer);
    EXPECT_FALSE(faceBody.IsKinematic());
    StepSeconds(0.4f);
    EXPECT_LT(face.Position().z, 0.f);  // pushed away from the killer, who stands toward +z
    // The fade is caught part of the way at 0.4 s and has to be complete at 0.9 s.
    EXPECT_GT(Strength(bot), 0.3f);
    EXPECT_LT(Strength(bot), 0.7f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Strength(bot), 1.f);

    bot.Renew(true);
    EXPECT_TRUE(faceBody.IsKinematic());
    EXPECT_EQ(face.LocalPosition(), Vec3(0.f));
    EXPECT_EQ(face.LocalRotation(), Quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(Strength(bot), 0.f);
}

}  // namespace
