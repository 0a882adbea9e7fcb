/*
 * Grants stealth to a character and checks the box it wears, its immunity to death and how much
 * harder it is to notice. A grant equips a box; standing still turns stealth mode on and walking
 * turns it off. The tests raise the standing and moving events of the character's state machine
 * directly, so no real movement is needed, and read the outcome from the box, `CanDie()` and the
 * collector.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterWorld.h"
#include "characters/behaviour/CharacterFSM.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/CollectibleResourceProcessor.h"
#include "pickups/collect/Collector.h"
#include "pickups/collect/StealthBox.h"
#include "platform/scene/SceneManager.h"

namespace test {
namespace {

using game::Character;
using game::CollectibleType;

/// A stealth grant of 5 s of hiding, worn for 20 s.
constexpr game::CollectibleResource kStealth{CollectibleType::Stealth, 5.f, 20.f, 0};

class StealthTest : public CharacterWorld {
protected:
    StealthTest() {
        auto& storage = platform::GameObject::Create("storage").Add<game::PrefabStorage>();
        // The template is in place before any grant, since a grant equips a box made from it.
        storage.stealthBox = platform::Template("box", [](platform::GameObject& box) { box.Add<game::StealthBox>(); });
        Level(game::Role::Human);
    }

    // Boxes that were taken off are kept for reuse, so those not active and enabled are left out.
    static std::vector<game::StealthBox*> WornBoxes() {
        std::vector<game::StealthBox*> worn;
        for (game::StealthBox* box : platform::Scenes().FindAll<game::StealthBox>()) {
            if (box->IsActiveAndEnabled()) worn.push_back(box);
        }
        return worn;
    }

    static void StandStill(Character& body) { body.GetCharacterFSM()->OnStandingStill.Raise(body); }
    static void Walk(Character& body) { body.GetCharacterFSM()->OnMoving.Raise(body); }
    // Hiding is held as a resource of the collector; it reads 0 while the character does not hide.
    static float Hiding(Character& body) { return body.GetCollector().GetResource(CollectibleType::ReduceDetectRange); }
};

TEST_F(StealthTest, TheWearerSitsInItsBoxWhileItStandsStill) {
    Character& body = Body(game::Role::Human);
    ASSERT_TRUE(body.GetCollector().AddResource(kStealth));
    // The second grant is accepted as well, but it shares the first one's box.
    ASSERT_TRUE(body.GetCollector().AddResource(kStealth));
    const std::vector<game::StealthBox*> worn = WornBoxes();
    ASSERT_EQ(worn.size(), 1u) << "a second grant while one is alive equips no second box";
    game::StealthBox& box = *worn.front();
    EXPECT_EQ(box.User(), &body);

    StandStill(body);
    EXPECT_TRUE(box.IsInStealthMode());
    EXPECT_FALSE(body.CanDie());
    EXPECT_FLOAT_EQ(Hiding(body), game::StealthResourseProcessor::kSittingDetectReduction);
    Walk(body);
    EXPECT_FALSE(box.IsInStealthMode());
    EXPECT_TRUE(body.CanDie());
    EXPECT_FLOAT_EQ(Hiding(body), 0.f);

    // 330 frames are 5.5 s, past the 5 s of hiding. Reports of standing still repeat every frame
    // and must not restart that time, or the hiding would never run out.
    for (int frame = 0; frame < 60 * 5 + 30; ++frame) {
        StandStill(body);  // as behaviours report it, every frame
        Step();
    }
    EXPECT_TRUE(box.IsInStealthMode());
    EXPECT_FLOAT_EQ(Hiding(body), 0.f) << "the hiding lasts the grant's amount from sitting down";
    // 5.5 s and 16 s come to 21.5 s, past the 20 s of wear. The times of the two grants do not add
    // up to 40.
    StepSeconds(16.f);
    EXPECT_TRUE(WornBoxes().empty()) << "the box goes when the grant ends";
    StandStill(body);
    EXPECT_TRUE(body.CanDie()) << "an unequipped effect hears no more";
}

TEST_F(StealthTest, WalkingInABoxKeepsAShieldsProtection) {
    Character& body = Body(game::Role::Human);
    ASSERT_TRUE(body.GetCollector().AddResource(kStealth));
    ASSERT_TRUE(body.GetCollector().AddResource({CollectibleType::Shield, 1.f, 30.f, 1}));
    // The wearer never sat down here, so the moving event has no immunity of the box to end. The
    // shield's 30 s outlast these 10 frames.
    for (int frame = 0; frame < 10; ++frame) {
        Walk(body);
        Step();
    }
    EXPECT_FALSE(body.CanDie()) << "moving is reported every frame, and it is no reason to be mortal again";
}

TEST_F(StealthTest, DeathRenewalAndTheLevelEndTakeTheBoxAwayAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(Character&)>>> endings{
        {"death", [](Character& body) { Character::OnDie().Raise(body, nullptr); }},
        {"renewal", [](Character& body) { body.Renew(false); }},
        {"level end", [this](Character&) { root->OnLevelEnd.Raise(game::LevelResult::Lose); }},
    };
    // Each ending gets a new body. The count of one worn box holds in later rounds because the
    // round before waited until its box was gone.
    for (const auto& [name, end] : endings) {
        Character& body = Body(game::Role::Human);
        ASSERT_TRUE(body.GetCollector().AddResource(kStealth)) << name;
        StandStill(body);
        ASSERT_EQ(WornBoxes().size(), 1u) << name;
        game::StealthBox& box = *WornBoxes().front();
        end(body);
        // Checked before any step: stealth mode and immunity end inside the call, while the box
        // itself may take up to 1.6 s more to leave.
        EXPECT_FALSE(box.IsInStealthMode()) << name;
        EXPECT_TRUE(body.CanDie()) << name;
        StepSeconds(1.6f);
        EXPECT_TRUE(WornBoxes().empty()) << name << ": the box flies off and goes back to its pool";
    }
}

}  // namespace
}  // namespace test
