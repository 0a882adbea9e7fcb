#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelLook.h"
#include "content/levels/SampleLevels.h"
#include "content/levels/Theme.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace {

using content::Level;
using game::Color;
using game::Vec3;

/// The strongest of a colour's red, green and blue: 0, 1 or 2.
int Strongest(const Color& color) {
    return color.g >= color.r && color.g >= color.b ? 1 : color.r >= color.b ? 0 : 2;
}

class LevelLookTest : public test::WorldTest {
protected:
    LevelLookTest() : device(test::OpenOffscreenDevice()) {}

    /// The colour in the middle of the picture seen from `eye` turned by `angles`.
    Color Seen(const Vec3& eye, const Vec3& angles) {
        camera->Node().SetPose(eye, game::Euler(angles));
        Step();
        const platform::Image frame = device->ReadFrame();
        return frame.Pixel(frame.width / 2, frame.height / 2);
    }

    std::unique_ptr<platform::Graphics> device;
    platform::Camera* camera = &game::GameObject::Create("camera").Add<platform::Camera>();
};

TEST_F(LevelLookTest, TheMeadowHasGreenGroundTanWallsAndItsSky) {
    const Level level = Level::Load("levels/backyard.json");
    content::LevelBuilder(test::SampleLevelPlacers()).Build(level, platform::Scenes().Main());
    const Vec3 eye = level.spawns[0] + Vec3(0, 3.5f, 0);

    EXPECT_EQ(Strongest(Seen(eye, {90, 0, 0})), 1) << "the grass below";
    const Color wall = Seen(eye, {0, -90, 0});  // the fence to the west
    EXPECT_EQ(Strongest(wall), 0);
    EXPECT_GT(wall.g, wall.b);
    // The sky is drawn unlit, so its top is the theme's own colour.
    const Color sky = Seen(eye, {-90, 0, 0});
    const Color top = content::Theme::Load(level.theme).skyTop;
    EXPECT_LT(glm::distance(Vec3(sky), Vec3(top)), 0.03f);
}

// Every theme paints its cover and raised ground, and neighbouring heights of a stepped hill differ in shade, so
// that the hill reads as terraces rather than one flat plate.
TEST_F(LevelLookTest, CoverAndTerracesArePaintedAndEachHeightStandsOutFromTheNext) {
    const Level level = Level::Load("levels/backyard.json");
    game::GameObject& root = content::LevelBuilder(test::SampleLevelPlacers()).Build(level, platform::Scenes().Main());
    const auto& ground = root.Find(content::LevelBuilder::kGround)->Get<platform::MeshRenderer>()->Materials();
    const auto& walls = root.Find(content::LevelBuilder::kWalls)->Get<platform::MeshRenderer>()->Materials();
    ASSERT_GE(ground.size(), 4u);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_NE(walls[1]->MainTexture(), nullptr) << "cover";
    for (size_t steps = 1; steps + 1 < ground.size(); ++steps) {
        SCOPED_TRACE(steps);
        EXPECT_NE(ground[steps]->MainTexture(), nullptr);
        EXPECT_GT(glm::distance(Vec3(ground[steps]->MainColor()), Vec3(ground[steps + 1]->MainColor())), 0.1f);
    }
    for (const char* theme : {"meadow", "canyon", "dusk", "night", "winter"}) {
        const content::Theme look = content::Theme::Load(theme);
        EXPECT_TRUE(look.coverTexture && look.stepTexture) << theme;
    }
}

}  // namespace

// The floor at height 0 cannot shade anything, so it is left out of the sun's shadow map; raised ground and walls,
// whose sides throw shadows onto the floor, stay in it.
TEST_F(LevelLookTest, OnlyTheFloorCastsNoShadow) {
    const Level level = Level::Load("levels/backyard.json");
    game::GameObject& root = content::LevelBuilder(test::SampleLevelPlacers()).Build(level, platform::Scenes().Main());
    game::GameObject& ground = *root.Find(content::LevelBuilder::kGround);
    const auto* floor = ground.Find(content::LevelLook::kFloor)->Get<platform::MeshRenderer>();
    ASSERT_FALSE(floor->GetMesh()->Indices().empty());
    EXPECT_FALSE(floor->CastsShadows());
    const auto* raised = ground.Get<platform::MeshRenderer>();
    ASSERT_GT(raised->GetMesh()->SubMeshCount(), 1u);
    EXPECT_TRUE(raised->GetMesh()->Indices(0).empty()) << "the floor is not drawn twice";
    EXPECT_TRUE(raised->CastsShadows());
    EXPECT_TRUE(root.Find(content::LevelBuilder::kWalls)->Get<platform::MeshRenderer>()->CastsShadows());
}
