#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

/// A loaded scene, which owns its root objects.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex);

    const std::string& Name() const { return node.name; }
    /// Its place in the build list; -1 for a scene that is not in it.
    int BuildIndex() const { return buildIndex; }

    GameObject& Create(std::string name, const Vec3& position = {});
    /// Makes `object` a root of this scene, keeping its world pose.
    void MoveHere(GameObject& object);
    size_t RootCount() const { return node.ChildCount(); }
    GameObject& RootAt(size_t index) const { return node.Child(index); }

    /// The scene's components of a kind, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        return node.GetAllInChildren<T>(includeInactive);
    }

private:
    friend class SceneManager;
    friend class Template;

    GameObject node;  ///< The hidden parent of the roots.
    int buildIndex;
};

}  // namespace platform
