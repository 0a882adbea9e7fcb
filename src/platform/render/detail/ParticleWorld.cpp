/*
 * Moves particles and trails forward in the Effects stage and turns them into camera-facing
 * triangles, grouped by material. Advance changes the simulation, while Build only reads it and
 * can therefore run for several cameras in one frame. Both walk the public lists of raw pointers,
 * which own nothing, so an entry has to leave its list before its object is destroyed.
 */
#include "platform/render/detail/ParticleWorld.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {

constexpr uint64_t kEffectSeedSalt = 0x9e3779b97f4a7c15ull;
constexpr int kDotPixels = 32;

/// A round spot that fades to its edge: what a particle looks like without a texture of its own.
TexturePtr MakeSoftDot() {
    // The center is 15.5, between the middle pixels. Halfway out the alpha is 1 - 0.25 = 0.75; in
    // the corners the reach exceeds 1 and the clamp makes them fully transparent.
    Image dot(kDotPixels, kDotPixels);
    const float center = (kDotPixels - 1) / 2.f;
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            const float reach = Length(Vec2(float(x) - center, float(y) - center)) / center;
            dot.SetPixel(x, y, WithAlpha(colors::kWhite, Clamp01(1.f - reach * reach)));
        }
    }
    return std::make_shared<Texture>(std::move(dot));
}

// Takes right and up as half extents, so the quad is twice as wide and high. Indices count from
// the batch's current end: with 16 vertices present they are 16, 17, 18 and 16, 18, 19.
void AddQuad(EffectBatch& batch, const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
    const auto base = uint32_t(batch.vertices.size());
    // Clockwise as the camera sees it.
    batch.vertices.push_back({center - right - up, -kForward, {0.f, 1.f}, color});
    batch.vertices.push_back({center - right + up, -kForward, {0.f, 0.f}, color});
    batch.vertices.push_back({center + right + up, -kForward, {1.f, 0.f}, color});
    batch.vertices.push_back({center + right - up, -kForward, {1.f, 1.f}, color});
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

ParticleWorld& ParticleWorld::Get() {
    return AppState<ParticleWorld>();
}

// The same application seed repeats the same effects, while the salt keeps this sequence different
// from one seeded with the plain value.
ParticleWorld::ParticleWorld()
    : random(Application::Current().Options().seed ^ kEffectSeedSalt),
      defaultMaterial(std::make_shared<Material>("Particle", BlendMode::Transparent)) {
    defaultMaterial->SetMainTexture(MakeSoftDot());
    // The callback captures this object's address, so the object must stay in place for as long as
    // the stage can run.
    Application::Current().At(FrameStage::Effects).Add([this] { Advance(); });
}

void ParticleWorld::Advance() {
    const float seconds = Time::Delta();
    const float now = Time::Now();
    // Listeners of a stopped system may start or end others.
    const std::vector<ParticleSystem*> advancing = systems;
    std::vector<Ref<ParticleSystem>> alive(advancing.begin(), advancing.end());
    for (const Ref<ParticleSystem>& system : alive) {
        // Looks in the live list again, so a system that left it earlier in this loop is skipped.
        // One added meanwhile waits for the next call.
        if (system && std::find(systems.begin(), systems.end(), system.Get()) != systems.end()) {
            system->Advance(seconds);
        }
    }
    for (TrailRenderer* trail : trails) trail->Advance(now);
}

// Compares materials by address. The returned reference lasts only until another batch is added,
// so Build fetches one for each effect and finishes with it before asking again.
EffectBatch& ParticleWorld::BatchFor(const Material* material, std::vector<EffectBatch>& batches) {
    for (EffectBatch& batch : batches) {
        if (batch.material == material) return batch;
    }
    batches.push_back({.material = material});
    return batches.back();
}

void ParticleWorld::Build(LayerMask mask, const Vec3& eye, const Quat& view, std::vector<EffectBatch>& batches) const {
    const Vec3 right = view * kRight;
    const Vec3 up = view * kUp;
    for (const ParticleSystem* system : systems) {
        // Skipping comes before BatchFor, so hidden or empty systems leave no empty batch behind.
        if (system->particles.empty() || !(mask & MaskOf(system->Node().Layer()))) continue;
        const Material* material = system->material ? system->material.get() : defaultMaterial.get();
        EffectBatch& batch = BatchFor(material, batches);
        const ParticleSettings& settings = system->settings;
        const Mat4& placement = system->Node().WorldMatrix();
        for (const ParticleSystem::Particle& particle : system->particles) {
            // The lower bound keeps a lifetime of zero from dividing by zero.
            const float t = Clamp01(particle.age / std::max(particle.lifetime, 1e-6f));
            // The end size is a factor of the particle's own size: size 2 with endSize 0.5 at half
            // its life gives 2 * 0.75 / 2 = 0.75.
            const float half = particle.size * Lerp(1.f, settings.endSize, t) / 2.f;
            const Vec3 center =
                settings.isWorldSpace ? particle.position : Vec3(placement * Vec4(particle.position, 1.f));
            AddQuad(batch, center, right * half, up * half, Lerp(settings.startColor, settings.endColor, t));
        }
    }
    for (const TrailRenderer* trail : trails) {
        if (trail->points.empty() || !(mask & MaskOf(trail->Node().Layer()))) continue;
        const Material* material = trail->material ? trail->material.get() : defaultMaterial.get();
        EffectBatch& batch = BatchFor(material, batches);
        std::vector<TrailRenderer::Point> line(trail->points.begin(), trail->points.end());
        // Joins the trail to where the node is now. With at least one stored point the line has
        // two or more, which keeps the division by line.size() - 1 valid.
        line.push_back({trail->Node().Position(), Time::Now()});
        const float now = Time::Now();
        const auto first = uint32_t(batch.vertices.size());
        for (size_t i = 0; i < line.size(); ++i) {
            // The direction runs between both neighbors, which smooths bends; the ends use
            // themselves as the missing neighbor. Of three points, the middle one takes point 2
            // minus point 0.
            const Vec3 along =
                Normalize(line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position);
            // Perpendicular to both the trail and the line of sight, so the ribbon turns its flat
            // side to the eye.
            const Vec3 side = Normalize(cross(along, eye - line[i].position));
            // Age 0 at the head, 1 where points are about to be dropped.
            const float age = Clamp01((now - line[i].bornAt) / std::max(trail->time, 1e-6f));
            const float half = Lerp(trail->startWidth, trail->endWidth, age) / 2.f;
            const Color color = Lerp(trail->startColor, trail->endColor, age);
            // Runs along the trail as the texture's horizontal coordinate, by point number and not
            // by distance: five points get 0, 0.25, 0.5, 0.75 and 1, ending at the node.
            const float v = float(i) / float(line.size() - 1);
            batch.vertices.push_back({line[i].position - side * half, -kForward, {v, 1.f}, color});
            batch.vertices.push_back({line[i].position + side * half, -kForward, {v, 0.f}, color});
        }
        for (uint32_t i = 0; i + 1 < uint32_t(line.size()); ++i) {
            // Each point added two vertices, so neighboring points share an edge. With first = 10
            // and i = 1, a is 12 and the triangles are 12, 13, 15 and 12, 15, 14.
            const uint32_t a = first + 2 * i;
            batch.indices.insert(batch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
}

}  // namespace platform
