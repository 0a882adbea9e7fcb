/*
 * Plays a controller's states on an object tree. Once per frame AnimatorSystem steps the joined
 * animators: a step takes a waiting request or else tests transitions, advances normalised times,
 * fires clip events, tells the behaviours, and lastly samples the clips into a flat array of
 * floats that is written to the tree. Prepare builds the parameter values and behaviours and Bind
 * resolves targets and rest values; both run when first needed and must precede any use of their
 * results. A controller swap asked for during a step waits until it ends.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace platform {

/// Steps the animators that are active and enabled, in the order in which they became so.
class AnimatorSystem : public Object {
public:
    AnimatorSystem() { Application::Current().At(FrameStage::Animation).Add(this, &AnimatorSystem::Step); }

    // An animator remembers its place in the list, so that Leave needs no search.
    void Join(Animator& animator) {
        animator.system = this;
        animator.systemIndex = animators.size();
        animators.push_back(&animator);
    }

    // The slot is emptied rather than erased, because an animator may leave while Step walks the
    // list, and erasing would shift the others away from their stored indices.
    void Leave(Animator& animator) {
        animators[animator.systemIndex] = nullptr;
        animator.system = nullptr;
        hasGaps = true;
    }

private:
    void Step() {
        const float seconds = Time::Delta();
        // Animators that join meanwhile wait for the next frame; those that leave are skipped.
        const size_t count = animators.size();
        // Walks by index, not by iterator, since a join during the loop may reallocate the list.
        for (size_t i = 0; i < count; ++i) {
            if (Animator* animator = animators[i]) animator->Step(seconds);
        }
        if (!hasGaps) return;
        size_t kept = 0;
        // Closes the gaps in order and renews the stored indices: A, null, C becomes A, C, and C's
        // index drops from 2 to 1.
        for (Animator* animator : animators) {
            if (!animator) continue;
            animator->systemIndex = kept;
            animators[kept++] = animator;
        }
        animators.resize(kept);
        hasGaps = false;
    }

    std::vector<Animator*> animators;
    bool hasGaps = false;
};

int Animator::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (const char c : name) {
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return int(hash);
}

Animator::~Animator() {
    if (system) system->Leave(*this);
}

// The reset applies only on a return to the world. On the first entry, parameters that were set
// beforehand are kept.
void Animator::OnEnterWorld() {
    AppState<AnimatorSystem>().Join(*this);
    if (hasLeftWorld && !keepStateOnDisable) ResetState();
}

void Animator::OnLeaveWorld() {
    if (system) system->Leave(*this);
    hasLeftWorld = true;
}

void Animator::OnEnable() {
    if (controller && !isPrepared) Prepare();
    NotifyEnabled(true);
}

void Animator::OnDisable() {
    NotifyEnabled(false);
}

// Repeated calls with the same value do nothing, so behaviours hear enables and disables in strict
// alternation.
void Animator::NotifyEnabled(bool enabled) {
    if (enabled == isEnabledForBehaviours) return;
    isEnabledForBehaviours = enabled;
    // While behaviours run, SetController only stores its argument; swapping at once would destroy
    // the lists being walked here. The old flag is restored because this can itself run inside a
    // step.
    const bool wasBusy = std::exchange(isBusy, true);
    for (auto& list : behaviours) {
        for (auto& behaviour : list) {
            Guarded([&] { enabled ? behaviour->OnEnable(*this) : behaviour->OnDisable(*this); });
        }
    }
    isBusy = wasBusy;
}

// Makes this animator's own behaviour objects, one list per state, so that a state's index also
// finds its behaviours.
void Animator::Prepare() {
    behaviours.clear();
    for (size_t i = 0; i < controller->StateCount(); ++i) {
        auto& list = behaviours.emplace_back();
        for (const auto& make : controller->State(i).BehaviourMakers()) list.push_back(make());
    }
    isPrepared = true;
    ResetState();
}

// The values run parallel to the controller's parameters, so they have to be rebuilt whenever the
// controller changes. With no state playing, the next step starts the default state unless a
// request names another.
void Animator::ResetState() {
    values.clear();
    if (controller) {
        for (const auto& parameter : controller->Parameters()) values.push_back(parameter.defaultValue);
    }
    current = previous = Playing{};
    fading = previousIsFrozen = false;
    request = Request{};
}

// When called from a behaviour, the swap is held until the end of a step; if several are asked for
// meanwhile, the last one wins.
void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    if (isBusy) {
        pendingController = std::move(newController);
        hasPendingController = true;
        return;
    }
    ApplyController(std::move(newController));
}

void Animator::ApplyController(std::shared_ptr<const AnimatorController> newController) {
    // Remembered first, since the next call clears the flag. The old behaviours hear their disable
    // before they are destroyed, and the new ones hear an enable only if the old were enabled.
    const bool wasEnabled = isEnabledForBehaviours;
    NotifyEnabled(false);
    // The tree goes back to its rest pose, so that the new controller's rests are the real ones.
    if (isBound) Apply(restPose);
    // Replaced only now, because applying the rest pose above still reads the old controller's
    // channels and bindings.
    controller = std::move(newController);
    isBound = isPrepared = false;
    behaviours.clear();
    ResetState();
    if (controller) Prepare();
    if (wasEnabled) NotifyEnabled(true);
}

void Animator::Set(int hash, double value, ParameterType type) {
    if (!controller) return;
    // Preparing on demand lets parameters be set before the animator was ever enabled; without it
    // there would be no values to write to.
    if (!isPrepared) Prepare();
    const int index = controller->ParameterIndex(hash);
    // An unknown name or a mismatched type is ignored without a message.
    if (index < 0 || controller->Parameters()[size_t(index)].type != type) return;
    // Integers drop their fraction towards zero: 2.7 is stored as 2 and -2.7 as -2.
    values[size_t(index)] = type == ParameterType::Int ? std::trunc(value) : value;
}

// Before preparation there are no stored values, so the controller's default is answered; an
// unknown parameter reads as 0.
double Animator::Get(int hash) const {
    if (!controller || !isPrepared) {
        const int index = controller ? controller->ParameterIndex(hash) : -1;
        return index < 0 ? 0. : controller->Parameters()[size_t(index)].defaultValue;
    }
    const int index = controller->ParameterIndex(hash);
    return index < 0 ? 0. : values[size_t(index)];
}

void Animator::Play(int stateHash, std::optional<float> normalizedTime) {
    CrossFade(stateHash, 0.f, normalizedTime);
}

// Only records the request. The next step starts the state, ahead of any transition, and a later
// call before that step replaces this one.
void Animator::CrossFade(int stateHash, float seconds, std::optional<float> normalizedTime) {
    const int state = controller ? controller->StateIndex(stateHash) : -1;
    if (state < 0) {
        Log::Warning(fmt::format("the animator of \"{}\" has no state with hash {}", Node().name, stateHash));
        return;
    }
    request = Request{state, normalizedTime, std::max(seconds, 0.f)};
}

StateInfo Animator::CurrentState() const {
    return InfoOf(current);
}

Event<>& Animator::OnClipEvent(std::string_view function) {
    for (auto& [name, event] : clipEvents) {
        if (name == function) return *event;
    }
    // Each event lives in its own allocation, so references handed out earlier stay valid when the
    // list grows.
    return *clipEvents.emplace_back(std::string(function), std::make_unique<Event<>>()).second;
}

// Binding a name again replaces its entry in place, so indices already held by the bindings remain
// right.
void Animator::BindProperty(std::string property, float restValue, std::function<void(float)> set, Object* owner) {
    size_t index = 0;
    while (index < properties.size() && properties[index].name != property) ++index;
    // NaN as the last written value equals nothing, so the first Apply is sure to call the setter.
    const Property bound{std::move(property), restValue,        std::move(set),
                         Ref<Object>(owner),  owner != nullptr, std::numeric_limits<float>::quiet_NaN()};
    if (index == properties.size()) {
        properties.push_back(bound);
    } else {
        properties[index] = bound;
    }
    // Bind will pick the property up if it has not run yet; afterwards the binding and its rest
    // value have to be patched here.
    if (!isBound) return;
    const auto& channels = controller->Channels();
    for (size_t k = 0; k < channels.size(); ++k) {
        if (channels[k].channel != ClipChannel::Property || channels[k].property != properties[index].name) continue;
        bindings[k].property = int(index);
        restPose[size_t(channels[k].offset)] = restValue;
    }
}

// Walks down one name at a time; an empty path gives the animator's own object, and the first of
// several children with the same name is taken. For "Body/ArmL" the names span 0 to 4 and 5 to 9,
// and start then becomes 10, which ends the loop.
GameObject* Animator::Resolve(const std::string& path) const {
    GameObject* object = &Node();
    size_t start = 0;
    while (object && start < path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        GameObject* found = nullptr;
        for (size_t i = 0; i < object->ChildCount() && !found; ++i) {
            if (object->Child(i).name == name) found = &object->Child(i);
        }
        object = found;
        start = end + 1;
    }
    return object;
}

// The value found at the first request is kept for that object and channel. A later Bind therefore
// gets the original rest, not whatever an animation has since written to the object.
const Animator::Rest& Animator::RestOf(GameObject& target, ClipChannel channel) {
    for (const Rest& rest : rests) {
        if (rest.target.Get() == &target && rest.channel == channel) return rest;
    }
    Rest rest{Ref<GameObject>(target), channel, {}};
    switch (channel) {
        case ClipChannel::Position: std::copy_n(&target.LocalPosition().x, 3, rest.value.begin()); break;
        case ClipChannel::Scale: std::copy_n(&target.LocalScale().x, 3, rest.value.begin()); break;
        case ClipChannel::Rotation: {
            const Quat& q = target.LocalRotation();
            rest.value = {q.x, q.y, q.z, q.w};
            break;
        }
        case ClipChannel::Property: break;
    }
    return rests.emplace_back(std::move(rest));
}

// A pose is one float array in which each channel owns the floats from its offset on. Bind fills
// in the rest value of each channel and finds what it drives.
void Animator::Bind() {
    const auto& channels = controller->Channels();
    const size_t size = size_t(controller->PoseSize());
    bindings.assign(channels.size(), Binding{});
    restPose.assign(size, 0.f);
    for (size_t k = 0; k < channels.size(); ++k) {
        const auto& channel = channels[k];
        float* rest = restPose.data() + channel.offset;
        if (channel.channel == ClipChannel::Property) {
            for (size_t p = 0; p < properties.size(); ++p) {
                if (properties[p].name != channel.property) continue;
                bindings[k].property = int(p);
                *rest = properties[p].rest;
            }
            continue;
        }
        GameObject* target = Resolve(channel.path);
        if (!target) {
            Log::Warning(fmt::format("the animator of \"{}\" finds no \"{}\"", Node().name, channel.path));
            // The binding stays empty and its rest zero; Apply skips such a channel, so the other
            // channels still play.
            continue;
        }
        bindings[k].target = Ref<GameObject>(target);
        std::copy_n(RestOf(*target, channel.channel).value.begin(), ChannelWidth(channel.channel), rest);
    }
    // Gives all the pose buffers their full size, which sampling relies on.
    currentPose = previousPose = scratchPose = outputPose = restPose;
    isBound = true;
}

void Animator::Step(float seconds) {
    if (!controller || controller->StateCount() == 0) return;
    // From here to the end of the step a behaviour's SetController is deferred, since the loops
    // below hold on to the controller's states and lists.
    isBusy = true;
    if (!isPrepared) Prepare();
    if (!isBound) Bind();
    if (request.state >= 0) {
        // Taken out before Start runs, so that a Play or CrossFade called by a behaviour during it
        // is kept for the next step instead of being wiped.
        const Request taken = std::exchange(request, Request{});
        Start(taken.state, taken.normalizedTime, taken.fade);
    } else if (current.state < 0) {
        Start(controller->DefaultState(), 0.f, 0.f);
    } else {
        // Transitions are tested before time advances, so exit times are judged by the previous
        // step.
        CheckTransitions();
    }

    // A negative speed counts as 0, which holds the states and the cross-fade alike.
    const float scaled = seconds * std::max(speed, 0.f);
    if (fading) {
        if (!previousIsFrozen) Advance(previous, scaled);
        // With a fade of 0.25 seconds, a step of 0.05 adds 0.2, so the fade is over after about
        // five steps.
        fade = fadeSeconds > 0.f ? fade + scaled / fadeSeconds : 1.f;
    }
    Advance(current, scaled);
    if (fading && !previousIsFrozen) {
        const StateInfo info = InfoOf(previous);
        for (auto& behaviour : behaviours[size_t(previous.state)]) {
            Guarded([&] { behaviour->OnStateUpdate(*this, info); });
        }
    }
    const StateInfo info = InfoOf(current);
    for (auto& behaviour : behaviours[size_t(current.state)]) {
        Guarded([&] { behaviour->OnStateUpdate(*this, info); });
    }
    // The old state gets its exit only after its last update, and before Write, which then shows
    // the new state alone.
    if (fading && fade >= 1.f) {
        fading = false;
        if (!previousIsFrozen) Exit(previous);
        previous = Playing{};
        previousIsFrozen = false;
    }
    Write();
    isBusy = false;
    // Comes after the busy flag is cleared and the pose written, when nothing here reads the old
    // controller any more.
    if (hasPendingController) {
        hasPendingController = false;
        ApplyController(std::move(pendingController));
    }
}

// Transitions from any state come before the current state's own, and within each list the first
// that holds wins; at most one is taken per step.
void Animator::CheckTransitions() {
    for (const auto& transition : controller->AnyStateTransitions()) {
        if (transition.to == current.state && !transition.canTransitionToSelf) continue;
        if (Holds(transition)) return Take(transition);
    }
    for (const auto& transition : controller->State(size_t(current.state)).Transitions()) {
        if (Holds(transition)) return Take(transition);
    }
}

// All tests must pass, and then the exit time if there is one. A transition with neither holds at
// once.
bool Animator::Holds(const AnimatorTransition& transition) const {
    for (const auto& test : transition.tests) {
        const double value = values[size_t(test.parameter)];
        bool holds = false;
        switch (test.mode) {
            case ConditionMode::If: holds = value != 0.; break;
            case ConditionMode::IfNot: holds = value == 0.; break;
            case ConditionMode::Greater: holds = value > test.threshold; break;
            case ConditionMode::Less: holds = value < test.threshold; break;
            // The threshold loses its fraction, as integer parameters do: 2.9 matches a value of
            // 2.
            case ConditionMode::Equals: holds = value == std::trunc(test.threshold); break;
            case ConditionMode::NotEqual: holds = value != std::trunc(test.threshold); break;
        }
        if (!holds) return false;
    }
    if (!transition.hasExitTime) return true;
    // With an exit time of 0.75, a step from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95)
    // = 0 and holds; the next step, from 1.8 to 1.9, gives 1 and 1 and does not.
    if (IsLooping(current.state) && transition.exitTime < 1.f) {
        // Reached when the last step crossed the exit time of some pass.
        return std::floor(current.stepTo - transition.exitTime) > std::floor(current.stepFrom - transition.exitTime);
    }
    // The time is not wrapped, so on a looping clip an exit time of 2 waits for two full passes.
    return current.normalized >= transition.exitTime;
}

void Animator::Take(const AnimatorTransition& transition) {
    const auto& parameters = controller->Parameters();
    // Only the triggers this transition tested are used up; others stay set for later transitions.
    for (const auto& test : transition.tests) {
        if (parameters[size_t(test.parameter)].type == ParameterType::Trigger) values[size_t(test.parameter)] = 0.;
    }
    if (transition.to != AnimatorTransition::kExit) return Start(transition.to, 0.f, transition.duration);
    // An exit leads back to the default state, and behaviours hear of it before Start tells them
    // that the state itself is left.
    for (auto& behaviour : behaviours[size_t(current.state)]) {
        Guarded([&] { behaviour->OnStateMachineExit(*this); });
    }
    Start(controller->DefaultState(), 0.f, transition.duration);
}

// Without an explicit time, asking for the state already playing changes nothing; with one, that
// state is restarted.
void Animator::Start(int state, std::optional<float> normalizedTime, float fadeDuration) {
    if (!normalizedTime && state == current.state) return;
    Playing next;
    next.state = state;
    next.normalized = std::max(normalizedTime.value_or(0.f), 0.f);
    // A hard cut: whatever is still playing is exited, older state first, before the new one
    // enters. The first state ever started comes here too, as there is nothing to fade from.
    if (fadeDuration <= 0.f || current.state < 0) {
        if (fading && !previousIsFrozen) Exit(previous);
        fading = previousIsFrozen = false;
        previous = Playing{};
        Exit(current);
        current = next;
        Enter(current);
        return;
    }
    if (fading) {
        // A cross-fade cut short: the next one starts from the pose shown now.
        if (!previousIsFrozen) Exit(previous);
        Exit(current);
        // Just one older state can be tracked, so the blend shown by the last Write is frozen and
        // stands in for both. Their exits have been sent already, which is why a frozen previous
        // is not exited again.
        previousPose = outputPose;
        previousIsFrozen = true;
        previous = Playing{};
    } else {
        // The old state keeps playing during the fade; its exit comes when the fade ends or is cut
        // short.
        previous = current;
        previousIsFrozen = false;
    }
    current = next;
    fading = true;
    fade = 0.f;
    fadeSeconds = fadeDuration;
    Enter(current);
}

// Marking it fresh lets an event exactly at the start time fire in the first step. Equal step ends
// mean that no exit time counts as crossed before time has advanced.
void Animator::Enter(Playing& playing) {
    playing.isFresh = true;
    playing.stepFrom = playing.stepTo = playing.normalized;
    const StateInfo info = InfoOf(playing);
    for (auto& behaviour : behaviours[size_t(playing.state)]) {
        Guarded([&] { behaviour->OnStateEnter(*this, info); });
    }
}

void Animator::Exit(Playing& playing) {
    // Lets Start exit the current state without checking whether there is one.
    if (playing.state < 0) return;
    const StateInfo info = InfoOf(playing);
    for (auto& behaviour : behaviours[size_t(playing.state)]) {
        Guarded([&] { behaviour->OnStateExit(*this, info); });
    }
}

void Animator::Advance(Playing& playing, float seconds) {
    const StateInfo info = InfoOf(playing);
    const float from = playing.normalized;
    // Half a second at speed 1 in a state 2 seconds long adds 0.25. The result keeps growing past
    // 1; its whole part counts the passes.
    const float to = from + seconds * std::max(info.speed, 0.f) / info.length;
    const bool includeFrom = std::exchange(playing.isFresh, false);
    playing.stepFrom = from;
    playing.stepTo = playing.normalized = to;
    // Only the clip that weighs most in a blend has its events heard, so that a blend of two walks steps once.
    size_t first = 0, second = 0;
    float weight = 0.f;
    BlendOf(playing.state, first, second, weight);
    const auto& motions = controller->State(size_t(playing.state)).Motions();
    FireEvents(*motions[weight > 0.5f ? second : first].clip, from, to, includeFrom);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const auto& events = clip.Events();
    if (events.empty()) return;
    // Passes are numbered by the whole part of the normalised time; each step covers (from, to], so that every
    // point of every pass falls in exactly one step however long or short the steps are.
    const float lastPass = clip.IsLooping() ? std::floor(to) : 0.f;
    for (float pass = clip.IsLooping() ? std::floor(from) : 0.f; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            // For an event at 0.5 seconds of a 2-second looping clip, a step from 0.9 to 1.3 tries
            // 0.25, which is already past, and 1.25, which fires.
            const float at = pass + event.time / clip.Length();
            if ((at > from || (includeFrom && at >= from)) && at <= to) Fire(event.function);
        }
    }
}

void Animator::Fire(const std::string& function) {
    for (auto& [name, event] : clipEvents) {
        if (name == function) return event->Raise();
    }
}

// Finds the two neighbouring motions around the parameter and the share of the second; thresholds
// are taken to rise. With thresholds 0, 1 and 3, a value of 2 gives motions 1 and 2 at weight 0.5,
// and a value of 5 gives motion 2 alone. A state without a blend parameter uses its first motion.
void Animator::BlendOf(int state, size_t& first, size_t& second, float& weight) const {
    const AnimatorState& s = controller->State(size_t(state));
    const auto& motions = s.Motions();
    first = second = 0;
    weight = 0.f;
    if (s.BlendParameter() < 0) return;
    const float value = float(values[size_t(s.BlendParameter())]);
    while (second + 1 < motions.size() && motions[second].threshold < value) ++second;
    first = second == 0 ? 0 : second - 1;
    if (first == second || value >= motions[second].threshold) {
        first = second;
        return;
    }
    weight = InverseLerp(motions[first].threshold, motions[second].threshold, value);
}

// The blended length moves with the weight: clips of 1 and 2 seconds at weight 0.5 make a pass of
// 1.5 seconds. Both are sampled at the same normalised time, so they stay in step.
float Animator::LengthOf(int state) const {
    size_t first = 0, second = 0;
    float weight = 0.f;
    BlendOf(state, first, second, weight);
    const auto& motions = controller->State(size_t(state)).Motions();
    return LerpUnclamped(motions[first].clip->Length(), motions[second].clip->Length(), weight);
}

// The heavier clip decides, by the same rule that picks whose events are heard.
bool Animator::IsLooping(int state) const {
    size_t first = 0, second = 0;
    float weight = 0.f;
    BlendOf(state, first, second, weight);
    return controller->State(size_t(state)).Motions()[weight > 0.5f ? second : first].clip->IsLooping();
}

StateInfo Animator::InfoOf(const Playing& playing) const {
    if (playing.state < 0 || !controller) return {};
    const AnimatorState& state = controller->State(size_t(playing.state));
    // The speed parameter multiplies the state's own speed and is read anew on each call, so a
    // change takes effect while the state plays.
    const float multiplier = state.SpeedParameter() < 0 ? 1.f : float(values[size_t(state.SpeedParameter())]);
    return {state.Hash(), playing.normalized, LengthOf(playing.state), state.speed * multiplier};
}

void Animator::SampleMotion(const AnimatorState::Motion& motion, float normalizedTime, float* pose) const {
    // Starting from the rest pose gives channels this clip does not key a defined value, rather
    // than one left over from an earlier sample.
    std::copy(restPose.begin(), restPose.end(), pose);
    const AnimationClip& clip = *motion.clip;
    const float time = clip.ClipTime(normalizedTime);
    const auto& channels = controller->Channels();
    for (size_t i = 0; i < motion.channels.size(); ++i) {
        // Curve i of the clip belongs to the i-th entry of the motion's channel list, which leads
        // to its place in the pose.
        clip.SampleCurve(i, time, pose + channels[motion.channels[i]].offset);
    }
}

// Blends the other pose into the first in place: weight 0 leaves it as it is, and 1 replaces it.
// Rotations are slerped as a whole, since mixing their four floats separately would not keep unit
// length.
void Animator::Mix(float* pose, const float* other, float weight) const {
    weight = Clamp01(weight);
    for (const auto& channel : controller->Channels()) {
        float* a = pose + channel.offset;
        const float* b = other + channel.offset;
        if (channel.channel == ClipChannel::Rotation) {
            const Quat q = Slerp(Quat(a[3], a[0], a[1], a[2]), Quat(b[3], b[0], b[1], b[2]), weight);
            a[0] = q.x, a[1] = q.y, a[2] = q.z, a[3] = q.w;
            continue;
        }
        for (int i = 0; i < ChannelWidth(channel.channel); ++i) a[i] = LerpUnclamped(a[i], b[i], weight);
    }
}

// The scratch pose holds the second motion, so the target passed in must be a different buffer.
void Animator::Sample(const Playing& playing, float* pose) {
    size_t first = 0, second = 0;
    float weight = 0.f;
    BlendOf(playing.state, first, second, weight);
    const auto& motions = controller->State(size_t(playing.state)).Motions();
    SampleMotion(motions[first], playing.normalized, pose);
    if (weight <= 0.f) return;
    SampleMotion(motions[second], playing.normalized, scratchPose.data());
    Mix(pose, scratchPose.data(), weight);
}

void Animator::Write() {
    Sample(current, currentPose.data());
    if (!fading) {
        outputPose = currentPose;
    } else {
        // A frozen pose must not be sampled over: it is the start of the fade and no state lies
        // behind it.
        if (!previousIsFrozen) Sample(previous, previousPose.data());
        // Mixing into a copy keeps the previous pose intact, which a frozen one needs for the
        // following steps.
        outputPose = previousPose;
        Mix(outputPose.data(), currentPose.data(), fade);
    }
    Apply(outputPose);
}

// Writes only values that differ from what is there, so a still pose causes no setter calls or
// transform changes.
void Animator::Apply(const std::vector<float>& pose) {
    const auto& channels = controller->Channels();
    for (size_t k = 0; k < channels.size(); ++k) {
        const float* value = pose.data() + channels[k].offset;
        const Binding& binding = bindings[k];
        if (channels[k].channel == ClipChannel::Property) {
            if (binding.property < 0) continue;
            Property& property = properties[size_t(binding.property)];
            // A property bound with an owner falls silent once that owner is gone; one bound
            // without an owner stays in use.
            if ((property.isOwned && !property.owner) || value[0] == property.written) continue;
            property.written = value[0];
            Guarded([&] { property.set(value[0]); });
            continue;
        }
        GameObject* target = binding.target.Get();
        // Empty when the path was not found.
        if (!target) continue;
        switch (channels[k].channel) {
            case ClipChannel::Position: {
                const Vec3 position(value[0], value[1], value[2]);
                if (position != target->LocalPosition()) target->SetLocalPosition(position);
                break;
            }
            case ClipChannel::Rotation: {
                // Normalised before comparing and writing, so rounding from the blends does not
                // reach the object; w again goes first.
                const Quat rotation = glm::normalize(Quat(value[3], value[0], value[1], value[2]));
                if (rotation != target->LocalRotation()) target->SetLocalRotation(rotation);
                break;
            }
            case ClipChannel::Scale: {
                const Vec3 scale(value[0], value[1], value[2]);
                if (scale != target->LocalScale()) target->SetLocalScale(scale);
                break;
            }
            case ClipChannel::Property: break;
        }
    }
}

}  // namespace platform
