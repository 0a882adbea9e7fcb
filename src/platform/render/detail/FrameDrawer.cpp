/*
 * Draws a whole frame at the application's present stage: a shadow map seen from the first light,
 * the cameras in order of depth, then the overlay. `DrawShadows` fills a `View` that `DrawCamera`
 * copies and completes. A camera then draws solid items, sky, outlines, silhouettes of hidden
 * things, see-through items and effects, in an order that relies on the depth already written. GL
 * state such as the depth mask, culling and bound program carries over between these steps, so
 * moving one can change the next. Device objects belong to one `Graphics` generation and are
 * forgotten when it changes.
 */
#include "platform/render/detail/FrameDrawer.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsPrivate.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Overlay.h"
#include "platform/render/OverlayPrivate.h"
#include "platform/render/detail/MeshBuffers.h"
#include "platform/render/detail/ParticleWorld.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/render/detail/ShaderLibrary.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

constexpr int kShadowPixels = 1024;
constexpr float kShadowReach = 45.f;  ///< World units round the main camera's view that get shadows.
constexpr float kShadowDepth = 200.f;
// Stands for no cut-off: `DrawItems` counts a value above it as one that was set.
constexpr float kNoCutOff = -1e30f;
const Color kDefaultZombieColor{0.55f, 0.85f, 0.4f, 1.f};
const Color kDefaultBloodColor{0.5f, 0.f, 0.02f, 1.f};
const Vec4 kWholeTexture{1.f, 1.f, 0.f, 0.f};

/// The six planes of what a matrix sees, each facing inward.
class Frustum {
public:
    // A point is inside when x, y and z each lie between -w and w in clip space, and each of these
    // six tests is a sum or difference of two matrix rows times the point. GLM stores columns
    // first, so `row` gathers one element from each column. The planes stay unnormalised, since
    // `Touches` needs only the sign.
    explicit Frustum(const Mat4& m) {
        const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    }

