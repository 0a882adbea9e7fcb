/*
 * Checks that a template is a recipe run anew for each copy, with references and pose in place
 * before the copy's first hook. The Crate component records in Awake what it could see at that
 * moment, and the tests compare those notes with the recipe. Reading the prototype and finding a
 * template by name go through the same recipe.
 */
#include <gmock/gmock.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::GameObject;
using platform::Vec3;

/// Notes what it found at its first hook.
class Crate : public platform::Component {
public:
    int coins = 0;
    // Set by the recipe and tested in Awake, so sawLid tells whether the wiring came before the
    // hook.
    platform::Ref<GameObject> lid;
    bool sawLid = false;
    Vec3 awakePosition;
    static inline int awakenings = 0;

private:
    void Awake() override {
        ++awakenings;
        sawLid = static_cast<bool>(lid);
        awakePosition = Node().Position();
    }
};

class TemplateTest : public WorldTest {
protected:
    // The counter is static and shared by the tests, so each one starts it from zero.
    TemplateTest() { Crate::awakenings = 0; }

    platform::TemplateOf<Crate> crate{"Crate", [](GameObject& root) {
                                          Crate& component = root.Add<Crate>();
                                          component.coins = 5;
                                          component.lid = root.CreateChild("lid", {0.f, 1.f, 0.f});
                                          root.SetLocalPosition({1.f, 2.f, 3.f});
                                      }};
};

TEST_F(TemplateTest, ACopyIsTheRecipeBuiltAgainAndWiredBeforeItsHooks) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetLocalPosition({10.f, 0.f, 0.f});
    Crate& first = crate.Instantiate(&parent);
    Crate& second = crate.Instantiate(Vec3{0.f, 0.f, 7.f});
    EXPECT_TRUE(first.sawLid);
    EXPECT_NE(first.lid.Get(), second.lid.Get());
    // The parent stands at x = 10 without turn or scale, so the local (1, 2, 3) becomes (11, 2,
    // 3).
    EXPECT_EQ(first.awakePosition, Vec3(11.f, 2.f, 3.f)) << "the recipe's pose is local";
    // The position given to Instantiate replaces the recipe's (1, 2, 3) and is not added to it.
    EXPECT_EQ(second.awakePosition, Vec3(0.f, 0.f, 7.f)) << "the pose asked for holds before the first hook";
    EXPECT_EQ(second.Node().GetScene(), &platform::Scenes().Main());
    EXPECT_EQ(second.Node().Source(), crate);
    EXPECT_EQ(Crate::awakenings, 2);
}

TEST_F(TemplateTest, APrototypeIsReadWithoutASceneOrHooks) {
    EXPECT_EQ(crate->coins, 5);
    EXPECT_EQ(crate.Prototype().GetScene(), nullptr);
    EXPECT_EQ(&crate.Prototype(), &crate.Prototype());
    Step();
    // The prototype was built by the reads above, yet even a full frame runs no Awake on it.
    EXPECT_EQ(Crate::awakenings, 0);
    EXPECT_THROW(platform::Template().Instantiate(), std::logic_error);
}

TEST_F(TemplateTest, ResourcesAreFoundByName) {
    platform::resources::Register(crate);
    EXPECT_EQ(platform::resources::Find("Crate"), crate);
    EXPECT_FALSE(platform::resources::Find("Barrel"));
    const platform::TemplateOf<Crate> found = platform::resources::Find("Crate");
    EXPECT_EQ(found.Instantiate().coins, 5);
}

}  // namespace
}  // namespace test
