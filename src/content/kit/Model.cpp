/*
 * Turns a model's file into a flat list of parts and answers where each part stands. Parse reads
 * the items in order, doubles the mirrored ones and appends each part after its parent, so parent
 * indices point backwards and the walks up them end at -1. JointOf, MatrixInJoint and
 * MatrixInModel are such walks; PathOf and RestGeometry build on them. Appending or reordering
 * parts in another way must keep parents first, because the code that builds the objects relies on
 * it as well.
 */
#include "content/kit/Model.h"

#include <filesystem>

namespace content {

namespace {

constexpr float kMaxExtent = 1000.f;  ///< Units; a larger part is surely a slip.

PartShape ShapeOf(const Asset& asset) {
    return asset.OneOf<PartShape>({{"box", PartShape::Box},
                                   {"rounded", PartShape::RoundedBox},
                                   {"sphere", PartShape::Sphere},
                                   {"cylinder", PartShape::Cylinder},
                                   {"capsule", PartShape::Capsule},
                                   {"cone", PartShape::Cone},
                                   {"wedge", PartShape::Wedge}});
}

/// The part seen in a mirror across x.
ModelPart Reflected(ModelPart part) {
    // A reflection across x keeps turns about x and reverses those about y and z: at (0.8, 1.2, 0)
    // with turn (0, 0, 10) becomes (-0.8, 1.2, 0) with (0, 0, -10). The size needs no change, as
    // every shape is its own mirror image across x.
    part.at.x = -part.at.x;
    part.offset.x = -part.offset.x;
    part.turn.y = -part.turn.y;
    part.turn.z = -part.turn.z;
    if (part.bone) part.bone->center.x = -part.bone->center.x;
    return part;
}

ModelPart ReadPart(const Asset& item) {
    item.AllowOnly({"name", "parent", "mirror", "shape", "size", "round", "at", "turn", "offset", "color", "texture",
                    "joint", "bone"});
    ModelPart part;
    part.name = item.Get<std::string>("name");
    // PathOf joins names with a slash, so one inside a name would make paths ambiguous.
    if (part.name.empty() || part.name.find('/') != std::string::npos) {
        item["name"].Fail("must be a name without \"/\"");
    }
    if (item.Has("shape")) part.shape = ShapeOf(item["shape"]);
    item.Read("size", part.size);
    // Sizes of 0 are refused because building some solids, such as the sphere, divides by the
    // size.
    if (glm::any(glm::lessThanEqual(part.size, Vec3(0.f))) || glm::any(glm::greaterThan(part.size, Vec3(kMaxExtent)))) {
        item["size"].Fail(fmt::format("must be above 0 and at most {} units", kMaxExtent));
    }
    item.Read("round", part.round);
    if (part.round < 0.f) item["round"].Fail("must not be below 0");
    // A quarter of the shortest side: a size of 1.2 by 0.6 by 0.7 gets a radius of 0.15.
    if (part.shape == PartShape::RoundedBox && !item.Has("round")) {
        part.round = std::min({part.size.x, part.size.y, part.size.z}) / 4.f;
    }
    item.Read("at", part.at);
    item.Read("turn", part.turn);
    item.Read("offset", part.offset);
    item.Read("color", part.color);
    item.Read("texture", part.texture);
    part.isJoint = item.Get("joint", false);
    if (const auto bone = item.Find("bone")) {
        // Only joints become objects, so a bone on a fixed part would otherwise be dropped
        // unnoticed.
        if (!part.isJoint) bone->Fail("needs a joint: only joints move on their own");
        bone->AllowOnly({"shape", "size", "center", "mass"});
        // Starts from the part's own solid, so "size" and "offset" must have been read by now. The
        // offset serves as the centre because a joint's own frame is the space of its collider.
        BoneCollider collider{.size = part.size, .center = part.offset};
        if (bone->Has("shape")) {
            collider.shape = (*bone)["shape"].OneOf<BoneCollider::Shape>({{"box", BoneCollider::Shape::Box},
                                                                          {"sphere", BoneCollider::Shape::Sphere},
                                                                          {"capsule", BoneCollider::Shape::Capsule}});
        }
        bone->Read("size", collider.size);
        bone->Read("center", collider.center);
        bone->Read("mass", collider.mass);
        if (collider.mass <= 0.f) (*bone)["mass"].Fail("must be above 0 kilograms");
        part.bone = collider;
    }
    return part;
}

}  // namespace

// Turns first, then moves. The offset and size are left out, so that they shape this part's solid
// without shifting or stretching the parts below it.
Mat4 ModelPart::LocalMatrix() const {
    return glm::translate(Mat4(1.f), at) * glm::mat4_cast(Euler(turn));
}

Model Model::Parse(const Asset& asset) {
    asset.AllowOnly({"parts"});
    Model model;
    // What a parent's name stands for: one part, or the right and left copies of a mirrored one.
    std::vector<std::pair<std::string, std::vector<int>>> names;
    const auto lookUp = [&](std::string_view name) -> const std::vector<int>* {
        for (const auto& [known, indices] : names) {
            if (known == name) return &indices;
        }
        return nullptr;
    };
    const auto items = asset.Items("parts");
    if (items.empty()) asset.Fail("has no \"parts\"");
    for (const Asset& item : items) {
        ModelPart part = ReadPart(item);
        // A single -1 stands for the root, so a part without a parent still goes through the loop
        // below once.
        std::vector<int> parents{-1};
        if (const auto parent = item.Find("parent")) {
            const auto* found = lookUp(parent->As<std::string>());
            if (!found) parent->Fail(fmt::format("names no part before this one"));
            // Copied, because adding to names below may move its elements and leave the pointer
            // dangling.
            parents = *found;
        }
        // Two parents mean a mirrored one, whose children are doubled too: a "Hand" below a
        // mirrored "Arm" becomes "HandR" on "ArmR" and "HandL" on "ArmL". Naming "ArmR" as the
        // parent finds one index and so gives one part.
        const bool mirrored = item.Get("mirror", false) || parents.size() == 2;
        if (mirrored && parents.size() == 1) parents.push_back(parents[0]);
        std::vector<int> made;
        for (size_t side = 0; side < parents.size(); ++side) {
            // Each copy is reflected in its own parent's frame. Reflecting every step of a chain
            // reflects the whole chain, so a left hand needs no knowledge of its arm.
            ModelPart copy = side == 0 ? part : Reflected(part);
            if (mirrored) copy.name += side == 0 ? "R" : "L";
            // The bare name of a mirrored part is taken as well as its two copies' names. It is
            // added only after this loop, so the left copy does not clash with its own right one.
            if (lookUp(copy.name) || (mirrored && lookUp(part.name))) {
                item["name"].Fail(fmt::format("\"{}\" is the name of an earlier part", copy.name));
            }
            copy.parent = parents[side];
            model.parts.push_back(copy);
            const int index = int(model.parts.size() - 1);
            names.emplace_back(copy.name, std::vector<int>{index});
            made.push_back(index);
        }
        if (mirrored) names.emplace_back(part.name, made);
    }
    return model;
}

Model Model::Load(const std::string& path) {
    Model model = Parse(Asset::Load(path));
    model.name = std::filesystem::path(path).stem().string();
    return model;
}

int Model::Find(std::string_view partName) const {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == partName) return int(i);
    }
    return -1;
}

