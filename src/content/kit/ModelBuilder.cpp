#include "content/kit/ModelBuilder.h"

#include <map>

#include "content/kit/Textures.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace content {

namespace {

struct SharedLooks {
    std::map<std::string, TexturePtr, std::less<>> textures;
    std::map<std::string, MaterialPtr, std::less<>> materials;
};

TextureWrap WrapOf(const Asset& recipe) {
    return recipe.Has("wrap")
               ? recipe["wrap"].OneOf<TextureWrap>({{"clamp", TextureWrap::Clamp}, {"repeat", TextureWrap::Repeat}})
               : TextureWrap::Clamp;
}

TexturePtr MakeTexture(const std::string& path) {
    const Asset recipe = Asset::Load(path);
    const TextureFilter filter = recipe.Has("filter")
                                     ? recipe["filter"].OneOf<TextureFilter>(
                                           {{"linear", TextureFilter::Linear}, {"nearest", TextureFilter::Nearest}})
                                     : TextureFilter::Linear;
    return std::make_shared<Texture>(DrawTexture(recipe), filter, WrapOf(recipe), recipe.Get("mipmaps", true));
}

MeshPtr ToMesh(const std::vector<std::pair<std::string, Geometry>>& byTexture) {
    Geometry all;
    std::vector<std::vector<uint32_t>> subMeshes;
    for (const auto& [texture, geometry] : byTexture) {
        const auto base = uint32_t(all.positions.size());
        all.Append(geometry, Mat4(1.f));
        std::vector<uint32_t> indices;
        for (uint32_t index : geometry.indices) indices.push_back(base + index);
        subMeshes.push_back(std::move(indices));
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(all.positions));
    mesh->SetNormals(std::move(all.normals));
    mesh->SetUvs(std::move(all.uvs));
    mesh->SetColors(std::move(all.colors));
    for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetIndices(std::move(subMeshes[i]), i);
    return mesh;
}

void AddBone(GameObject& joint, const BoneCollider& bone) {
    Collider* collider = nullptr;
    switch (bone.shape) {
        case BoneCollider::Shape::Box: collider = &joint.Add<BoxCollider>(bone.size, bone.center); break;
        case BoneCollider::Shape::Sphere:
            collider = &joint.Add<SphereCollider>(std::max({bone.size.x, bone.size.y, bone.size.z}) / 2.f, bone.center);
            break;
        case BoneCollider::Shape::Capsule:
            collider = &joint.Add<CapsuleCollider>(std::max(bone.size.x, bone.size.z) / 2.f, bone.size.y, bone.center);
            break;
    }
    collider->SetEnabled(false);
}

}  // namespace

GameObject& BuiltModel::Joint(std::string_view path) const {
    for (const auto& [jointPath, object] : joints) {
        if (jointPath == path) return *object;
    }
    throw std::out_of_range(fmt::format("the model has no joint \"{}\"", path));
}

TexturePtr LoadTexture(const std::string& path) {
    if (!Application::Exists()) return MakeTexture(path);
    auto& textures = AppState<SharedLooks>().textures;
    if (const auto found = textures.find(path); found != textures.end()) return found->second;
    return textures.emplace(path, MakeTexture(path)).first->second;
}

MaterialPtr PartMaterial(const std::string& texture) {
    const auto make = [&] {
        auto material = std::make_shared<Material>("Lit");
        if (!texture.empty()) material->SetMainTexture(LoadTexture(texture));
        return material;
    };
    if (!Application::Exists()) return make();
    auto& materials = AppState<SharedLooks>().materials;
    if (const auto found = materials.find(texture); found != materials.end()) return found->second;
    return materials.emplace(texture, make()).first->second;
}

BuiltModel BuildModel(GameObject& root, const Model& model, bool withBones) {
    BuiltModel built;
    // The object of each joint, and the parts fixed to each joint (index + 1, 0 for the root) by texture.
    std::vector<GameObject*> objects(model.parts.size(), nullptr);
    std::vector<std::vector<std::pair<std::string, Geometry>>> fixed(model.parts.size() + 1);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        if (part.isJoint) {
            const int above = model.JointOf(part.parent);
            GameObject& parent = above < 0 ? root : *objects[size_t(above)];
            const Mat4 pose = (part.parent < 0 ? Mat4(1.f) : model.MatrixInJoint(part.parent)) * part.LocalMatrix();
            GameObject& joint = parent.CreateChild(part.name, Vec3(pose[3]));
            joint.SetLocalRotation(glm::quat_cast(glm::mat3(pose)));
            objects[i] = &joint;
            built.joints.emplace_back(model.PathOf(int(i)), &joint);
            if (withBones && part.bone) AddBone(joint, *part.bone);
        }
        auto& lists = fixed[size_t(model.JointOf(int(i)) + 1)];
        auto list =
            std::find_if(lists.begin(), lists.end(), [&](const auto& entry) { return entry.first == part.texture; });
        if (list == lists.end()) list = lists.insert(lists.end(), {part.texture, Geometry()});
        list->second.Append(Geometry::Make(part.shape, part.size, part.round),
                            model.MatrixInJoint(int(i)) * glm::translate(Mat4(1.f), part.offset), part.color);
    }
    for (size_t owner = 0; owner < fixed.size(); ++owner) {
        if (fixed[owner].empty()) continue;
        GameObject& holder = owner == 0 ? root : *objects[owner - 1];
        auto& renderer = holder.CreateChild("Mesh").Add<MeshRenderer>(ToMesh(fixed[owner]));
        std::vector<MaterialPtr> materials;
        for (const auto& [texture, geometry] : fixed[owner]) materials.push_back(PartMaterial(texture));
        renderer.SetMaterials(std::move(materials));
        built.renderers.push_back(&renderer);
    }
    return built;
}

Template ModelTemplate(const Model& model) {
    return Template(model.name, [model](GameObject& root) { BuildModel(root, model, true); });
}

}  // namespace content
