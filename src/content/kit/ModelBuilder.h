#pragma once

#include <string>
#include <vector>

#include "content/kit/Model.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content {

/// What building a model made.
struct BuiltModel {
    /// Each joint's object with its path below the root, "Hips/Spine/ArmL", in the model's order.
    std::vector<std::pair<std::string, GameObject*>> joints;
    /// One for the parts fixed to the root and one for each joint that holds parts, each on a child named "Mesh".
    std::vector<MeshRenderer*> renderers;

    /// The joint at that path; a missing one is an error.
    GameObject& Joint(std::string_view path) const;
};

/// Builds the model below `root`. Each joint becomes a child object named after it, below its parent joint, and the
/// parts fixed to a joint (or to the root) are merged into one mesh on a child of it named "Mesh", one sub-mesh for
/// each texture, so that they cost one draw each. Renderers sit apart from the joints because their layers change
/// with a body's side while a joint's bone collider keeps its own. With `withBones`, each joint that has a bone
/// carries its collider, switched off until a ragdoll switches it on.
BuiltModel BuildModel(GameObject& root, const Model& model, bool withBones = false);
/// A template named after the model that builds it, bones included. Its copies share their meshes and materials.
Template ModelTemplate(const Model& model);

/// The texture recipe at `path` as a texture, drawn once per application and then shared.
TexturePtr LoadTexture(const std::string& path);
/// The material that parts with this texture (or, for an empty path, with colour alone) share: lit, with the parts'
/// colours in their corners.
MaterialPtr PartMaterial(const std::string& texture);

}  // namespace content
