#pragma once

#include <vector>

#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class BreakableObject;

/// A trigger volume that lists the intact props inside it.
class FovTargetDetector : public platform::Component, public platform::TriggerListener {
public:
    platform::Rigidbody* GetRigidbody() const { return rigidbody.Get(); }
    std::vector<platform::Ref<platform::Collider>> Colliders;
    std::vector<platform::Ref<BreakableObject>> BreakableObjects;

    /// A new object below `parent` carrying a detector with one trigger of kind `T`.
    template <class T>
    static FovTargetDetector& Create(platform::GameObject& parent) {
        auto& detector = parent.CreateChild("FovTargetDetector").Add<FovTargetDetector>();
        detector.Init<T>();
        return detector;
    }
    /// Destroys the detector's object, when there is one.
    static void Remove(FovTargetDetector* detector);

    /// Replaces its triggers with one of kind `T`, and forgets what it had found.
    template <class T>
    void Init() {
        for (const platform::Ref<platform::Collider>& collider : Colliders) {
            if (platform::Collider* old = collider.Get()) platform::Destroy(*old);
        }
        Colliders.clear();
        BreakableObjects.clear();
        AddCollider<T>();
    }
    template <class T>
    T& AddCollider() {
        auto& collider = Node().Add<T>();
        collider.SetTrigger(true);
        Colliders.emplace_back(collider);
        return collider;
    }

private:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    platform::Ref<platform::Rigidbody> rigidbody;
};

}  // namespace game
