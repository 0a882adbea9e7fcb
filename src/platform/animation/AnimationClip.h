#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

/// What a curve of a clip drives.
enum class ClipChannel : uint8_t {
    Position = 0,  ///< Local position of the target object.
    Rotation = 1,  ///< Local rotation, slerped between keys.
    Scale = 2,     ///< Local scale.
    Property = 3,  ///< A named value that the animated root sets through a callback.
};

/// Floats that one sample of a channel takes: 3 for a vector, 4 for a rotation, 1 for a property.
int ChannelWidth(ClipChannel channel);

/// A value of a curve at a time in seconds from the start of its clip.
template <class V>
struct Keyframe {
    float time = 0.f;
    V value{};
};

/// One keyed channel of a clip. Between keys it interpolates linearly; before the first and after the last it holds.
struct ClipCurve {
    std::string path;  ///< Names of children below the animated root, such as "Body/ArmL"; empty for the root.
    ClipChannel channel = ClipChannel::Position;
    std::string property;       ///< For `ClipChannel::Property` only.
    std::vector<float> times;   ///< Seconds, rising.
    std::vector<float> values;  ///< `ChannelWidth` floats a key; a rotation as x, y, z, w.
};

/// A point of a clip at which the animated object's handlers of that name run, such as "OnAttackFrame".
struct ClipEvent {
    float time = 0.f;  ///< Seconds from the start of the clip.
    std::string function;
};

/// Keyframed motion of an object tree, shared by every object that plays it. Build it fully before it is played.
class AnimationClip {
public:
    /// `lengthSeconds` must be above 0.
    AnimationClip(std::string name, float lengthSeconds, bool looping = false);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool IsLooping() const { return looping; }

    AnimationClip& KeyPosition(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    AnimationClip& KeyRotation(std::string path, const std::vector<Keyframe<Quat>>& keys);
    AnimationClip& KeyScale(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    /// Keys a value that the animated root sets through the callback bound under `property`.
    AnimationClip& KeyProperty(std::string property, const std::vector<Keyframe<float>>& keys);
    /// `time` in seconds, within the clip.
    AnimationClip& AddEvent(float time, std::string function);

    const std::vector<ClipCurve>& Curves() const { return curves; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return events; }

    /// Writes the value of curve `index` at `time` seconds of the clip to `out` (`ChannelWidth` floats).
    void SampleCurve(size_t index, float time, float* out) const;
    /// The clip's own time at a normalised time (1 per pass): wrapped when looping, held at the ends otherwise.
    float ClipTime(float normalizedTime) const;

private:
    ClipCurve& AddCurve(std::string path, ClipChannel channel, std::string property, size_t keyCount);

    std::string name;
    float length;
    bool looping;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

}  // namespace platform
