#pragma once

#include "content/kit/Asset.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace game {
class BreakableObject;
class Fire;
class Trap;
}  // namespace game

namespace content {

/// Turns its object about the vertical and bobs it: a pickup on show.
class ShowcaseSpin : public Component {
public:
    float degreesPerSecond = 90.f;
    float bobHeight = 0.15f;  ///< World units up and down.
    float bobSeconds = 1.6f;  ///< One bob up and down.

private:
    void Start() override;
    void Update() override;
    Vec3 rest{};
};

/// A pooled effect that plays each time it is taken from the pool; its `AutoDestructorFX` sends it back once its
/// particles have died.
class PooledEffect : public Component {
private:
    void OnEnable() override;
};

/// The level's fire spot is lit once the match begins, and the player who stands at a burning fire puts it out.
class FireKeeper : public Component {
public:
    Ref<Fire> fire;
    float reach = 3.f;  ///< World units from the fire within which the player puts it out.

private:
    void Start() override;
    void Update() override;
    bool isLit = false;
};

/// A prop that bursts open when the player bumps into it, as a treasure chest does.
class BumpToBreak : public Component {
public:
    Ref<BreakableObject> prop;
    float reach = 2.f;  ///< World units from the prop's edge to the player's middle.

private:
    void Update() override;
};

/// A mine's fuse: whoever steps into its trigger is blown up after a moment.
class MineFuse : public Component, public TriggerListener {
public:
    Ref<Trap> trap;
    float fuseSeconds = 0.4f;

    void OnTriggerEnter(Collider& other) override;

private:
    bool isLit = false;
};

}  // namespace content
