#pragma once

#include <string_view>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

/// Where a `Singleton` service comes from when no scene holds one. A service declares it as
/// `static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};`; without one it is only found.
struct SingletonAttribute {
    std::string_view name;       ///< The template resource that builds the service; empty: none.
    bool isDontDestroy = false;  ///< An instance found in a scene survives scene loads.
};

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
    };
    static Slot& GetSlot() { return platform::AppState<Slot>(); }
};

}  // namespace game
