#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::detail {

/// Runs a tween's callback, if it has one, so that an exception ends only that call.
void RunCallback(const std::function<void()>& call);

/// What a tween or sequence is and how far it has got. Handles point at it weakly; the tween system owns it.
struct TweenBody {
    TweenBody() = default;
    TweenBody(const TweenBody&) = delete;
    TweenBody& operator=(const TweenBody&) = delete;
    virtual ~TweenBody() = default;

    /// Destroyed, or never given: either way nothing is left to move.
    bool IsTargetGone() const { return !target; }
    /// Seconds from its start to its end, delay included; infinite when it loops without end.
    float Span() const;
    /// Takes the start values, once.
    void EnsureBegun();

    /// One frame of its own clock, for a tween that is not part of a sequence.
    void Advance(float seconds);
    /// Shows the pose or value at `seconds` from its start, beginning it when its delay is over.
    void Sample(float seconds);
    /// Shows its start, as at the beginning of its first loop.
    virtual void Reset();
    void Kill(bool complete);

    /// Once, when its delay is over.
    virtual void Begin() {}
    /// Shows the eased share `progress` of one loop: 0 at its start and 1 at its end.
    virtual void Render(float progress) = 0;
    /// Takes new ends if it runs values of that type.
    virtual bool ChangeValues(const std::type_info& /*type*/, const void* /*start*/, const void* /*end*/) {
        return false;
    }
    /// Runs the kill callbacks of its parts, for a sequence.
    virtual void OnEnding() {}

    void Complete(bool thenKill);
    void End();

    Ref<const Object> target;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    float delay = 0.f;
    float duration = 0.f;  ///< Of one loop.
    int loops = 1;         ///< -1 for endless.
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool isRealTime = false;
    bool isAutoKill = true;
    bool isSpeedBased = false;  ///< Its duration is worked out when it begins.

    float time = 0.f;  ///< Since it was made or restarted, delay included.
    int shownLoop = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isComplete = false;
    bool isDead = false;
    bool isNested = false;  ///< Part of a sequence, which steps it.

private:
    float Progress(int loop, float share) const;
};

}  // namespace platform::detail
