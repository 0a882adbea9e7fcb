#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;

/// A node of a scene: a pose, the components that give it meaning, and its children. It owns both.
class GameObject final : public Object, public Transform {
public:
    /// An empty root object of the main scene.
    static GameObject& Create(std::string name);
    /// An object outside every scene, whose hooks do not run.
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// The template that this object is the root of a copy of; empty otherwise.
    const Template& Source() const { return source; }
    /// Null outside every scene.
    Scene* GetScene() const;

    /// Null for a root object.
    GameObject* Parent() const;
    GameObject& Root();
    /// Null makes it a root of the scene that it is in.
    void SetParent(GameObject* newParent, bool keepWorldPose = true);
    GameObject& CreateChild(std::string childName, const Vec3& localPosition = {});
    size_t ChildCount() const { return children.size(); }
    GameObject& Child(size_t index) const { return *children.at(index); }
    /// True also for the object itself.
    bool IsBelow(const GameObject& ancestor) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    /// The first descendant of that name, depth first; null when there is none.
    GameObject* Find(std::string_view descendantName) const;
    /// As `Find`, but a missing descendant is an error.
    GameObject& At(std::string_view descendantName) const;

    /// Visits this object and then its descendants, depth first. `visit` must not change the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit, bool includeInactive = true) {
        visit(*this);
        for (const auto& child : children) {
            if (includeInactive || child->isActiveSelf) child->ForEachInTree(visit, includeInactive);
        }
    }

    /// On an object that is active in a scene, the component's `Awake` and `OnEnable` run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Get`, but a missing component is an error.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return *found;
    }

    /// Looks at this object and then at its ancestors.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParent<T>();
    }

    /// Looks at this object and then at its descendants, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children) {
            if (!includeInactive && !child->isActiveSelf) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        ForEachInTree(
            [&](GameObject& object) {
                for (const auto& component : object.components) {
                    if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
                }
            },
            includeInactive);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Objects that exist now, in scenes or not.
    static size_t Count();

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Template;

    void OnInvalidated() override;
    void Adopt(std::unique_ptr<Component> component);
    GameObject& Attach(std::unique_ptr<GameObject> child, bool keepWorldPose);
    std::unique_ptr<GameObject> Detach();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    GameObject* parent = nullptr;  ///< A root object's is the hidden node of its scene.
    Scene* scene = nullptr;        ///< Set on that hidden node alone.
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Template source;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool hasMoveWatchers = false;
    bool isBeingDestroyed = false;
};

/// Destroys the object with all that it owns at the end of the frame; it can be used until then.
void Destroy(GameObject& object);
/// Removes one component at the end of the frame.
void Destroy(Component& component);
/// Runs the object's last hooks now. Its memory lasts until the end of the frame, so callers up the stack are safe.
void DestroyImmediate(GameObject& object);

}  // namespace platform
