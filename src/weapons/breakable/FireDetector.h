#pragma once

#include <vector>

#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Rigidbody;
}

namespace game {

class Fire;

/// A trigger that notes the fire spots it touches; leaving one stops its putting out.
class FireDetector : public platform::Component, public platform::TriggerListener {
public:
    /// A detector of its own object "FireDetector" under `parent`, at the parent's pose, with one trigger of kind `C`.
    template <class C>
    static FireDetector& Create(platform::GameObject& parent) {
        auto& detector = parent.CreateChild("FireDetector").Add<FireDetector>();
        detector.Init<C>();
        return detector;
    }
    /// Destroys the detector's object, if any.
    static void Remove(FireDetector* detector);

    /// Replaces every trigger by one of kind `C`.
    template <class C>
    void Init() {
        for (const platform::Ref<platform::Collider>& collider : colliders) {
            if (collider) platform::Destroy(*collider);
        }
        colliders.clear();
        AddCollider<C>();
    }
    /// Adds a trigger of kind `C`.
    template <class C>
    C& AddCollider() {
        C& collider = Node().Add<C>();
        collider.SetTrigger(true);
        colliders.emplace_back(&collider);
        return collider;
    }

    const std::vector<platform::Ref<platform::Collider>>& Colliders() const { return colliders; }
    /// The fire spots in contact.
    const std::vector<platform::Ref<Fire>>& GetFire() const { return fires; }
    platform::Rigidbody* Body() const { return body.Get(); }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void Awake() override;

    platform::Ref<platform::Rigidbody> body;
    std::vector<platform::Ref<platform::Collider>> colliders;
    std::vector<platform::Ref<Fire>> fires;
};

}  // namespace game
