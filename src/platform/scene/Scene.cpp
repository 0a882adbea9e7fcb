/*
 * Builds a scene around its hidden node: roots are simply that node's children, so creating or
 * moving one is ordinary parenting.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/detail/Lifecycle.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : node(std::move(name)), buildIndex(buildIndex) {
    Lifecycle::InitSceneNode(node, *this);
}

GameObject& Scene::Create(std::string name, const Vec3& position) {
    return node.CreateChild(std::move(name), position);
}

void Scene::MoveHere(GameObject& object) {
    object.SetParent(&node, true);
}

}  // namespace platform