    // Rejects a box only when it is empty or lies wholly behind one plane, so a box near a corner
    // of the view may pass though nothing of it shows.
    bool Touches(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        for (const Vec4& plane : planes) {
            // For a normal of (1, 0, -2), `step` gives (1, 1, 0), so the corner is (max.x, max.y,
            // min.z). If even that corner is behind the plane, the whole box is.
            const Vec3 normal(plane);
            // The corner farthest along the plane's normal.
            const Vec3 corner = glm::mix(bounds.min, bounds.max, glm::step(Vec3(0.f), normal));
            if (dot(normal, corner) + plane.w < 0.f) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

/// What is the same for every draw of one camera.
struct View {
    Mat4 viewProjection{1.f};
    Vec3 eye;
    Quat rotation;
    Mat4 shadowMatrix{1.f};
    bool hasShadows = false;
    ShaderFeatures features = 0;  ///< Fog and shadows, where they show.
};

ShaderFeatures FeatureBit(bool isOn, ShaderFeature feature) {
    return isOn ? ShaderFeatures(feature) : ShaderFeatures(0);
}

/// Which of the material's or the renderer's values a draw uses.
class Values {
public:
    // Both are borrowed: the material and the block have to live as long as this object.
    Values(const Material& material, const ShaderProperties* block) : material(material), block(block) {}

    // The block wins by name alone. A block value of another kind still hides the material's, and
    // the typed getters below then give their fallback.
    const ShaderProperties::Value* Find(std::string_view name) const {
        const ShaderProperties::Value* value = block ? block->Find(name) : nullptr;
        return value ? value : material.Find(name);
    }
    float Float(std::string_view name, float fallback) const {
        const auto* value = Find(name);
        return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
    }
    Vec4 Vector(std::string_view name, const Vec4& fallback) const {
        const auto* value = Find(name);
        return value && std::holds_alternative<Vec4>(*value) ? std::get<Vec4>(*value) : fallback;
    }
    const Texture* GetTexture(std::string_view name) const {
        const auto* value = Find(name);
        return value && std::holds_alternative<TexturePtr>(*value) ? std::get<TexturePtr>(*value).get() : nullptr;
    }

private:
    const Material& material;
    const ShaderProperties* block;
};

/// Directions all round, as a ball of radius one. Its rings crowd at the horizon, where the sky's gradient bends most.
MeshPtr MakeSkyDome() {
    constexpr int kSteps = 32;
    constexpr std::array kRingDegrees{-90.f, -60.f, -40.f, -25.f, -15.f, -8.f, -4.f, -2.f, -1.f, 0.f,
                                      1.f,   2.f,   4.f,   8.f,   15.f,  25.f, 40.f, 60.f, 90.f};
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    for (const float degrees : kRingDegrees) {
        const float height = degrees * kDegToRad;
        // One vertex more than there are steps: the last repeats the first's place and closes the
        // ring, so the index pattern needs no wrap-round.
        for (int step = 0; step <= kSteps; ++step) {
            const float around = float(step) / float(kSteps) * 2.f * kPi;
            positions.emplace_back(std::cos(height) * std::cos(around), std::sin(height),
                                   std::cos(height) * std::sin(around));
        }
    }
    const auto row = uint32_t(kSteps + 1);
    for (uint32_t ring = 0; ring + 1 < uint32_t(kRingDegrees.size()); ++ring) {
        for (uint32_t step = 0; step < uint32_t(kSteps); ++step) {
            // With 33 vertices to a ring, ring 1 and step 2 give `at` = 35 and the triangles 35,
            // 68, 69 and 35, 69, 36.
            const uint32_t at = ring * row + step;
            indices.insert(indices.end(), {at, at + row, at + row + 1, at, at + row + 1, at + 1});
        }
    }
    auto dome = std::make_shared<Mesh>();
    dome->SetPositions(std::move(positions));
    dome->SetIndices(std::move(indices));
    return dome;
}

bool IsSeeThrough(BlendMode blend) {
    return blend == BlendMode::Transparent || blend == BlendMode::Additive;
}

/// Draws each frame of an application on the open device: the sun's shadows, every camera by depth, then the overlay.
class FrameDrawer {
public:
    FrameDrawer() {
        // The stage keeps `this`, so the drawer must neither move nor go away while the stage can
        // still run.
        Application::Current().At(FrameStage::Present).Add([this] { Draw(); });
    }
    ~FrameDrawer() { FreeDeviceObjects(); }

private:
    struct TextureTarget {
        std::weak_ptr<const Texture>
            texture;  ///< Weak, so that a new texture in the old one's place is not taken for it.
        uint32_t framebuffer = 0;
        uint32_t depth = 0;  ///< Shared by every target of its size.
        uint32_t colorHandle = 0;
        Vec2i size{0};
    };
    /// A depth buffer for the targets of one size. Their cameras draw one after another, each clearing the depth
    /// first, so one buffer serves them all; dozens of icons would otherwise each keep their own.
    struct SharedDepth {
        Vec2i size{0};
        uint32_t buffer = 0;
        // Targets that hold this buffer; it is deleted when the count reaches 0.
        int users = 0;
    };

    void Draw();
    void RefreshDevice();
    void FreeDeviceObjects();
    void DrawShadows(View& view);
    void DrawCamera(const Camera& camera, const View& shadowView);
    uint32_t FramebufferFor(const TexturePtr& texture);
    void FreeTarget(const TextureTarget& target);
    uint32_t DepthFor(const Vec2i& size);
    void DrawItems(const std::vector<const DrawItem*>& items, const View& view);
    /// With `extrude` > 0, a shell that many units bigger round `center`, seen from inside.
    void DrawFlat(const DrawItem& item, const View& view, const Color& color, float extrude, const Vec3& center = {});
    void DrawSky(const Material& sky, const View& view);
    void DrawEffects(const Camera& camera, const View& view);
    void UseProgram(const ShaderProgram& program);
    void SetViewValues(const ShaderProgram& program, const View& view);
    void SetBlend(BlendMode blend);
    void SetCulling(bool isTwoSided);
    void BindTexture(const Texture* texture);

    ShaderLibrary shaders;
    Texture white{Image(1, 1, colors::kWhite), TextureFilter::Nearest, TextureWrap::Clamp, false};
    StreamBuffer stream;
    MeshPtr skyDome;
    uint64_t generation = 0;
    uint32_t shadowTexture = 0;
    uint32_t shadowFramebuffer = 0;
    std::vector<TextureTarget> textureTargets;
    std::vector<SharedDepth> depths;
    std::vector<std::pair<Vec3, bool>> lightState;
    // The state that the draws of one camera share.
    const ShaderProgram* currentProgram = nullptr;
    // True while drawing into a texture, where the projection is turned upside down; the culling
    // calls read it to pick the front winding.
    bool flipsFaces = false;
    // Reused by the shadow pass and the cameras. Draws hold pointers into it, so it must not
    // change between sorting and the last draw.
    DrawList list;
    std::vector<EffectBatch> batches;
};

void FrameDrawer::RefreshDevice() {
    if (generation == Graphics::Generation()) return;
    // Names of an earlier device died with it.
    shadowTexture = shadowFramebuffer = 0;
    textureTargets.clear();
    depths.clear();
    generation = Graphics::Generation();
    shaders.Refresh(generation);
}

void FrameDrawer::FreeDeviceObjects() {
    // A name from another generation must not reach the delete calls, where it could hit an object
    // of the new device.
    if (!Graphics::IsOpen() || generation != Graphics::Generation()) return;
    if (shadowTexture) glDeleteTextures(1, &shadowTexture);
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    for (const TextureTarget& target : textureTargets) FreeTarget(target);
    textureTargets.clear();
}

void FrameDrawer::Draw() {
    if (!Graphics::IsOpen()) return;
    RefreshDevice();
    RenderWorld& world = RenderWorld::Get();
    if (world.pipeline->msaaSamples >= 0) Graphics::Current().SetMsaaSamples(world.pipeline->msaaSamples);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    View shadowView;
    DrawShadows(shadowView);

    // A copy, so that the sort does not disturb the world's own order; cameras of equal depth keep
    // that order.
    std::vector<const Camera*> cameras(world.cameras.begin(), world.cameras.end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    FrameTarget::Begin();
    // A first camera that fills the screen and clears it leaves nothing of this clear: a software rasteriser would
    // write every pixel twice.
    const auto isScreenFilled = [](const Camera* first) {
        return !first->TargetTexture() && first->Viewport() == Vec4(0.f, 0.f, 1.f, 1.f) &&
               (first->Clear() == CameraClear::Sky || first->Clear() == CameraClear::Color);
    };
    if (cameras.empty() || !isScreenFilled(cameras.front())) {
        // The scissor and the depth mask limit `glClear` too, so both are opened first.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) DrawCamera(*camera, shadowView);

    // The overlay starts from plain state: no depth, no culling, blending by opacity.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
    // The overlay and the `OnDraw` handlers may bind programs of their own, so the remembered one
    // no longer counts.
    currentProgram = nullptr;
    const Vec2i screen = Graphics::Current().ScreenSize();
    Overlay::OnDraw().Raise();
    FrameTarget::Begin();
    DrawOverlay(screen);
    FrameTarget::End();
}

// Renders depth from the first light into a square map round the main camera's view.
// `view.hasShadows` stays false, and the map untouched, when there is no light, the light casts no
// shadows or there is no main camera.
void FrameDrawer::DrawShadows(View& view) {
    RenderWorld& world = RenderWorld::Get();
    const Light* sun = world.lights.empty() ? nullptr : world.lights.front();
    const Camera* main = Camera::Main();
    if (!sun || !sun->HasShadows() || !main) return;

    if (!shadowTexture) {
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowPixels, kShadowPixels, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup gives how far the spot passes the depth test, and linear
        // filtering blends neighbouring results. GL ES allows that filtering on a depth texture
        // only in this mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }

    // The box of shadow follows the main camera's view, moved in whole texels so that edges do not crawl.
    const Quat sunRotation = sun->Node().Rotation();
    // Half the reach ahead of the camera, so the box covers more of what lies in front than
    // behind.
    const Vec3 focus = main->Node().Position() + main->Node().Forward() * (kShadowReach * 0.5f);
    const float texel = 2.f * kShadowReach / float(kShadowPixels);
    Vec3 local = Inverse(sunRotation) * focus;
    // A texel is 90 / 1024, about 0.088 units. At local x = 10 the centre falls in texel 113 and
    // snaps back to about 9.93; it stays there until the centre enters the next texel, so the map
    // samples the same spots meanwhile. The snapping is done in the light's axes, because those
    // are the map's.
    local = glm::floor(local / texel) * texel;
    const Vec3 center = sunRotation * local;
    const Mat4 sunView = glm::inverse(glm::translate(Mat4(1.f), center) * glm::mat4_cast(sunRotation));
    const Mat4 sunProjection =
        glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, -kShadowDepth, kShadowDepth);
    const Mat4 sunViewProjection = sunProjection * sunView;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowPixels, kShadowPixels);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shade
    // themselves.
    glPolygonOffset(2.f, 4.f);
    const ShaderProgram& program = shaders.Get(ShaderKind::Depth);
    UseProgram(program);
    glUniformMatrix4fv(program.uniforms.viewProjection, 1, GL_FALSE, &sunViewProjection[0][0]);
    const Frustum frustum(sunViewProjection);
    list.items.clear();
    for (const Renderer* renderer : world.renderers) {
        if (renderer->CastsShadows() && frustum.Touches(renderer->WorldBounds())) {
            // There is no camera here, so the centre of the box serves as the eye.
            RenderWorld::Collect(*renderer, list, center);
        }
    }
    // Of a closed one-sided body, the faces towards the sun are the nearest to it: those turned away would only cost
    // the rasteriser.
    flipsFaces = false;
    for (const DrawItem& item : list.items) {
        if (IsSeeThrough(item.material->Blend()) || !item.castsShadows) continue;
        SetCulling(item.material->IsTwoSided());
        glUniformMatrix4fv(program.uniforms.model, 1, GL_FALSE, &item.model[0][0]);
        MeshBuffers::For(*item.mesh).Draw(item.subMesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Clip space runs from -1 to 1 and texture lookups from 0 to 1, so halve and add 0.5: -1
    // becomes 0 and 1 stays 1.
    const Mat4 bias = glm::translate(Mat4(1.f), Vec3(0.5f)) * glm::scale(Mat4(1.f), Vec3(0.5f));
    view.shadowMatrix = bias * sunViewProjection;
    view.hasShadows = true;
}

void FrameDrawer::FreeTarget(const TextureTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    std::erase_if(depths, [&](SharedDepth& depth) {
        // The count falls only for the matching buffer. Two targets of one size bring it to 2;
        // freeing the first gives 1 and keeps the buffer, freeing the second gives 0 and deletes
        // it.
        if (depth.buffer != target.depth || --depth.users > 0) return false;
        glDeleteRenderbuffers(1, &depth.buffer);
        return true;
    });
}

// Counts the caller as a user, so each call has to be matched by one `FreeTarget`.
uint32_t FrameDrawer::DepthFor(const Vec2i& size) {
    for (SharedDepth& depth : depths) {
        if (depth.size != size) continue;
        ++depth.users;
        return depth.buffer;
    }
    SharedDepth made{size, 0, 1};
    glGenRenderbuffers(1, &made.buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, made.buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    depths.push_back(made);
    return made.buffer;
}

uint32_t FrameDrawer::FramebufferFor(const TexturePtr& texture) {
    // Asked for first, since this also uploads the texture if need be: the framebuffer needs
    // storage of the right size behind the name.
    const uint32_t handle = texture->DeviceHandle();
    const Vec2i size(texture->Width(), texture->Height());
    // Drops targets whose texture is gone, and this texture's own if its name or size has changed,
    // before looking for a match. Other live textures are left for their own call.
    std::erase_if(textureTargets, [&](const TextureTarget& target) {
        const auto known = target.texture.lock();
        const bool isStale = !known || (known == texture && (target.colorHandle != handle || target.size != size));
        if (isStale) FreeTarget(target);
        return isStale;
    });
    for (const TextureTarget& target : textureTargets) {
        if (target.texture.lock() == texture) return target.framebuffer;
    }
    TextureTarget made{texture, 0, DepthFor(size), handle, size};
    glGenFramebuffers(1, &made.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made.depth);
    textureTargets.push_back(made);
    return made.framebuffer;
}

void FrameDrawer::DrawCamera(const Camera& camera, const View& shadowView) {
    const Texture* target = camera.TargetTexture().get();
    if (target && (target->Width() <= 0 || target->Height() <= 0)) return;
    Vec2i size;
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferFor(camera.TargetTexture()));
        size = {target->Width(), target->Height()};
    } else {
        FrameTarget::Begin();
        size = Graphics::Current().ScreenSize();
    }
    const Vec4& rect = camera.Viewport();
    // The viewport is given in fractions of the target: {0.5, 0, 0.5, 1} on 1280 by 720 gives x =
    // 640, width 640 and height 720.
    const int x = int(std::round(rect.x * float(size.x)));
    const int y = int(std::round(rect.y * float(size.y)));
    const int width = int(std::round(rect.z * float(size.x)));
    const int height = int(std::round(rect.w * float(size.y)));
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    // The viewport alone does not limit `glClear`, so the scissor keeps the clear inside this
    // camera's part.
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    RenderWorld& world = RenderWorld::Get();
    const MaterialPtr& sky = world.sky;
    GLbitfield clearBits = 0;
    switch (camera.Clear()) {
        case CameraClear::Sky:
            // The sky is drawn over every pixel that nothing else covers.
            clearBits = sky ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT
                            : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            break;
        case CameraClear::Color: clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT; break;
        case CameraClear::DepthOnly: clearBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT; break;
        case CameraClear::Nothing: break;
    }
    const Color& background = camera.Background();
    glClearColor(background.r, background.g, background.b, background.a);
    if (clearBits) glClear(clearBits);

    // Brings along the shadow matrix and whether there is a shadow map; the rest is filled in for
    // this camera.
    View view = shadowView;
    Mat4 projection = camera.ProjectionMatrix();
    // A texture's first row is its top, while drawing puts the bottom row first: draw it upside down, which also turns
    // the triangles' winding.
    flipsFaces = target != nullptr;
    // Multiplying on the left flips y after projection, in clip space.
    if (flipsFaces) projection = glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f)) * projection;
    view.viewProjection = projection * camera.ViewMatrix();
    view.eye = camera.Node().Position();
    view.rotation = camera.Node().Rotation();
    const Light* sun = world.lights.empty() ? nullptr : world.lights.front();
    // Fog counts only with a range that is not empty, and shadows only with a map, a light and a
    // strength other than 0. These bits choose the shader variant in `DrawItems` and
    // `DrawEffects`.
    view.features = FeatureBit(world.isFogOn && world.fogRange.y > world.fogRange.x, ShaderFeature::Fog) |
                    FeatureBit(view.hasShadows && sun && sun->ShadowStrength() != 0.f, ShaderFeature::Shadows);
    currentProgram = nullptr;

    const LayerMask mask = camera.CullingMask();
    const Frustum frustum(view.viewProjection);
    list.items.clear();
    for (const Renderer* renderer : world.renderers) {
        if (!(mask & MaskOf(renderer->Node().Layer()))) continue;
        if (!frustum.Touches(renderer->WorldBounds())) continue;
        RenderWorld::Collect(*renderer, list, view.eye);
    }
    // Pointers into `list.items`, valid only while that list does not change. The render queue,
    // not the blend mode, decides the group.
    std::vector<const DrawItem*> solid;
    std::vector<const DrawItem*> seeThrough;
    for (const DrawItem& item : list.items) {
        (item.material->RenderQueue() >= renderQueues::kTransparent ? seeThrough : solid).push_back(&item);
    }
    // Near to far, so that hidden pixels are rejected before shading.
    std::stable_sort(solid.begin(), solid.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material->RenderQueue() != b->material->RenderQueue()) {
            return a->material->RenderQueue() < b->material->RenderQueue();
        }
        return a->distance < b->distance;
    });
    // Far to near within a queue, since blending needs what lies behind to be there already.
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material->RenderQueue() != b->material->RenderQueue()) {
            return a->material->RenderQueue() < b->material->RenderQueue();
        }
        return a->distance > b->distance;
    });
    DrawItems(solid, view);
    // After the solid things, so that only the pixels that they left are shaded.
    if (camera.Clear() == CameraClear::Sky && sky) DrawSky(*sky, view);

    for (const Outline* outline : world.outlines) {
        if (!outline->IsShown()) continue;
        for (MeshRenderer* renderer : outline->Node().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled() || !(mask & MaskOf(renderer->Node().Layer()))) continue;
            const MeshPtr& mesh = renderer->GetMesh();
            if (!mesh) continue;
            for (size_t subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
                // No material or block: `DrawFlat` reads only the mesh, sub-mesh and model.
                DrawItem item{.mesh = mesh.get(), .subMesh = subMesh, .model = renderer->Node().WorldMatrix()};
                DrawFlat(item, view, outline->GetColor(), outline->Width(), renderer->WorldBounds().Center());
            }
        }
    }

    const RenderPipeline& pipeline = *world.pipeline;
    if (pipeline.seeThroughLayers & mask) {
        // Only where something nearer hides it.
        glDepthFunc(GL_GREATER);
        glDepthMask(GL_FALSE);
        for (const Renderer* renderer : world.renderers) {
            if (!(pipeline.seeThroughLayers & mask & MaskOf(renderer->Node().Layer()))) continue;
            if (!frustum.Touches(renderer->WorldBounds())) continue;
            // A list of its own: `seeThrough` still points into `list.items`, which must stay as
            // it is until those items are drawn below.
            DrawList shown;
            RenderWorld::Collect(*renderer, shown, view.eye);
            for (const DrawItem& item : shown.items) DrawFlat(item, view, pipeline.seeThroughColor, 0.f);
        }
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    }

    DrawItems(seeThrough, view);
    DrawEffects(camera, view);

    glDisable(GL_SCISSOR_TEST);
    if (target && target->HasMipmaps()) {
        // Drawing filled only the full-size level; the smaller ones are remade from it.
        glBindTexture(GL_TEXTURE_2D, target->DeviceHandle());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void FrameDrawer::UseProgram(const ShaderProgram& program) {
    // Skipping the bind is right only as long as nothing else binds a program, so `currentProgram`
    // is set to null at points where that may have happened.
    if (currentProgram == &program) return;
    glUseProgram(program.program);
    currentProgram = &program;
}

// `glUniform` calls go to the bound program, so `UseProgram` comes first. The values stay with the
// program until they are set again, which lets `DrawItems` send them once per program.
void FrameDrawer::SetViewValues(const ShaderProgram& program, const View& view) {
    const ShaderUniforms& u = program.uniforms;
    const RenderWorld& world = RenderWorld::Get();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(u.eye, 1, &view.eye[0]);
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, &view.shadowMatrix[0][0]);
    const Light* sun = world.lights.empty() ? nullptr : world.lights.front();
    // The light shines along its object's forward axis; shaders get the way back to it. Without a
    // light the direction is up and the colour black.
    const Vec3 towardSun = sun ? -sun->Node().Forward() : kUp;
    const Vec3 sunColor = sun ? Vec3(sun->GetColor()) * sun->Intensity() : Vec3(0.f);
    glUniform3fv(u.lightDirection, 1, &towardSun[0]);
    glUniform3fv(u.lightColor, 1, &sunColor[0]);
    glUniform3fv(u.ambient, 1, &world.ambient[0]);
    glUniform1f(u.shadowStrength, view.hasShadows && sun ? sun->ShadowStrength() : 0.f);
    const Vec2 fog = world.isFogOn ? world.fogRange : Vec2(0.f);
    glUniform2fv(u.fogRange, 1, &fog[0]);
    glUniform4fv(u.fogColor, 1, &world.fogColor[0]);
    glUniform1f(u.extrude, 0.f);
    // Unit 1 holds the shadow map; unit 0 is made active again because `BindTexture` binds to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, view.hasShadows ? shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
}