// A joint is its own answer, and -1 gives -1, so callers may pass a parent index unchecked.
int Model::JointOf(int part) const {
    while (part >= 0 && !parts[size_t(part)].isJoint) part = parts[size_t(part)].parent;
    return part;
}

std::string Model::PathOf(int part) const {
    std::string path;
    // Goes on from the joint's parent, since JointOf of the joint itself would return it again and
    // never end. For a fixed "HandR" on "ArmR" on "Hips" the path grows from "ArmR" to
    // "Hips/ArmR".
    for (int joint = JointOf(part); joint >= 0; joint = JointOf(parts[size_t(joint)].parent)) {
        path = path.empty() ? parts[size_t(joint)].name : parts[size_t(joint)].name + "/" + path;
    }
    return path;
}

Mat4 Model::MatrixInJoint(int part) const {
    Mat4 matrix(1.f);
    // Stops before the joint's own matrix, so a joint gets the identity. Each outer frame
    // multiplies from the left, as the walk goes from the part outwards.
    for (int at = part; at >= 0 && !parts[size_t(at)].isJoint; at = parts[size_t(at)].parent) {
        matrix = parts[size_t(at)].LocalMatrix() * matrix;
    }
    return matrix;
}

Mat4 Model::MatrixInModel(int part) const {
    Mat4 matrix(1.f);
    for (int at = part; at >= 0; at = parts[size_t(at)].parent) matrix = parts[size_t(at)].LocalMatrix() * matrix;
    return matrix;
}

Geometry Model::RestGeometry() const {
    Geometry geometry;
    for (size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& part = parts[i];
        geometry.Append(Geometry::Make(part.shape, part.size, part.round),
                        MatrixInModel(int(i)) * glm::translate(Mat4(1.f), part.offset), part.color);
    }
    return geometry;
}

}  // namespace content
