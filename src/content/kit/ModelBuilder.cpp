/*
 * Builds a model into game objects: a tree of joints, each carrying one merged mesh of the parts
 * fixed to it. LooksOf sorts the solids by joint and texture and makes the meshes and materials,
 * then Assemble creates the objects and hangs the meshes on them. BuildModel runs both on each
 * call, while ModelTemplate keeps the looks for all its copies. Textures and materials come from a
 * store in the application's state, so models that name the same texture share them.
 */
#include "content/kit/ModelBuilder.h"

#include <map>

#include "content/kit/Textures.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace content {

namespace {

// Both maps are keyed by the texture recipe's path, and the empty key in materials is the material
// of parts with colour alone. Entries stay once made, and a change to a shared material shows on
// every model that uses it.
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
        // Taken before the append, when it is the number of corners already there: after a plain
        // box of 24 corners, the next geometry's index 0 becomes 24.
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
    // Sub-mesh i belongs to entry i of byTexture, the order in which LooksOf lists the materials.
    for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetIndices(std::move(subMeshes[i]), i);
    return mesh;
}

void AddBone(GameObject& joint, const BoneCollider& bone) {
    Collider* collider = nullptr;
    switch (bone.shape) {
        case BoneCollider::Shape::Box: collider = &joint.Add<BoxCollider>(bone.size, bone.center); break;
        case BoneCollider::Shape::Sphere:
            // The ball reaches as far as the longest side: a size of 0.4 by 1.5 by 0.4 gives a
            // radius of 0.75. The capsule below takes the wider of x and z for its radius and y
            // for its whole height.
            collider = &joint.Add<SphereCollider>(std::max({bone.size.x, bone.size.y, bone.size.z}) / 2.f, bone.center);
            break;
        case BoneCollider::Shape::Capsule:
            collider = &joint.Add<CapsuleCollider>(std::max(bone.size.x, bone.size.z) / 2.f, bone.size.y, bone.center);
            break;
    }
    // Added switched off, so that a bone collides with nothing until other code enables it.
    collider->SetEnabled(false);
}

}  // namespace

// Wants the full path with the side letters of mirrored parts, such as "Hips/ArmR", and throws for
// an unknown one instead of returning null.
GameObject& BuiltModel::Joint(std::string_view path) const {
    for (const auto& [jointPath, object] : joints) {
        if (jointPath == path) return *object;
    }
    throw std::out_of_range(fmt::format("the model has no joint \"{}\"", path));
}

TexturePtr LoadTexture(const std::string& path) {
    // With no application there is nowhere to keep the texture, so each call draws a new one.
    if (!Application::Exists()) return MakeTexture(path);
    auto& textures = AppState<SharedLooks>().textures;
    if (const auto found = textures.find(path); found != textures.end()) return found->second;
    // The texture is made before the entry is added, so a recipe that throws leaves no empty entry
    // behind.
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

namespace {

/// The merged mesh of the parts fixed to one joint, or to the root (`joint` -1), with a material for each sub-mesh.
struct JointLook {
    // An index into the model's parts, not into the list of joints.
    int joint = -1;
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

std::vector<JointLook> LooksOf(const Model& model) {
    // The parts fixed to each joint (index + 1, 0 for the root), by texture.
    std::vector<std::vector<std::pair<std::string, Geometry>>> fixed(model.parts.size() + 1);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        // A joint counts as fixed to itself, so its own solid lands in its own slot: joint 0 uses
        // slot 1, and parts with no joint above them use slot 0.
        auto& lists = fixed[size_t(model.JointOf(int(i)) + 1)];
        // Searched in a list rather than kept in a map, so textures stay in the order in which the
        // parts first use them.
        auto list =
            std::find_if(lists.begin(), lists.end(), [&](const auto& entry) { return entry.first == part.texture; });
        if (list == lists.end()) list = lists.emplace(lists.end(), part.texture, Geometry());
        list->second.Append(Geometry::Make(part.shape, part.size, part.round),
                            model.MatrixInJoint(int(i)) * glm::translate(Mat4(1.f), part.offset), part.color);
    }
    std::vector<JointLook> looks;
    for (size_t owner = 0; owner < fixed.size(); ++owner) {
        // Slots of parts that are not joints are empty, and so is the root's when nothing is fixed
        // to it.
        if (fixed[owner].empty()) continue;
        JointLook look{int(owner) - 1, ToMesh(fixed[owner]), {}};
        for (const auto& [texture, geometry] : fixed[owner]) look.materials.push_back(PartMaterial(texture));
        looks.push_back(std::move(look));
    }
    return looks;
}

BuiltModel Assemble(GameObject& root, const Model& model, const std::vector<JointLook>& looks, bool withBones) {
    BuiltModel built;
    std::vector<GameObject*> objects(model.parts.size(), nullptr);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        if (!part.isJoint) continue;
        // Asks from the parent, since asking from the part itself would return this same joint.
        const int above = model.JointOf(part.parent);
        // Already made, because a part's parent comes before it in the list.
        GameObject& parent = above < 0 ? root : *objects[size_t(above)];
        // Fixed parts between two joints get no object, so their frames are folded in here. A
        // joint 0.5 above a fixed part that sits 1 above "Hips", with no turns, is placed 1.5
        // above "Hips".
        const Mat4 pose = (part.parent < 0 ? Mat4(1.f) : model.MatrixInJoint(part.parent)) * part.LocalMatrix();
        GameObject& joint = parent.CreateChild(part.name, Vec3(pose[3]));
        // The pose holds only turns and moves, never a scale, so its upper 3 by 3 part converts
        // cleanly to a quaternion.
        joint.SetLocalRotation(glm::quat_cast(glm::mat3(pose)));
        objects[i] = &joint;
        built.joints.emplace_back(model.PathOf(int(i)), &joint);
        if (withBones && part.bone) AddBone(joint, *part.bone);
    }
    for (const JointLook& look : looks) {
        GameObject& holder = look.joint < 0 ? root : *objects[size_t(look.joint)];
        auto& renderer = holder.CreateChild("Mesh").Add<MeshRenderer>(look.mesh);
        renderer.SetMaterials(look.materials);
        built.renderers.push_back(&renderer);
    }
    return built;
}

}  // namespace

BuiltModel BuildModel(GameObject& root, const Model& model, bool withBones) {
    // Makes new meshes on each call; to place many copies, ModelTemplate makes them once.
    return Assemble(root, model, LooksOf(model), withBones);
}

Template ModelTemplate(const Model& model) {
    // Every copy shares the meshes, made when the first copy is built.
    auto looks = std::make_shared<std::optional<std::vector<JointLook>>>();
    // The model is captured by value, so later changes to the caller's do not reach the template.
    // The looks sit behind a shared pointer so that copies of this function fill and read the same
    // ones.
    return Template(model.name, [model, looks](GameObject& root) {
        if (!*looks) *looks = LooksOf(model);
        Assemble(root, model, **looks, true);
    });
}

}  // namespace content
