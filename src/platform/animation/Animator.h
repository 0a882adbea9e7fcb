#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace platform {

class AnimatorSystem;
class GameObject;

/// Plays a controller on the object tree below its object, once a frame in game time after navigation. It runs
/// whether or not anything draws the tree; disabled or inactive, it costs nothing.
///
/// Parameters that the controller lacks, or that are of another type, are ignored when set; missing ones read as 0.
/// `Play` and `CrossFade` take effect in the animator's next step, in which the state's behaviours hear of them. Each
/// step writes every channel that some clip of the controller drives; a channel that the playing clips do not key goes
/// back to the pose that it had when first bound.
class Animator final : public Component {
public:
    ~Animator() override;

    /// The hash of a parameter or state name, the same in every run.
    static int Hash(std::string_view name);

    float speed = 1.f;  ///< Multiplies the time of every state and cross-fade; below 0 counts as 0.
    /// When false, deactivating or disabling the animator sends it back to its default state with default parameters.
    bool keepStateOnDisable = false;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    /// Swaps the controller: parameters start from its defaults, and its default state plays.
    void SetController(std::shared_ptr<const AnimatorController> newController);

    void SetFloat(int hash, float value) { Set(hash, value, ParameterType::Float); }
    void SetInteger(int hash, int value) { Set(hash, value, ParameterType::Int); }
    void SetBool(int hash, bool value) { Set(hash, value ? 1. : 0., ParameterType::Bool); }
    /// Stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(int hash) { Set(hash, 1., ParameterType::Trigger); }
    void ResetTrigger(int hash) { Set(hash, 0., ParameterType::Trigger); }
    float GetFloat(int hash) const { return float(Get(hash)); }
    int GetInteger(int hash) const { return int(Get(hash)); }
    bool GetBool(int hash) const { return Get(hash) != 0.; }
    bool IsTriggerSet(int hash) const { return Get(hash) != 0.; }
    bool HasParameter(int hash) const { return controller && controller->ParameterIndex(hash) >= 0; }

    void SetFloat(std::string_view name, float value) { SetFloat(Hash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(Hash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(Hash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(Hash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(Hash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(Hash(name)); }

    /// Cuts to a state. Without a time it starts from 0, unless it is the state that plays already, which goes on.
    void Play(int stateHash, std::optional<float> normalizedTime = {});
    void Play(std::string_view state, std::optional<float> normalizedTime = {}) { Play(Hash(state), normalizedTime); }
    /// Fades from the current pose into a state over `seconds`; times as for `Play`.
    void CrossFade(int stateHash, float seconds, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime = {}) {
        CrossFade(Hash(state), seconds, normalizedTime);
    }

    /// The state that plays, or that a cross-fade goes to; all zero before the first step.
    StateInfo CurrentState() const;
    bool IsInTransition() const { return fading; }

    /// The handlers that clip events of this name call, such as "OnAttackFrame". Add with the handling component as the
    /// owner, so that the handler goes with it.
    Event<>& OnClipEvent(std::string_view function);

    /// Lets clips key `property`: each step that the value changes, `set` receives it. `restValue` is what a step
    /// writes while no playing clip keys the property. The binding ends with `owner`, when one is given.
    void BindProperty(std::string property, float restValue, std::function<void(float)> set, Object* owner = nullptr);

private:
    friend class AnimatorSystem;

    /// A state as it plays.
    struct Playing {
        int state = -1;
        float normalized = 0.f;
        float stepFrom = 0.f;  ///< The last step's span of normalised time.
        float stepTo = 0.f;
        bool isFresh = true;  ///< The next step's span includes its start, so an event at the start fires.
    };

    struct Binding {
        Ref<GameObject> target;  ///< For transform channels.
        int property = -1;       ///< Index into `properties`.
    };

    struct Property {
        std::string name;
        float rest;
        std::function<void(float)> set;
        Ref<Object> owner;
        bool isOwned;
        float written;
    };

    /// A channel's pose before any clip moved it.
    struct Rest {
        Ref<GameObject> target;
        ClipChannel channel;
        std::array<float, 4> value;
    };

    struct Request {
        int state = -1;
        std::optional<float> normalizedTime;
        float fade = 0.f;
    };

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Set(int hash, double value, ParameterType type);
    double Get(int hash) const;

    /// One step of `seconds` of game time.
    void Step(float seconds);
    void Bind();
    void ApplyController(std::shared_ptr<const AnimatorController> newController);
    void ResetState();
    void NotifyEnabled(bool enabled);
    void CheckTransitions();
    void Take(const AnimatorTransition& transition);
    bool Holds(const AnimatorTransition& transition) const;
    void Start(int state, std::optional<float> normalizedTime, float fadeSeconds);
    void Enter(Playing& playing);
    void Exit(Playing& playing);
    void Advance(Playing& playing, float seconds);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void Fire(const std::string& function);
    void Sample(const Playing& playing, float* pose);
    void SampleMotion(const AnimatorState::Motion& motion, float normalizedTime, float* pose) const;
    void Mix(float* pose, const float* other, float weight) const;
    void Write();
    void Apply(const std::vector<float>& pose);
    GameObject* Resolve(const std::string& path) const;
    const Rest& RestOf(GameObject& target, ClipChannel channel);
    bool IsLooping(int state) const;
    StateInfo InfoOf(const Playing& playing) const;
    float LengthOf(int state) const;
    /// The two motions of a state that play and the weight of the second.
    void BlendOf(int state, size_t& first, size_t& second, float& weight) const;

    std::shared_ptr<const AnimatorController> controller;
    std::shared_ptr<const AnimatorController> pendingController;
    std::vector<double> values;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< Per state.
    Playing current;
    Playing previous;
    float fade = 0.f;  ///< From 0 to 1 over a cross-fade.
    float fadeSeconds = 0.f;
    bool fading = false;
    bool previousIsFrozen = false;  ///< A cross-fade that began during another fades from a still pose.
    Request request;
    std::vector<Binding> bindings;  ///< Per channel of the controller.
    std::vector<float> restPose, currentPose, previousPose, scratchPose, outputPose;
    std::vector<Rest> rests;
    std::vector<Property> properties;
    std::vector<std::pair<std::string, std::unique_ptr<Event<>>>> clipEvents;
    AnimatorSystem* system = nullptr;
    size_t systemIndex = 0;
    bool isBound = false;
    bool isPrepared = false;
    bool isBusy = false;  ///< Inside a step or a round of callbacks: a new controller waits until it ends.
    bool hasPendingController = false;
    bool isEnabledForBehaviours = false;
    bool hasLeftWorld = false;
};

}  // namespace platform
