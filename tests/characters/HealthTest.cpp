/*
 * Checks a body's hit points through the events it raises as well as the value it holds. The
 * fixture subscribes to healing, damage and death before the first step, and its listeners record
 * the amounts and count the deaths. Tests then heal or hit the body and compare those records,
 * which shows that the events carry the amount really applied, not the amount asked for.
 */
#include <vector>

#include <gtest/gtest.h>

#include "characters/Health.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

class HealthTest : public test::WorldTest {
protected:
    HealthTest() : health(platform::GameObject::Create("body").Add<game::Health>()) {
        health.OnHealed.Add([this](float amount) { healed.push_back(amount); });
        health.OnDamaged.Add([this](float amount, platform::GameObject*) { damaged.push_back(amount); });
        health.OnDie.Add([this](platform::GameObject*) { ++deaths; });
        Step();
    }

    game::Health& health;
    std::vector<float> healed;
    std::vector<float> damaged;
    int deaths = 0;
};

TEST_F(HealthTest, StartsFullAndHealsOnlyWhatIsMissing) {
    ASSERT_FLOAT_EQ(health.CurrentHealth(), 10.f);
    health.Heal(5.f);
    EXPECT_TRUE(healed.empty()) << "full health gains nothing";
    health.TakeDamage(4.f, nullptr);
    health.Heal(100.f);
    // The body stands at 10 - 4 = 6, so a heal of 100 reports only the missing 4.
    EXPECT_EQ(healed, std::vector<float>{4.f});
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 10.f);
    EXPECT_FALSE(health.CanPickup());
}

TEST_F(HealthTest, DamageStopsAtZeroAndEveryHitThereReportsADeath) {
    health.TakeDamage(25.f, nullptr);
    EXPECT_EQ(damaged, std::vector<float>{10.f}) << "only what was there is lost";
    health.TakeDamage(1.f, nullptr);
    EXPECT_EQ(damaged.size(), 1u);
    // The first hit takes the body to zero and the second finds it there. Both report a death,
    // though only the first reports damage.
    EXPECT_EQ(deaths, 2);
}

TEST_F(HealthTest, AnInvincibleBodyIgnoresEveryHitEvenAtZero) {
    health.SetCurrentHealth(0.f);
    health.SetInvincible(true);
    health.TakeDamage(3.f, nullptr);
    EXPECT_TRUE(damaged.empty());
    EXPECT_EQ(deaths, 0);
}

TEST_F(HealthTest, IsCriticalFromThreeTenthsDown) {
    const struct {
        // With a maximum of 10 the limit is 3 and counts as critical itself, while 3.01 does not.
        float current;
        bool critical;
    } cases[] = {{3.f, true}, {3.01f, false}, {0.f, true}, {10.f, false}};
    for (const auto& c : cases) {
        health.SetCurrentHealth(c.current);
        EXPECT_EQ(health.IsCritical(), c.critical) << c.current;
    }
}

}  // namespace
