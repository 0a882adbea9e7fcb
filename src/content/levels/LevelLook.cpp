#include "content/levels/LevelLook.h"

#include <array>
#include <cmath>

#include "content/kit/Textures.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

/// The faces of a block that can be seen: its top and its four sides. Nobody looks at the underside of the ground.
constexpr std::array<Vec3, 5> kFaces = {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)};

/// The corners, normals, texture places and triangles of one mesh being made, by sub-mesh.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::vector<uint32_t>> indices;

    /// One face of `box`, whose texture repeats every `tile` world units.
    void AddFace(const Bounds& box, const Vec3& normal, float tile, size_t subMesh) {
        // The two axes across the face, and the face's place along its normal.
        const Vec3 u = normal.y != 0.f ? Vec3(1, 0, 0) : Vec3(std::abs(normal.z), 0, std::abs(normal.x));
        const Vec3 v = normal.y != 0.f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Vec3 middle = box.Center() + normal * (box.Size() / 2.f);
        const Vec3 halfU = u * (dot(u, box.Size()) / 2.f);
        const Vec3 halfV = v * (dot(v, box.Size()) / 2.f);
        const std::array<Vec3, 4> corners = {middle - halfU - halfV, middle + halfU - halfV, middle + halfU + halfV,
                                             middle - halfU + halfV};
        const auto base = uint32_t(positions.size());
        for (const Vec3& corner : corners) {
            positions.push_back(corner);
            normals.push_back(normal);
            uvs.emplace_back(dot(corner, u) / tile, -dot(corner, v) / tile);
        }
        // A triangle's front is the side from which its corners run clockwise, which is where its cross points.
        const bool outward = dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0.f;
        const std::array<uint32_t, 6> order =
            outward ? std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<uint32_t, 6>{0, 2, 1, 0, 3, 2};
        if (indices.size() <= subMesh) indices.resize(subMesh + 1);
        for (uint32_t corner : order) indices[subMesh].push_back(base + corner);
    }

    platform::MeshPtr Make() const {
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->SetPositions(positions);
        mesh->SetNormals(normals);
        mesh->SetUvs(uvs);
        for (size_t subMesh = 0; subMesh < indices.size(); ++subMesh) mesh->SetIndices(indices[subMesh], subMesh);
        return mesh;
    }
};

/// The theme's painting of a surface, or null when it paints none. Drawn, never read back, so only the device keeps it.
platform::TexturePtr SurfaceTexture(const std::optional<Asset>& recipe) {
    if (!recipe) return nullptr;
    auto texture = std::make_shared<platform::Texture>(DrawTexture(*recipe), platform::TextureFilter::Linear,
                                                       platform::TextureWrap::Repeat);
    texture->LeavePixelsToDevice();
    return texture;
}

/// A lit material of a surface's colour or, when the theme paints one, of its `texture`; `shade` darkens either.
platform::MaterialPtr Surface(const Color& color, const platform::TexturePtr& texture, float shade = 1.f) {
    auto material = std::make_shared<platform::Material>("Lit");
    const Color tint = texture ? colors::kWhite : color;
    material->SetMainColor(Color(Vec3(tint) * shade, tint.a));
    if (texture) material->SetMainTexture(texture);
    return material;
}

/// The floor's material, then one per height of raised ground, every other one a shade darker; the heights share
/// one painting.
std::vector<platform::MaterialPtr> GroundMaterials(const Theme& theme) {
    std::vector<platform::MaterialPtr> materials = {Surface(theme.floor, SurfaceTexture(theme.floorTexture))};
    const platform::TexturePtr step = SurfaceTexture(theme.stepTexture);
    for (int steps = 1; steps <= LevelLook::kStepLevels; ++steps) {
        materials.push_back(Surface(theme.step, step, steps % 2 == 0 ? LevelLook::kAlternateStepShade : 1.f));
    }
    return materials;
}

}  // namespace

LevelLook::LevelLook(const Theme& theme)
    : theme(theme),
      groundMaterials(GroundMaterials(theme)),
      wallMaterials{Surface(theme.wall, SurfaceTexture(theme.wallTexture)),
                    Surface(theme.cover, SurfaceTexture(theme.coverTexture))},
      sky(std::make_shared<platform::Material>("Sky")) {
    sky->SetColor("_TopColor", theme.skyTop);
    sky->SetColor("_HorizonColor", theme.skyHorizon);
    sky->SetColor("_BottomColor", theme.skyBottom);
}

void LevelLook::Dress(const Level& level, GameObject& ground, GameObject& walls) const {
    // Sub-meshes: ground and walls first, then cover, and raised ground by its height.
    // The floor at height 0 is a mesh of its own that casts no shadow: nothing lies under it, and on a software
    // rasteriser it would fill the whole shadow map every frame.
    MeshData floorMesh, groundMesh, wallMesh;
    for (const LevelBlock& block : level.Blocks()) {
        const bool isWall = block.kind == CellKind::Wall || block.kind == CellKind::Cover;
        const size_t steps = block.kind == CellKind::Step ? size_t(std::lround(block.box.max.y / level.stepHeight)) : 0;
        const size_t subMesh = block.kind == CellKind::Cover ? 1 : steps;
        MeshData& mesh = isWall ? wallMesh : block.kind == CellKind::Floor ? floorMesh : groundMesh;
        for (const Vec3& face : kFaces) mesh.AddFace(block.box, face, level.grid.CellSize(), subMesh);
    }
    ground.Add<platform::MeshRenderer>(groundMesh.Make()).SetMaterials(groundMaterials);
    ground.CreateChild(std::string(kFloor))
        .Add<platform::MeshRenderer>(floorMesh.Make(), groundMaterials.front())
        .SetCastsShadows(false);
    walls.Add<platform::MeshRenderer>(wallMesh.Make()).SetMaterials(wallMaterials);

    platform::RenderSettings::SetSky(sky);
    platform::RenderSettings::SetAmbient(theme.ambient);
    platform::RenderSettings::SetFogOn(true);
    platform::RenderSettings::SetFogColor(theme.fogColor);
    platform::RenderSettings::SetFogRange(theme.fogStart, theme.fogEnd);

    GameObject& sun = ground.Root().CreateChild("Sun");
    sun.SetLocalRotation(Euler(theme.sunAngles));
    auto& light = sun.Add<platform::Light>();
    light.SetColor(theme.sunColor);
    light.SetIntensity(theme.sunIntensity);
}

}  // namespace content
