/*
 * Builds the state machine asset that animators play and turns names into vector indices while
 * doing so, so transitions, blend states and speed parameters hold plain integers. Names are
 * hashed, looked up by linear search, and refused with an exception when they are missing,
 * repeated or of an unsuitable type. Adding a state also registers the channels that its clips
 * key, which lays out one pose of floats shared by every state. Parameters, states and channels
 * are only ever appended here, so an index handed out earlier stays valid.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/animation/Animator.h"

namespace platform {

namespace {

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

}  // namespace

// The name is resolved at the time of the call, so the parameter must already be declared. When
// the lookup throws, the previous speed parameter stays in place.
AnimatorState& AnimatorState::SetSpeedParameter(std::string_view parameter) {
    speedParameter = owner.RequireParameter(parameter, {ParameterType::Float});
    return *this;
}

bool StateInfo::IsName(std::string_view name) const {
    return nameHash == Animator::Hash(name);
}

// Each clip must be non-null, since its name is read before `AddState` checks it. Two clips of one
// name throw. An empty list gives a controller without states, whose default index is still 0.
std::shared_ptr<AnimatorController> AnimatorController::OfClips(
    const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& clip : clips) controller->AddState(clip->Name(), clip);
    return controller;
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, double defaultValue) {
    // Taken before `name` is moved away below. Uniqueness is judged by hash, so two different
    // names that share a hash also count as a repeat.
    const int hash = Animator::Hash(name);
    if (ParameterIndex(hash) >= 0) throw std::invalid_argument(fmt::format("parameter \"{}\" is declared twice", name));
    // A trigger starts unset whatever default is passed, and a bool is stored as exactly 0 or 1: a
    // default of 5 becomes 1.
    if (type == ParameterType::Trigger) defaultValue = 0.;
    if (type == ParameterType::Bool) defaultValue = defaultValue != 0. ? 1. : 0.;
    parameters.push_back({std::move(name), hash, type, defaultValue});
    return *this;
}

int AnimatorController::ParameterIndex(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) return int(i);
    }
    return -1;
}

int AnimatorController::StateIndex(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i]->hash == hash) return int(i);
    }
    return -1;
}

int AnimatorController::RequireParameter(std::string_view name, std::initializer_list<ParameterType> types) const {
    const int index = ParameterIndex(Animator::Hash(name));
    if (index < 0) throw std::invalid_argument(fmt::format("the controller has no parameter \"{}\"", name));
    const ParameterType type = parameters[size_t(index)].type;
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        throw std::invalid_argument(
            fmt::format("parameter \"{}\" is a {}, which does not serve here", name, TypeName(type)));
    }
    return index;
}

int AnimatorController::RequireState(std::string_view name) const {
    const int index = StateIndex(Animator::Hash(name));
    if (index < 0) throw std::invalid_argument(fmt::format("the controller has no state \"{}\"", name));
    return index;
}

AnimatorState& AnimatorController::NewState(std::string name) {
    const int hash = Animator::Hash(name);
    if (StateIndex(hash) >= 0) throw std::invalid_argument(fmt::format("state \"{}\" is declared twice", name));
    // The constructor is private, open to this class as a friend, so `std::make_unique` could not
    // call it. Holding states by pointer keeps returned references valid when the vector grows.
    states.push_back(std::unique_ptr<AnimatorState>(new AnimatorState(*this, std::move(name))));
    states.back()->hash = hash;
    return *states.back();
}

AnimatorState::Motion AnimatorController::MotionOf(float threshold, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw std::invalid_argument("a state needs a clip");
    AnimatorState::Motion motion{threshold, std::move(clip), {}};
    // Clips that key the same path, channel and property share one entry. A new entry starts where
    // the pose ends so far: if two new channels were 3 and 4 floats wide, they would get offsets 0
    // and 3, and `poseSize` would end at 7.
    for (const ClipCurve& curve : motion.clip->Curves()) {
        size_t found = 0;
        while (found < channels.size() &&
               !(channels[found].path == curve.path && channels[found].channel == curve.channel &&
                 channels[found].property == curve.property)) {
            ++found;
        }
        if (found == channels.size()) {
            channels.push_back({curve.path, curve.channel, curve.property, poseSize});
            poseSize += ChannelWidth(curve.channel);
        }
        // Pushed once per curve, shared or new, so entry i belongs to curve i of the clip.
        motion.channels.push_back(uint16_t(found));
    }
    return motion;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Comes before `NewState` so that a null clip throws without leaving an empty state behind.
    AnimatorState::Motion motion = MotionOf(0.f, std::move(clip));
    AnimatorState& state = NewState(std::move(name));
    state.motions.push_back(std::move(motion));
    return state;
}

AnimatorState& AnimatorController::AddBlendState(std::string name, std::string_view parameter,
                                                 std::vector<BlendChild> children) {
    const int blendParameter = RequireParameter(parameter, {ParameterType::Float});
    if (children.empty()) throw std::invalid_argument(fmt::format("blend state \"{}\" has no clips", name));
    std::vector<AnimatorState::Motion> motions;
    for (auto& child : children) {
        // Written as a negated `>` so that equal thresholds and NaN fail too: 0, 0.5, 0.5 throws
        // at the third child. Neighbouring thresholds therefore always differ.
        if (!motions.empty() && !(child.threshold > motions.back().threshold)) {
            throw std::invalid_argument(fmt::format("thresholds of blend state \"{}\" must rise", name));
        }
        motions.push_back(MotionOf(child.threshold, std::move(child.clip)));
    }
    // The state is created last, so a refused child adds no state, and `name` is still intact for
    // the messages above.
    AnimatorState& state = NewState(std::move(name));
    state.blendParameter = blendParameter;
    state.motions = std::move(motions);
    return state;
}

void AnimatorController::SetDefaultState(std::string_view state) {
    defaultState = RequireState(state);
}

// Shared by all three kinds of transition. `to` is taken as given: callers pass an index from
// `RequireState` or `kExit`.
AnimatorTransition AnimatorController::Resolve(int to, const TransitionSettings& settings) const {
    // With neither a condition nor an exit time, nothing would hold the transition back.
    if (settings.conditions.empty() && !settings.hasExitTime) {
        throw std::invalid_argument("a transition needs a condition or an exit time");
    }
    AnimatorTransition transition{to,
                                  {},
                                  settings.hasExitTime,
                                  settings.exitTime,
                                  std::max(settings.duration, 0.f),
                                  settings.canTransitionToSelf};
    // The mode decides which parameter types are accepted, so a mismatch such as `Greater` on a
    // bool throws at build time. The threshold is copied for every mode.
    for (const Condition& condition : settings.conditions) {
        int parameter = 0;
        switch (condition.mode) {
            case ConditionMode::If:
            case ConditionMode::IfNot:
                parameter = RequireParameter(condition.parameter, {ParameterType::Bool, ParameterType::Trigger});
                break;
            case ConditionMode::Greater:
            case ConditionMode::Less:
                parameter = RequireParameter(condition.parameter, {ParameterType::Float, ParameterType::Int});
                break;
            case ConditionMode::Equals:
            case ConditionMode::NotEqual:
                parameter = RequireParameter(condition.parameter, {ParameterType::Int});
                break;
        }
        transition.tests.push_back({parameter, condition.mode, condition.threshold});
    }
    return transition;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to, const TransitionSettings& settings) {
    const int source = RequireState(from);
    // Both names and the settings are resolved before the push, so a failure leaves the source
    // state's list unchanged.
    states[size_t(source)]->transitions.push_back(Resolve(RequireState(to), settings));
}

void AnimatorController::AddAnyStateTransition(std::string_view to, const TransitionSettings& settings) {
    anyStateTransitions.push_back(Resolve(RequireState(to), settings));
}

void AnimatorController::AddExitTransition(std::string_view from, const TransitionSettings& settings) {
    const int source = RequireState(from);
    // `kExit` is -1 and stands in the same list as real targets, so code that reads `to` must test
    // for it before indexing states.
    states[size_t(source)]->transitions.push_back(Resolve(AnimatorTransition::kExit, settings));
}

}  // namespace platform
