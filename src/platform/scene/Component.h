#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class GameObject;

/// One aspect of a scene object, which owns it. It is made by `GameObject::Add`, and the frame loop calls its hooks.
class Component : public Object {
public:
    /// The scene object that carries this component. Not available in a constructor.
    GameObject& Node() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isInWorld; }
    /// Rises with every component made, and so orders them the same way in every run.
    uint64_t Serial() const { return serial; }

    /// Runs `routine` at once up to its first wait. It stops when the object is deactivated or destroyed, and on an
    /// inactive object it does not start.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Asks for `OnMoved`. Call it from the constructor.
    void WatchMoves() { watchesMoves = true; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scheduler;

    /// Once, when the object first becomes active in the hierarchy, with its whole tree or scene wired.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after every `Awake` of the scene.
    virtual void Start() {}
    // A component that does not override an update is asked once and then costs nothing.
    virtual void FixedUpdate() { wantedUpdates &= ~kFixedUpdate; }
    virtual void Update() { wantedUpdates &= ~kUpdate; }
    virtual void LateUpdate() { wantedUpdates &= ~kLateUpdate; }
    virtual void OnDisable() {}
    /// Only if `Awake` ran.
    virtual void OnDestroy() {}

    /// For the platform's own components: they join their systems before any `Awake` or `OnEnable` of the same
    /// activation, and leave them after its last `OnDisable`. These must not call game code.
    virtual void OnEnterWorld() {}
    virtual void OnLeaveWorld() {}
    /// The world pose changed. Not called again until someone has read that pose, so note it and read the pose later.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}

    static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;

    GameObject* node = nullptr;
    uint64_t serial = 0;
    uint32_t hostedRoutines = 0;
    uint8_t wantedUpdates = kFixedUpdate | kUpdate | kLateUpdate;
    uint8_t listedUpdates = 0;
    bool isEnabled = true;
    bool isInWorld = false;
    bool hasAwoken = false;
    bool isRunning = false;  ///< Between `OnEnable` and `OnDisable`.
    bool hasStarted = false;
    bool watchesMoves = false;
};

}  // namespace platform
