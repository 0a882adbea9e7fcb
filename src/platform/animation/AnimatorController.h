#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/StateBehaviour.h"

namespace platform {

enum class ParameterType : uint8_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

/// A test of a parameter. `If` and `IfNot` are for bools and triggers; `Equals` and `NotEqual` for ints.
enum class ConditionMode : uint8_t { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

/// How a transition is taken. It is taken when all its conditions hold and, with an exit time, once the state's
/// normalised time has reached it (for a looping state with an exit time below 1, each time a pass crosses it).
struct TransitionSettings {
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;              ///< Normalised time of the state being left.
    float duration = 0.f;              ///< Seconds of the cross-fade; 0 cuts.
    bool canTransitionToSelf = false;  ///< For transitions from any state.
};

/// One clip of a blend by a float parameter.
struct BlendChild {
    float threshold = 0.f;  ///< Parameter value at which this clip plays alone; rising from one child to the next.
    std::shared_ptr<const AnimationClip> clip;
};

/// A parameter that a controller declares.
struct AnimatorParameter {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    double defaultValue = 0.;
};

/// A transition with its names resolved.
struct AnimatorTransition {
    struct Test {
        int parameter;  ///< Index into the controller's parameters.
        ConditionMode mode;
        float threshold;
    };

    static constexpr int kExit = -1;  ///< `to` of a transition through the exit of the state machine.

    int to = 0;  ///< State index, or `kExit`.
    std::vector<Test> tests;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    bool canTransitionToSelf = false;
};

class AnimatorController;

/// A state of a controller: one clip or a 1D blend, a speed, transitions out, and behaviours.
class AnimatorState {
public:
    /// A clip of the state and, for each of the clip's curves, the controller channel that it drives.
    struct Motion {
        float threshold = 0.f;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<uint16_t> channels;
    };

    const std::string& Name() const { return name; }
    int Hash() const { return hash; }

    float speed = 1.f;  ///< Playback speed of the state, times its speed parameter when it has one.

    /// Multiplies the state's speed by a float parameter, such as an attack speed.
    AnimatorState& SetSpeedParameter(std::string_view parameter);
    int SpeedParameter() const { return speedParameter; }
    /// -1 for a single clip.
    int BlendParameter() const { return blendParameter; }
    const std::vector<Motion>& Motions() const { return motions; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

    /// Each animator that plays the controller makes its own `T(args...)`.
    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args... args) {
        makers.push_back([=] { return std::unique_ptr<StateBehaviour>(new T(args...)); });
        return *this;
    }
    const std::vector<std::function<std::unique_ptr<StateBehaviour>()>>& BehaviourMakers() const { return makers; }

private:
    friend class AnimatorController;

    AnimatorState(AnimatorController& owner, std::string name) : owner(owner), name(std::move(name)) {}

    AnimatorController& owner;
    std::string name;
    int hash = 0;
    int speedParameter = -1;
    int blendParameter = -1;
    std::vector<Motion> motions;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> makers;
};

/// A state machine asset that animators play, shared by all of them. Build it fully before it is played.
/// Names that it is built with must exist: parameters before the conditions that test them, states before their
/// transitions. A mistake is an `std::invalid_argument`.
class AnimatorController {
public:
    /// A channel that some clip of the controller drives.
    struct Channel {
        std::string path;  ///< Of the target below the animated root; empty for properties.
        ClipChannel channel = ClipChannel::Position;
        std::string property;
        int offset = 0;  ///< First float of the channel in a pose.
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    /// A controller with one state per clip, named after it, and no transitions; the first clip's state is the default.
    static std::shared_ptr<AnimatorController> OfClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips);

    AnimatorController& AddParameter(std::string name, ParameterType type, double defaultValue = 0.);
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    /// A state that blends its clips by a float parameter, synchronised in normalised time.
    AnimatorState& AddBlendState(std::string name, std::string_view parameter, std::vector<BlendChild> children);
    /// The first state added is the default one until this names another.
    void SetDefaultState(std::string_view state);

    void AddTransition(std::string_view from, std::string_view to, const TransitionSettings& settings);
    /// Checked before the current state's own transitions, in the order added.
    void AddAnyStateTransition(std::string_view to, const TransitionSettings& settings);
    /// Leaves the state machine: the state's behaviours hear `OnStateMachineExit`, then the default state plays.
    void AddExitTransition(std::string_view from, const TransitionSettings& settings);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    /// -1 when there is none with that hash.
    int ParameterIndex(int hash) const;
    size_t StateCount() const { return states.size(); }
    const AnimatorState& State(size_t index) const { return *states[index]; }
    /// -1 when there is none with that hash.
    int StateIndex(int hash) const;
    int DefaultState() const { return defaultState; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyStateTransitions; }
    const std::vector<Channel>& Channels() const { return channels; }
    /// Floats in a pose of every channel.
    int PoseSize() const { return poseSize; }

private:
    friend class AnimatorState;

    int RequireParameter(std::string_view name, std::initializer_list<ParameterType> types) const;
    int RequireState(std::string_view name) const;
    AnimatorState& NewState(std::string name);
    AnimatorState::Motion MotionOf(float threshold, std::shared_ptr<const AnimationClip> clip);
    AnimatorTransition Resolve(int to, const TransitionSettings& settings) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<Channel> channels;
    int defaultState = 0;
    int poseSize = 0;
};

}  // namespace platform
