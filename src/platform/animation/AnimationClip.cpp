/*
 * Builds keyframed clips and samples them. The Key methods each add one curve, whose values lie in
 * a flat array with a fixed number of floats per key, and AddEvent keeps events sorted by time.
 * SampleCurve relies on what building enforces: at least one key per curve and strictly rising
 * times. Callers turn a normalised time into clip seconds with ClipTime before they sample.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

int ChannelWidth(ClipChannel channel) {
    switch (channel) {
        case ClipChannel::Position:
        case ClipChannel::Scale: return 3;
        case ClipChannel::Rotation: return 4;
        case ClipChannel::Property: return 1;
    }
    return 0;
}

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool looping)
    : name(std::move(name)), length(lengthSeconds), looping(looping) {
    // Written as a negation so that NaN is refused too; infinity passes the first test and needs
    // the second.
    if (!(length > 0.f) || !std::isfinite(length)) {
        throw std::invalid_argument(fmt::format("clip \"{}\" needs a length above 0, not {}", this->name, length));
    }
}

// The returned reference holds only until the next curve is added, since the list may then move
// its elements.
ClipCurve& AnimationClip::AddCurve(std::string path, ClipChannel channel, std::string property, size_t keyCount) {
    if (keyCount == 0) throw std::invalid_argument(fmt::format("a curve of clip \"{}\" has no keys", name));
    ClipCurve& curve = curves.emplace_back();
    curve.path = std::move(path);
    curve.channel = channel;
    curve.property = std::move(property);
    curve.times.reserve(keyCount);
    curve.values.reserve(keyCount * size_t(ChannelWidth(channel)));
    return curve;
}

namespace {

void AddTime(const std::string& clip, ClipCurve& curve, float time) {
    // Equal times are refused as well, because SampleCurve divides by the gap between neighbouring
    // keys.
    if (!curve.times.empty() && !(time > curve.times.back())) {
        throw std::invalid_argument(fmt::format("keys of clip \"{}\" must rise in time", clip));
    }
    curve.times.push_back(time);
}

}  // namespace

AnimationClip& AnimationClip::KeyPosition(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    ClipCurve& curve = AddCurve(std::move(path), ClipChannel::Position, {}, keys.size());
    for (const auto& key : keys) {
        AddTime(name, curve, key.time);
        curve.values.insert(curve.values.end(), {key.value.x, key.value.y, key.value.z});
    }
    return *this;
}

AnimationClip& AnimationClip::KeyRotation(std::string path, const std::vector<Keyframe<Quat>>& keys) {
    ClipCurve& curve = AddCurve(std::move(path), ClipChannel::Rotation, {}, keys.size());
    for (const auto& key : keys) {
        AddTime(name, curve, key.time);
        // Normalised here so that sampling can slerp or copy the key as it is.
        const Quat q = glm::normalize(key.value);
        curve.values.insert(curve.values.end(), {q.x, q.y, q.z, q.w});
    }
    return *this;
}

AnimationClip& AnimationClip::KeyScale(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    ClipCurve& curve = AddCurve(std::move(path), ClipChannel::Scale, {}, keys.size());
    for (const auto& key : keys) {
        AddTime(name, curve, key.time);
        curve.values.insert(curve.values.end(), {key.value.x, key.value.y, key.value.z});
    }
    return *this;
}

AnimationClip& AnimationClip::KeyProperty(std::string property, const std::vector<Keyframe<float>>& keys) {
    ClipCurve& curve = AddCurve({}, ClipChannel::Property, std::move(property), keys.size());
    for (const auto& key : keys) {
        AddTime(name, curve, key.time);
        curve.values.push_back(key.value);
    }
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
    if (!(time >= 0.f && time <= length)) {
        throw std::invalid_argument(fmt::format("event \"{}\" lies outside clip \"{}\"", function, name));
    }
    // After any event of the same time, so that events of one time run in the order added.
    const auto place = std::upper_bound(events.begin(), events.end(), time,
                                        [](float t, const ClipEvent& event) { return t < event.time; });
    events.insert(place, ClipEvent{time, std::move(function)});
    return *this;
}

// For a clip of 2 seconds, a normalised time of 1.25 gives 0.5 seconds when looping and 2 seconds
// otherwise.
float AnimationClip::ClipTime(float normalizedTime) const {
    return looping ? Repeat(normalizedTime * length, length) : Clamp01(normalizedTime) * length;
}

void AnimationClip::SampleCurve(size_t index, float time, float* out) const {
    const ClipCurve& curve = curves[index];
    const size_t width = size_t(ChannelWidth(curve.channel));
    // Finds the first key later than the time. With keys at 0, 1 and 3 and a time of 2, next is 2,
    // previous is 1 and t is 0.5.
    const auto after = std::upper_bound(curve.times.begin(), curve.times.end(), time);
    // Outside the keys the nearest end key is copied; a single-key curve always ends here. A time
    // exactly on the last key does too, as no later key exists.
    if (after == curve.times.begin() || after == curve.times.end()) {
        const size_t key = after == curve.times.begin() ? 0 : curve.times.size() - 1;
        std::copy_n(curve.values.begin() + ptrdiff_t(key * width), width, out);
        return;
    }
    const size_t next = size_t(after - curve.times.begin());
    const size_t previous = next - 1;
    const float t = (time - curve.times[previous]) / (curve.times[next] - curve.times[previous]);
    const float* a = curve.values.data() + previous * width;
    const float* b = curve.values.data() + next * width;
    if (curve.channel == ClipChannel::Rotation) {
        // Values are stored as x, y, z, w, but the constructor takes w first, hence index 3 in
        // front.
        const Quat q = Slerp(Quat(a[3], a[0], a[1], a[2]), Quat(b[3], b[0], b[1], b[2]), t);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        return;
    }
    for (size_t i = 0; i < width; ++i) out[i] = LerpUnclamped(a[i], b[i], t);
}

}  // namespace platform
