#pragma once

#include <climits>

#include "platform/math/Math.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A two-finger reading of the screen: a finger landing on the left half steers, one on the right half holds the
/// trigger. Nothing in the game reads it; the first instance is kept and a later one removes its object.
class FPSPlayerInput : public platform::Component {
public:
    /// Pixels of drag from the steering finger's landing point that make a full deflection.
    static constexpr float kFullDeflection = 300.f;
    /// The finger id that stands for no finger.
    static constexpr int kNoFinger = INT_MAX;

    /// Null when there is none.
    static FPSPlayerInput* Instance() { return platform::AppState<Slot>().instance.Get(); }

    bool trigger = false;                ///< A trigger finger is down.
    platform::Vec2 touchDirection{0.f};  ///< Each axis from -1 to 1.
    platform::Vec2 touchOrigin{-1.f};    ///< Where the steering finger landed, in pixels; x is -1 without one.
    bool triggerBuffer = true;           ///< Read by nothing.

private:
    struct Slot {
        platform::Ref<FPSPlayerInput> instance;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int directionFinger = kNoFinger;
    int triggerFinger = kNoFinger;
};

}  // namespace game