void FrameDrawer::SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Colour mixes by opacity, while alpha adds up coverage: opacity 0.5 over 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Depth is tested but not written, so a see-through surface does not hide what is
            // drawn after it.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour scaled by opacity and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

void FrameDrawer::SetCulling(bool isTwoSided) {
    if (isTwoSided) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise; the upside-down projection for textures turns that round.
    glFrontFace(flipsFaces ? GL_CCW : GL_CW);
}

void FrameDrawer::BindTexture(const Texture* texture) {
    const uint32_t handle = texture ? texture->DeviceHandle() : 0;
    // A missing texture, or one without a device name, falls back to a single white pixel, so
    // there is a picture to sample in either case.
    glBindTexture(GL_TEXTURE_2D, handle ? handle : white.DeviceHandle());
}

void FrameDrawer::DrawItems(const std::vector<const DrawItem*>& items, const View& view) {
    // Programs that got this view's values during this call. It starts empty, since another pass
    // or camera may have changed them in between.
    std::vector<const ShaderProgram*> hasView;
    for (const DrawItem* item : items) {
        const Material& material = *item->material;
        const ShaderKind kind = shaders.KindOf(material.ShaderName());
        if (kind == ShaderKind::Sky) continue;
        const Values values(material, item->block);
        const float cutOffHeight = values.Float("_CutOffHeight", kNoCutOff);
        const Vec4 back = values.Vector("_BackColor", colors::kClear);
        const float strength = values.Float("_Strength", 0.f);
        const float transparency = values.Float("_Transparency", 0.f);
        const float bloodAmount = values.Float("_Blood", 0.f);
        // Any one of these turns the look variant on, after which its uniforms are set together
        // below: the program still holds the values of the last item that used it.
        const bool hasLook =
            cutOffHeight > kNoCutOff || back.a > 0.f || strength > 0.f || transparency > 0.f || bloodAmount > 0.f;
        // Just the lit kind asks for shadow variants; the other kinds keep the rest of the
        // features.
        const ShaderFeatures shown = kind == ShaderKind::Lit
                                         ? view.features
                                         : ShaderFeatures(view.features & ~ShaderFeatures(ShaderFeature::Shadows));
        const ShaderProgram& program =
            shaders.Get(kind, shown | FeatureBit(material.Blend() == BlendMode::Cutout, ShaderFeature::Cutout) |
                                  FeatureBit(hasLook, ShaderFeature::Look));
        UseProgram(program);
        if (std::find(hasView.begin(), hasView.end(), &program) == hasView.end()) {
            SetViewValues(program, view);
            hasView.push_back(&program);
        }
        const ShaderUniforms& u = program.uniforms;
        // The inverse transpose keeps normals square to surfaces under uneven scale: a stretch of
        // 2 along x halves a normal's x instead of doubling it.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item->model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, &item->model[0][0]);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        const Texture* texture = values.GetTexture("_BaseMap");
        BindTexture(texture ? texture : values.GetTexture("_MainTex"));
        const Vec4 scaleOffset = values.Vector("_MainTex_ST", values.Vector("_BaseMap_ST", kWholeTexture));
        glUniform4fv(u.mainTexST, 1, &scaleOffset[0]);
        // The name is settled before the source: a material's "_Color" beats a block's
        // "_BaseColor".
        const Vec4 color = values.Vector("_Color", values.Vector("_BaseColor", colors::kWhite));
        glUniform4fv(u.color, 1, &color[0]);
        // Outside cutout materials the threshold is -1, which no opacity falls below.
        glUniform1f(u.cutoff, material.Blend() == BlendMode::Cutout ? values.Float("_Cutoff", 0.5f) : -1.f);
        if (hasLook) {
            glUniform1f(u.cutOffHeight, cutOffHeight);
            glUniform1f(u.rootHeight, item->rootHeight);
            const Vec4 zombie = values.Vector("_ZombieColor", kDefaultZombieColor);
            glUniform4fv(u.zombieColor, 1, &zombie[0]);
            glUniform4fv(u.backColor, 1, &back[0]);
            glUniform1f(u.strength, strength);
            glUniform1f(u.transparency, transparency);
            glUniform1f(u.blood, bloodAmount);
            const Vec4 blood = values.Vector("_BloodColor", kDefaultBloodColor);
            glUniform4fv(u.bloodColor, 1, &blood[0]);
        }
        SetBlend(material.Blend());
        SetCulling(material.IsTwoSided());
        MeshBuffers::For(*item->mesh).Draw(item->subMesh);
    }
    // The last item may have turned depth writes off, which would also block the next depth clear.
    glDepthMask(GL_TRUE);
}

