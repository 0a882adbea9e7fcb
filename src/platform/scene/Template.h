#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;

/// A named recipe that builds a wired object tree. Copies of the handle are the same template; a default one is empty.
class Template {
public:
    /// Fills in the root that it is given. No hook runs before it returns.
    using Recipe = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A copy outside every scene, whose hooks never run: for reading the template's fields.
    GameObject& Prototype() const;
    /// A copy below `parent`, with the recipe's pose as its local one; without a parent, a root of the main scene.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// A copy that has this world pose before its first hook runs.
    GameObject& Instantiate(const Vec3& position, const Quat& rotation = {}, GameObject* parent = nullptr) const;

private:
    struct Data;

    Data& RequireData() const;
    std::unique_ptr<GameObject> Build() const;

    std::shared_ptr<Data> data;
};

/// A template whose root carries a `T`. Declaring one needs only a forward declaration of `T`.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;
    TemplateOf(Template untyped) : Template(std::move(untyped)) {}

    const T* operator->() const { return &ComponentOf(Prototype()); }
    const T& operator*() const { return ComponentOf(Prototype()); }

    T& Instantiate(GameObject* parent = nullptr) const { return ComponentOf(Template::Instantiate(parent)); }
    T& Instantiate(const Vec3& position, const Quat& rotation = {}, GameObject* parent = nullptr) const {
        return ComponentOf(Template::Instantiate(position, rotation, parent));
    }

private:
    static T& ComponentOf(auto& root) { return root.template Require<T>(); }
};

/// Templates that are found by name.
namespace resources {
void Register(const Template& resource);
/// Empty when there is none of that name.
Template Find(std::string_view name);
}  // namespace resources

}  // namespace platform
