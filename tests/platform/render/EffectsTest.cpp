/*
 * Checks particle systems, trails, sprites, outlines, see-through drawing and merged meshes,
 * partly by counting and partly by reading pixels. The ParticleTest cases begin without a device
 * and step the world by hand, looking at particles and trail points; one of them opens a device
 * midway to show that drawing leaves the simulation alone. The EffectsDrawingTest cases build a
 * small scene, draw it with Frame() and compare chosen points of the image. Changes to a scene
 * show only in a frame taken after them.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/MergedMeshes.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

using namespace platform;
using test::LooksLike;

/// The particle count of each frame until the system has stopped, and the frames on which it said so.
struct ParticleRun {
    // Filled after the step, so counts[0] is the number alive at the end of the first frame.
    std::vector<size_t> counts;
    // Holds counts.size() as it was during the stopping step, which is the index in counts of that
    // same frame.
    std::vector<size_t> stops;
    bool operator==(const ParticleRun&) const = default;
};

class ParticleTest : public test::WorldTest {
protected:
    ParticleRun PlayBurstAndRate();
};

ParticleRun ParticleTest::PlayBurstAndRate() {
    ParticleSettings settings;
    settings.playsOnAwake = false;
    settings.duration = 0.5f;
    settings.rate = 20.f;
    settings.bursts = {{0.f, 10}};
    settings.lifetime = {0.2f, 0.4f};
    GameObject& object = GameObject::Create("sparks");
    auto& system = object.Add<ParticleSystem>(settings);
    ParticleRun run;
    system.OnStopped.Add([&] { run.stops.push_back(run.counts.size()); });
    system.Play();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        run.counts.push_back(system.ParticleCount());
    }
    EXPECT_FALSE(system.IsPlaying());
    return run;
}

TEST_F(ParticleTest, ABurstAndARateRunOutAndSayThatTheyStoppedOnce) {
    const ParticleRun undrawn = PlayBurstAndRate();
    // The burst comes at once; emission lasts its half second and the last particles die within 0.4 s.
    EXPECT_EQ(undrawn.counts.front(), 10u + 0u);
    // The first frame adds only 20 / 60 of a particle to the burst's 10. While the burst lives, at
    // least 0.2 s, the rate adds about 20 * 0.2 = 4 more, so the peak has to pass 10.
    EXPECT_GT(*std::max_element(undrawn.counts.begin(), undrawn.counts.end()), 10u);
    ASSERT_EQ(undrawn.stops.size(), 1u);
    // The stop may fall between frame 30, when emission ends, and frame 55, when a late particle
    // with the longest life is gone.
    EXPECT_GE(undrawn.stops[0], size_t(0.5f * 60.f));
    EXPECT_LE(undrawn.stops[0], size_t(0.9f * 60.f) + 1);
    EXPECT_EQ(undrawn.counts.back(), 0u);

    // Drawing them changes nothing: a second run on the same seed, now with a device, goes the same way.
    Restart();
    // Has to stay in scope through the second run, because the device closes when this pointer
    // lets go of it.
    auto device = test::OpenOffscreenDevice();
    GameObject::Create("camera").Add<Camera>();
    const ParticleRun drawn = PlayBurstAndRate();
    EXPECT_EQ(drawn, undrawn);
}

TEST_F(ParticleTest, PlayStopAndClearReachChildrenAndTheClockCanBeSet) {
    ParticleSettings looping;
    looping.isLooping = true;
    looping.rate = 30.f;
    looping.lifetime = {1.f, 1.f};
    GameObject& parent = GameObject::Create("fire");
    auto& outer = parent.Add<ParticleSystem>(looping);
    auto& inner = parent.CreateChild("smoke").Add<ParticleSystem>(looping);
    StepSeconds(2.f);
    EXPECT_TRUE(outer.IsPlaying()) << "it played on waking";
    // At 30 a second and a life of 1 s, about 30 particles are alive once the first ones start
    // dying.
    EXPECT_GT(inner.ParticleCount(), 20u);

    // Only the parent is told to stop and clear, so the checks on the child show that the calls
    // are passed down.
    outer.Stop();
    EXPECT_FALSE(inner.IsEmitting());
    EXPECT_TRUE(inner.IsPlaying()) << "its particles fly on";
    Step();
    EXPECT_GT(inner.ParticleCount(), 0u);
    outer.Clear();
    EXPECT_EQ(inner.ParticleCount(), 0u);
    // Clearing removes the particles, and the step after it lets the child notice that it has
    // neither emission nor particles left.
    Step();
    EXPECT_FALSE(inner.IsPlaying());

    // The false keeps the call from the child, which stays stopped.
    outer.Play(false);
    EXPECT_TRUE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());

    // A burst before the clock's new start is skipped; the one after it comes.
    ParticleSettings blood;
    blood.playsOnAwake = false;
    blood.rate = 0.f;
    blood.bursts = {{0.1f, 5}, {0.6f, 7}};
    auto& splash = GameObject::Create("blood").Add<ParticleSystem>(blood);
    // Steps of 0.3 s take the clock from 0.4 s to 0.7 s, across the burst at 0.6 s but not the one
    // at 0.1 s. Had both come, there would be 12 particles.
    splash.SetTime(0.4f);
    splash.Play();
    StepSeconds(0.3f);
    EXPECT_EQ(splash.ParticleCount(), 7u);

    // Put away, as a pool does, it comes back clean.
    splash.Node().SetActive(false);
    EXPECT_EQ(splash.ParticleCount(), 0u);
    EXPECT_FALSE(splash.IsPlaying());
}

TEST_F(ParticleTest, GravityPullsAndLocalParticlesFollowTheirObject) {
    ParticleSettings settings;
    settings.rate = 0.f;
    settings.bursts = {{0.f, 20}};
    settings.speed = {0.f, 0.f};
    settings.lifetime = {5.f, 5.f};
    settings.gravity = 10.f;
    auto& falling = GameObject::Create("falling").Add<ParticleSystem>(settings);
    // The same settings are changed and used again, so the check on the falling system also relies
    // on its having kept a gravity of 10.
    settings.gravity = 0.f;
    settings.isWorldSpace = false;
    GameObject& carrier = GameObject::Create("carrier");
    auto& carried = carrier.Add<ParticleSystem>(settings);
    StepSeconds(1.f);
    for (const auto& particle : falling.Particles()) {
        EXPECT_NEAR(particle.position.y, -5.f, 0.6f);  // half of g t squared
    }
    // Local particles keep their place on the object, however far it goes.
    carrier.SetPosition({100.f, 0.f, 0.f});
    Step();
    // Positions here are relative to the carrier. With no speed and no gravity they stay exactly
    // zero, so no tolerance is needed.
    for (const auto& particle : carried.Particles()) EXPECT_EQ(particle.position, Vec3(0.f));
    EXPECT_EQ(carried.ParticleCount(), 20u);
}

TEST_F(ParticleTest, ATrailLaysPointsWhileMovingAndDropsOldOnes) {
    GameObject& arrow = GameObject::Create("arrow");
    auto& trail = arrow.Add<TrailRenderer>();
    trail.time = 0.5f;
    for (int i = 0; i < 10; ++i) {
        arrow.SetPosition({float(i), 0.f, 0.f});
        Step();
    }
    EXPECT_EQ(trail.PointCount(), 10u);
    trail.SetEmitting(false);
    // The ten points were laid over nine frames' time, 0.15 s. After another 0.45 s the first is
    // 0.6 s old and past the limit of 0.5 s, while the last is 0.45 s old and still there.
    StepSeconds(0.45f);
    EXPECT_GT(trail.PointCount(), 0u);
    EXPECT_LT(trail.PointCount(), 10u) << "the oldest have gone";
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    trail.SetEmitting(true);
    Step();
    Step();
    EXPECT_EQ(trail.PointCount(), 1u) << "standing still lays no new points";
}

class EffectsDrawingTest : public test::RenderTest {};

TEST_F(EffectsDrawingTest, ParticlesTrailsAndSpritesShowWhereTheyAre) {
    AddCamera();
    ParticleSettings settings;
    settings.speed = {0.f, 0.f};
    settings.size = {3.f, 3.f};
    // One particle without speed stays at its object's position, so the pixel to read is known
    // beforehand.
    settings.bursts = {{0.f, 1}};
    settings.rate = 0.f;
    settings.startColor = settings.endColor = colors::kRed;
    auto solid = std::make_shared<Material>("Particle");
    GameObject& sparks = GameObject::Create("sparks");
    sparks.SetPosition({-3.f, 0.f, 10.f});
    sparks.Add<ParticleSystem>(settings).SetMaterial(solid);

    GameObject& arrow = GameObject::Create("arrow");
    arrow.SetPosition({2.f, -2.f, 10.f});
    auto& trail = arrow.Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 1.f;
    trail.startColor = trail.endColor = colors::kGreen;
    trail.SetMaterial(solid);
    // Lays a trail point at y = -2 before the arrow moves to y = 2, so the drawn ribbon passes
    // through y = 0, where its pixel is read.
    Step();
    arrow.SetPosition({2.f, 2.f, 10.f});

    auto& sprite =
        GameObject::Create("icon").Add<SpriteRenderer>(std::make_shared<Texture>(Image(1, 1, colors::kWhite)));
    sprite.Node().SetPosition({0.f, 3.f, 8.f});
    sprite.SetColor(Color(0.f, 0.f, 1.f, 1.f));
    sprite.SetBillboard(true);

    const Image frame = Frame();
    const Camera& camera = *Camera::Main();
    // Screen points count y from the bottom and image rows count from the top, hence the flip: y =
    // 0 becomes row kScreen.y - 1.
    auto pixelAt = [&](const Vec3& world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return frame.Pixel(int(screen.x), kScreen.y - 1 - int(screen.y));
    };
    EXPECT_THAT(pixelAt({-3.f, 0.f, 10.f}).r, testing::Gt(0.5f));
    EXPECT_THAT(pixelAt({2.f, 0.f, 10.f}), LooksLike(colors::kGreen));
    EXPECT_THAT(pixelAt({0.f, 3.f, 8.f}), LooksLike(Color(0.f, 0.f, 1.f, 1.f)));
    EXPECT_THAT(pixelAt({0.f, -3.f, 10.f}), LooksLike(colors::kBlack));
}

TEST_F(EffectsDrawingTest, AnOutlineRingsItsObjectWhileShown) {
    AddCamera();
    MeshRenderer& box = AddBox({0.f, 0.f, 10.f}, colors::kRed, 0, {2.f, 2.f, 2.f});
    auto& outline = box.Node().Add<Outline>();
    outline.SetColor(colors::kGreen);
    outline.SetWidth(1.f);
    // The box's edge is at 0.56 of the width, the ring's at 0.6.
    auto ring = [&](const Image& frame) { return At(frame, 0.59f, 0.5f); };
    Image frame = Frame();
    EXPECT_THAT(ring(frame), LooksLike(colors::kGreen));
    EXPECT_THAT(At(frame, 0.5f, 0.5f), LooksLike(colors::kRed));
    // With the ring hidden the same point shows the background, which proves that the green came
    // from the outline and not from the box.
    outline.SetShown(false);
    EXPECT_THAT(ring(Frame()), LooksLike(colors::kBlack));
}

TEST_F(EffectsDrawingTest, TheSeeThroughPipelineShowsChosenLayersBehindWalls) {
    constexpr int kEnemyLayer = 9;
    AddCamera();
    AddBox({0.f, 0.f, 5.f}, colors::kGreen, 0, {6.f, 6.f, 0.5f});
    AddBox({0.f, 0.f, 9.f}, colors::kRed, kEnemyLayer);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));

    auto vision = std::make_shared<RenderPipeline>();
    vision->seeThroughLayers = MaskOf(kEnemyLayer);
    vision->seeThroughColor = Color(1.f, 0.f, 0.f, 1.f);
    RenderSettings::SetPipeline(vision);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kRed));
    EXPECT_THAT(At(Frame(), 0.8f, 0.5f), LooksLike(colors::kGreen)) << "only where the body is";

    // A null pipeline brings back plain drawing, and the wall hides the body again.
    RenderSettings::SetPipeline(nullptr);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));
}

TEST_F(EffectsDrawingTest, MergedMeshesDrawTheSameWithOneRendererPerMaterialAndLayer) {
    AddCamera();
    // The pieces share these two material objects, so the red piece on layer 14 differs from the
    // other red ones by its layer alone.
    auto red = Flat(colors::kRed);
    auto green = Flat(colors::kGreen);
    GameObject& map = GameObject::Create("map");
    map.SetActive(false);
    map.SetPosition({0.f, 0.f, 10.f});
    const struct {
        float x;
        MaterialPtr material;
        int layer;
    } kParts[] = {{-4.f, red, 0}, {-1.f, green, 0}, {1.f, red, 0}, {4.f, red, 14}};
    for (const auto& part : kParts) {
        GameObject& piece = map.CreateChild("piece", {part.x, 0.f, 0.f});
        piece.SetLayer(part.layer);
        piece.Add<MeshRenderer>(Mesh::Box({1.5f, 1.5f, 1.5f}), part.material);
    }
    // Taken while the map is inactive, this is the empty picture. The last check compares against
    // it, so that two blank frames can't pass as a faithful merge.
    const Image before = Frame();
    map.SetActive(true);
    const Image unmerged = Frame();
    auto& merged = map.Add<MergedMeshes>();
    EXPECT_EQ(merged.MergedCount(), 4u);
    size_t drawing = 0;
    // Adds one for each enabled renderer. The four pieces become three groups: red on layer 0 with
    // two pieces, green on layer 0 and red on layer 14.
    for (MeshRenderer* renderer : map.GetAllInChildren<MeshRenderer>()) drawing += renderer->IsEnabled();
    EXPECT_EQ(drawing, 3u) << "red on two layers, and green";
    EXPECT_EQ(Frame().rgba, unmerged.rgba);
    EXPECT_NE(unmerged.rgba, before.rgba);
}

}  // namespace