void FrameDrawer::DrawFlat(const DrawItem& item, const View& view, const Color& color, float extrude,
                           const Vec3& center) {
    const ShaderProgram& program = shaders.Get(ShaderKind::Flat);
    UseProgram(program);
    // Sets the extrusion to 0, so it has to come before the real value below.
    SetViewValues(program, view);
    const ShaderUniforms& u = program.uniforms;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, &item.model[0][0]);
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4fv(u.color, 1, &color[0]);
    glUniform1f(u.extrude, extrude);
    glUniform3fv(u.extrudeCenter, 1, &center[0]);
    if (extrude > 0.f) {
        // A shell drawn from inside shows only round the edges of what it wraps.
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        // Culling front faces leaves the far side of the shell, which the depth test hides behind
        // the body already drawn; what sticks out past its edge remains.
        glCullFace(GL_FRONT);
        glFrontFace(flipsFaces ? GL_CCW : GL_CW);
    } else {
        SetBlend(BlendMode::Transparent);
        glDisable(GL_CULL_FACE);
    }
    MeshBuffers::For(*item.mesh).Draw(item.subMesh);
    glCullFace(GL_BACK);
}

void FrameDrawer::DrawSky(const Material& sky, const View& view) {
    if (!skyDome) skyDome = MakeSkyDome();
    const Texture* panorama = sky.MainTexture().get();
    // A sky with a texture is drawn as a panorama, one without it from the colours below.
    const ShaderProgram& program = shaders.Get(panorama ? ShaderKind::Panorama : ShaderKind::Sky);
    UseProgram(program);
    SetViewValues(program, view);
    const ShaderUniforms& u = program.uniforms;
    BindTexture(panorama);
    const Vec4 color = sky.GetColor("_Color", colors::kWhite);
    const Vec4 top = sky.GetColor("_TopColor", Rgb(0x3d7fd6));
    const Vec4 horizon = sky.GetColor("_HorizonColor", Rgb(0xc9dff2));
    const Vec4 bottom = sky.GetColor("_BottomColor", Rgb(0x5a5f66));
    glUniform4fv(u.color, 1, &color[0]);
    glUniform4fv(u.topColor, 1, &top[0]);
    glUniform4fv(u.horizonColor, 1, &horizon[0]);
    glUniform4fv(u.bottomColor, 1, &bottom[0]);
    glDisable(GL_BLEND);
    // The eye is inside the dome, so its faces are not culled by winding. Writing no depth keeps
    // the dome from hiding things drawn later.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    MeshBuffers::For(*skyDome).Draw(0);
    glDepthMask(GL_TRUE);
}

