/*
 * Builds object trees from a named recipe, outside every scene, and then attaches them. Copies of
 * a `Template` share one `Data`, and thus one prototype, built on first use. An empty template can
 * be held and asked for its name, but building from it throws.
 */
#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>

#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/detail/Lifecycle.h"

namespace platform {

struct Template::Data {
    std::string name;
    Recipe recipe;
    std::unique_ptr<GameObject> prototype;
};

Template::Template(std::string name, Recipe recipe)
    : data(std::make_shared<Data>(Data{std::move(name), std::move(recipe), nullptr})) {}

const std::string& Template::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

GameObject& Template::Prototype() const {
    Data& held = RequireData();
    // The prototype gets no `source`: that would make `Data` hold a shared pointer to itself and
    // never be freed.
    if (!held.prototype) held.prototype = Build();
    return *held.prototype;
}

GameObject& Template::Instantiate(GameObject* parent) const {
    std::unique_ptr<GameObject> root = Build();
    root->source = *this;
    GameObject& target = parent ? *parent : Scenes().Main().node;
    return target.Attach(std::move(root), false);
}

GameObject& Template::Instantiate(const Vec3& position, const Quat& rotation, GameObject* parent) const {
    std::unique_ptr<GameObject> root = Build();
    root->source = *this;
    GameObject& target = parent ? *parent : Scenes().Main().node;
    GameObject& placed = Lifecycle::Link(target, std::move(root), false);
    // Set between linking and `UpdateActivity`, so that whatever activation runs finds the object
    // in place; `Attach` would do both steps at once.
    placed.SetPose(position, rotation);
    Lifecycle::UpdateActivity(placed);
    return placed;
}

Template::Data& Template::RequireData() const {
    if (!data) throw std::logic_error("the template is empty");
    return *data;
}

std::unique_ptr<GameObject> Template::Build() const {
    const Data& held = RequireData();
    auto root = std::make_unique<GameObject>(held.name);
    if (held.recipe) held.recipe(*root);
    return root;
}

namespace resources {

namespace {
struct Registry {
    std::map<std::string, Template, std::less<>> byName;
};
}  // namespace

void Register(const Template& resource) {
    // A later template of the same name replaces the earlier one.
    AppState<Registry>().byName.insert_or_assign(resource.Name(), resource);
}

Template Find(std::string_view name) {
    const auto& byName = AppState<Registry>().byName;
    // `std::less<>` lets the map compare a `string_view` without building a string.
    const auto found = byName.find(name);
    return found == byName.end() ? Template() : found->second;
}

}  // namespace resources

}  // namespace platform
