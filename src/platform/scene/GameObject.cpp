/*
 * Keeps the tree of scene nodes: an object owns its children and components and holds a plain
 * pointer to its parent. A root's `parent` is the hidden node of its scene, so `Parent` and `Root`
 * stop below that node while `GetScene` walks up to it. An object moves by passing from `Detach`
 * to `Lifecycle::Link`, and `Lifecycle::UpdateActivity` runs once it is linked.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/scene/SceneManager.h"
#include "platform/scene/detail/Lifecycle.h"

namespace platform {

GameObject& GameObject::Create(std::string name) {
    return Scenes().Main().Create(std::move(name));
}

GameObject::GameObject(std::string name) : name(std::move(name)) {
    ++Lifecycle::ObjectCount();
}

GameObject::~GameObject() {
    if (!scene) --Lifecycle::ObjectCount();
    // Children go before components, and components go from the back of the list. Implicit member
    // destruction would take `components` first, because it is declared after `children`.
    children.clear();
    while (!components.empty()) components.pop_back();
}

void GameObject::SetLayer(int newLayer) {
    if (layer == newLayer) return;
    layer = newLayer;
    for (const auto& component : components) {
        if (component->isInWorld) component->OnLayerChanged();
    }
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    Lifecycle::UpdateActivity(*this);
}

// Outside every scene the walk ends at the topmost object, whose `scene` is null.
Scene* GameObject::GetScene() const {
    const GameObject* object = this;
    while (object->parent) {
        if (object->parent->scene) return object->parent->scene;
        object = object->parent;
    }
    return object->scene;
}

GameObject* GameObject::Parent() const {
    return parent && !parent->scene ? parent : nullptr;
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->Parent()) object = object->parent;
    return *object;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    if (!parent) throw std::logic_error(fmt::format("\"{}\" belongs to no tree, so it cannot move", name));
    // For null, `Root().parent` is the hidden node of the current scene, or null in a tree outside
    // every scene.
    GameObject* target = newParent ? newParent : Root().parent;
    if (!target) throw std::logic_error(fmt::format("\"{}\" is in no scene to be a root of", name));
    if (target == parent) return;
    // `IsBelow` counts the object itself, so this refuses both itself and its descendants. It must
    // come before `Detach`: a throw after that would destroy the detached subtree.
    if (target->IsBelow(*this)) throw std::logic_error(fmt::format("\"{}\" cannot be below itself", name));
    Lifecycle::Link(*target, Detach(), keepWorldPose);
    Lifecycle::UpdateActivity(*this);
}

GameObject& GameObject::CreateChild(std::string childName, const Vec3& localPosition) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->SetLocalPosition(localPosition);
    return Attach(std::move(child), false);
}

bool GameObject::IsBelow(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

size_t GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return size_t(std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; }) -
                  siblings.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const size_t from = SiblingIndex();
    // The clamp turns SIZE_MAX from `SetAsLastSibling` into the last place. Of A, B, C, D, moving
    // B from 1 to 3 gives A, C, D, B, and moving D from 3 to 1 gives A, D, B, C; the siblings
    // between shift by one and keep their order.
    const size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        std::rotate(siblings.begin() + long(from), siblings.begin() + long(from) + 1, siblings.begin() + long(to) + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + long(to), siblings.begin() + long(from), siblings.begin() + long(from) + 1);
    }
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (GameObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

GameObject& GameObject::At(std::string_view descendantName) const {
    GameObject* found = Find(descendantName);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" has no descendant \"{}\"", name, descendantName));
    return *found;
}

size_t GameObject::Count() {
    return Lifecycle::ObjectCount();
}

void GameObject::OnInvalidated() {
    for (const auto& child : children) child->Invalidate();
    if (!hasMoveWatchers) return;
    for (const auto& component : components) {
        if (component->watchesMoves && component->isInWorld) component->OnMoved();
    }
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
    Lifecycle::Adopt(*this, std::move(component));
}

GameObject& GameObject::Attach(std::unique_ptr<GameObject> child, bool keepWorldPose) {
    GameObject& attached = Lifecycle::Link(*this, std::move(child), keepWorldPose);
    Lifecycle::UpdateActivity(attached);
    return attached;
}

// The object must have a parent, which `SetParent` checks first. The result is its sole owner, so
// dropping it destroys the object.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent->children;
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    // `base()` of a reverse iterator points one element further on, hence the `next`: for index 2,
    // `found.base()` is 3 and `next(found).base()` is 2. The slot is already empty, so erasing it
    // destroys nothing.
    siblings.erase(std::next(found).base());
    parent = nullptr;
    return self;
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string typeName = status == 0 && readable ? readable : type.name();
    // The demangled name is a malloc buffer that the caller must free, after the copy into
    // `typeName`. On failure it is null, which `free` accepts.
    std::free(readable);
    throw std::runtime_error(fmt::format("\"{}\" has no {}", name, typeName));
}

void Destroy(GameObject& object) {
    Lifecycle::QueueDestroy(object);
}

void Destroy(Component& component) {
    Lifecycle::QueueDestroy(component);
}

void DestroyImmediate(GameObject& object) {
    Lifecycle::DestroyNow(object);
}

}  // namespace platform
