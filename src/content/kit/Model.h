#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/Asset.h"
#include "content/kit/Geometry.h"

namespace content {

/// How one bone of a ragdoll collides, in its joint's space.
struct BoneCollider {
    enum class Shape : uint8_t { Box = 0, Sphere = 1, Capsule = 2 };

    Shape shape = Shape::Box;
    Vec3 size{1.f};  ///< Units across x, y and z; a sphere takes the largest, a capsule its width and height.
    Vec3 center;
    float mass = 1.f;  ///< Kilograms.
};

/// One solid of a model.
struct ModelPart {
    std::string name;
    int parent = -1;  ///< The part that it hangs from, which comes before it; -1 for the model's root.
    PartShape shape = PartShape::Box;
    Vec3 size{1.f};     ///< Units across x, y and z.
    float round = 0.f;  ///< The rounded box's radius, in units.
    Vec3 at;            ///< Its origin in its parent's frame: where it turns about, as a shoulder does for an arm.
    Vec3 turn;          ///< Degrees, applied about z, then x, then y.
    Vec3 offset;        ///< The solid's centre from its origin, in its own frame.
    Color color = colors::kWhite;
    std::string texture;   ///< A texture recipe's path, such as "textures/face.json"; empty for colour alone.
    bool isJoint = false;  ///< Its own object, which clips move and ragdolls address; else fixed to its parent.
    std::optional<BoneCollider> bone;

    /// Its frame in its parent's.
    Mat4 LocalMatrix() const;
};

/// A model made of simple solids in a tree: a body, a gun, a hat. Built into objects, its joints become a tree of
/// child objects named after them, and every other part is merged into the mesh of the joint that it hangs from.
///
///     {"parts": [
///         {"name": "Hips", "shape": "rounded", "size": [1.2, 0.6, 0.7], "round": 0.2, "at": [0, 1.9, 0],
///          "color": "#3b5dc9", "joint": true},
///         {"name": "Arm", "parent": "Hips", "mirror": true, "shape": "capsule", "size": [0.4, 1.5, 0.4],
///          "at": [0.8, 1.2, 0], "offset": [0, -0.6, 0], "turn": [0, 0, 10], "joint": true,
///          "bone": {"shape": "capsule", "mass": 3}},
///         {"name": "Hand", "parent": "Arm", "shape": "sphere", "size": 0.45, "at": [0, -1.4, 0], "color": "#f1c27d"}]}
///
/// A part reads "name", "parent" (a part before it; the model's root when absent), "shape" ("box", "rounded",
/// "sphere", "cylinder", "capsule", "cone" or "wedge"), "size" (units, or one number for all three), "round",
/// "at", "turn", "offset", "color", "texture" (a texture recipe, tinted by the colour), "joint" and "bone" (a
/// joint's ragdoll collider: "shape" "box", "sphere" or "capsule", "size" and "center" defaulting to the part's
/// own, and "mass"). With "mirror": true the part is written as its right-hand one (+x) and comes twice, as
/// "<name>R" and as "<name>L" reflected across x, and so do the parts below it.
struct Model {
    std::string name;
    std::vector<ModelPart> parts;

    /// Reads a model from its file's contents; it is left unnamed.
    static Model Parse(const Asset& asset);
    /// Reads the model file at `path`, such as "models/human.json"; the model is named after the file.
    static Model Load(const std::string& path);

    /// The index of the part of that name; -1 for none.
    int Find(std::string_view partName) const;
    /// The nearest joint at or above the part; -1 for the model's root.
    int JointOf(int part) const;
    /// The names of the joints from the root down to the part's joint, "Hips/Spine/ArmL", as clips address it; empty
    /// for a part fixed to the root.
    std::string PathOf(int part) const;
    /// The part's frame in the frame of its joint, or of the root, as `JointOf` gives.
    Mat4 MatrixInJoint(int part) const;
    /// The part's frame in the model's root frame, at rest.
    Mat4 MatrixInModel(int part) const;
    /// Every part's solid in the model's root frame at rest, tinted by its colour.
    Geometry RestGeometry() const;
};

}  // namespace content