void FrameDrawer::DrawEffects(const Camera& camera, const View& view) {
    batches.clear();
    // Built anew for each camera, because shapes that face the viewer depend on its eye and
    // rotation.
    ParticleWorld::Get().Build(camera.CullingMask(), view.eye, view.rotation, batches);
    if (batches.empty()) return;
    // The vertices are taken as world positions, so the model matrix does nothing.
    const Mat4 identity(1.f);
    const glm::mat3 normalIdentity(1.f);
    glDisable(GL_CULL_FACE);
    for (const EffectBatch& batch : batches) {
        const Material& material = *batch.material;
        const float transparency = material.GetFloat("_Transparency", 0.f);
        const ShaderProgram& program = shaders.Get(
            ShaderKind::Unlit, ShaderFeatures(view.features & ShaderFeatures(ShaderFeature::Fog)) |
                                   FeatureBit(material.Blend() == BlendMode::Cutout, ShaderFeature::Cutout) |
                                   FeatureBit(transparency > 0.f, ShaderFeature::Look));
        UseProgram(program);
        SetViewValues(program, view);
        const ShaderUniforms& u = program.uniforms;
        glUniformMatrix4fv(u.model, 1, GL_FALSE, &identity[0][0]);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, &normalIdentity[0][0]);
        glUniform4fv(u.mainTexST, 1, &kWholeTexture[0]);
        // The look variant may be on for transparency alone. Its other effects are set to neutral,
        // since the program may still hold values from `DrawItems`.
        glUniform1f(u.cutOffHeight, kNoCutOff);
        glUniform4fv(u.backColor, 1, &colors::kClear[0]);
        glUniform1f(u.strength, 0.f);
        glUniform1f(u.blood, 0.f);
        BindTexture(material.MainTexture().get());
        const Vec4 color = material.GetColor("_Color", colors::kWhite);
        glUniform4fv(u.color, 1, &color[0]);
        glUniform1f(u.cutoff, material.Blend() == BlendMode::Cutout ? material.GetFloat("_Cutoff", 0.5f) : -1.f);
        glUniform1f(u.transparency, transparency);
        SetBlend(material.Blend());
        stream.Draw(batch.vertices, batch.indices);
    }
    glDepthMask(GL_TRUE);
}

}  // namespace

void ConnectFrameDrawing() {
    if (!Application::Exists()) return;
    // Asking for the state is what makes the drawer, whose constructor hooks `Draw` into the
    // present stage.
    AppState<FrameDrawer>();
    if (Graphics::IsOpen()) InputFeed::SetScreenSize(Graphics::Current().ScreenSize());
}

}  // namespace platform
