#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace game {

/// Where a `Singleton` service comes from when no scene holds one. A service declares it as
/// `static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};`; without one it is only found.
struct SingletonAttribute {
    std::string_view name;       ///< The template resource that builds the service; empty: none.
    bool isDontDestroy = false;  ///< An instance found in a scene survives scene loads.
};

namespace detail {
/// The class's own name without its namespaces ("SoundManager"), for objects made from a service's template.
std::string ServiceObjectName(const std::type_info& type);
}  // namespace detail

/// Base of scene services reached through `Instance()`. The first access adopts the first instance in the loaded scenes
/// (destroying the others) or builds one from the type's template resource; a later duplicate destroys itself.
template <class T>
class Singleton : public platform::Component {
public:
    /// Null when there is none and none can be made.
    static T* Instance();
    static void SetInstance(T* instance) {
        GetSlot().instance = instance;
        GetSlot().instantiated = instance != nullptr;
    }
    static bool Instantiated() { return GetSlot().instantiated; }

protected:
    /// Runs after the duplicate test, in every case.
    virtual void OnAwake() {}
    virtual void Init() {}
    /// This object found a duplicate at creation and is destroying itself.
    bool isDestroy = false;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Slot {
        platform::Ref<T> instance;
        bool instantiated = false;
        /// Instances whose creation hook has run and kept them, in the order of creation.
        std::vector<platform::Ref<T>> awake;
    };
    static Slot& GetSlot() { return platform::AppState<Slot>(); }
    static constexpr SingletonAttribute Attribute() {
        if constexpr (requires { T::kSingleton; }) {
            return T::kSingleton;
        } else {
            return {};
        }
    }
};

template <class T>
T* Singleton<T>::Instance() {
    Slot& slot = GetSlot();
    if (slot.instantiated && slot.instance) return slot.instance.Get();
    constexpr SingletonAttribute attribute = Attribute();
    std::vector<T*> found = platform::Scenes().FindAll<T>();
    std::erase_if(found, [](T* service) { return service->isDestroy || service->IsDestroyed(); });
    if (!found.empty()) {
        for (size_t i = 1; i < found.size(); ++i) {
            found[i]->isDestroy = true;
            platform::Destroy(found[i]->Node());
        }
        slot.instance = found.front();
        if (attribute.isDontDestroy) platform::Scenes().KeepAcrossLoads(found.front()->Node().Root());
    } else {
        if (attribute.name.empty()) return nullptr;
        const platform::Template resource = platform::resources::Find(attribute.name);
        if (!resource) return nullptr;
        platform::GameObject& object = resource.Instantiate();
        T* service = object.GetInChildren<T>(true);
        if (!service) {
            platform::Destroy(object);
            return nullptr;
        }
        object.name = detail::ServiceObjectName(typeid(T));
        slot.instance = service;
    }
    slot.instantiated = true;
    return slot.instance.Get();
}

template <class T>
void Singleton<T>::Awake() {
    Slot& slot = GetSlot();
    std::erase_if(slot.awake, [](const platform::Ref<T>& service) { return !service || service->isDestroy; });
    isDestroy = !slot.awake.empty();
    if (isDestroy) {
        platform::Destroy(Node());
    } else {
        slot.awake.emplace_back(static_cast<T*>(this));
    }
    OnAwake();
}

template <class T>
void Singleton<T>::OnDestroy() {
    Slot& slot = GetSlot();
    std::erase_if(slot.awake, [this](const platform::Ref<T>& service) { return service.Get() == this; });
    // The next access looks again. A duplicate going away leaves the instance as it was.
    if (!isDestroy) slot.instantiated = false;
}

}  // namespace game
