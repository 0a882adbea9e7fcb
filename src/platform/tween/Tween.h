#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/tween/Ease.h"

namespace platform {

namespace detail {
struct TweenBody;
}

/// What a tween does at the end of each loop but the last.
enum class LoopType : uint8_t {
    Restart = 0,  ///< Jumps back to the start.
    Yoyo = 1,     ///< Runs back to the start, and then forward again.
};

/// A handle to a running tween or sequence, made by the functions of `tween`. It is weak: it may be kept after the
/// tween has ended, and then every call on it does nothing.
///
/// A tween runs in the tween stage of each frame, after updates, routines and timers, on game time unless it is set to
/// real time. It takes its start value when it begins, after its delay, and runs on while its target is inactive. It
/// ends silently, without callbacks, once its target is destroyed. On finishing it runs its completion callback and
/// then its kill callback, unless auto-kill is off: then it stays, paused at its end, until it is killed. A tween of
/// no length or distance completes all the same, in its first step.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenBody> body) : body(std::move(body)) {}

    /// Neither ended nor left without its target. A completed tween that is kept for reuse is alive.
    bool IsAlive() const;
    /// Alive, not paused and not yet complete.
    bool IsPlaying() const;
    /// Has reached its end (and is kept for reuse, if it is still alive).
    bool IsComplete() const;
    /// Seconds of one loop, without the delay. A move at a given speed knows it only once it has begun.
    float Duration() const;

    /// Settings. They are meant for the frame in which the tween is made, before it first runs.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `count` loops in all; -1 repeats without end. Inside a sequence an endless tween runs once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Real time is not scaled, so the tween also runs while the game's time stands still.
    Tween& SetRealTime(bool isRealTime = true);
    /// Off keeps the tween after it completes, for `Restart` or `ChangeValues` and another `Play`.
    Tween& SetAutoKill(bool isAutoKill);
    Tween& OnComplete(std::function<void()> call);
    /// Runs whenever the tween ends, except silently: after its completion, and when it is killed.
    Tween& OnKill(std::function<void()> call);

    /// A tween inside a sequence is played, paused and killed with its sequence; these calls ignore it.
    void Pause();
    void Play();
    /// Back to the start values that it took when it began, and on again from there, delay included.
    void Restart();
    /// As `Restart`, but paused.
    void Rewind();
    /// Ends it and runs its kill callback. With `complete` it first jumps to its end and runs its completion
    /// callback.
    void Kill(bool complete = false);

    /// A value tween of `T` (a move of a `Vec3`, a fade of a `Color`...) takes new ends and goes back to its start,
    /// paused or playing as it was. The start given here is kept rather than read when the tween begins. Any other `T`
    /// is an error.
    template <class T>
    Tween& ChangeValues(const T& start, const T& end) {
        return Change(typeid(T), &start, &end);
    }

    /// The same tween, or two handles that are both empty.
    bool operator==(const Tween& other) const { return Body() == other.Body(); }

protected:
    friend class Sequence;

    /// Null once the tween has ended.
    detail::TweenBody* Body() const;
    /// Null also for a tween inside a sequence.
    detail::TweenBody* TopLevelBody() const;

private:
    Tween& Change(const std::type_info& type, const void* start, const void* end);

    std::weak_ptr<detail::TweenBody> body;
};

}  // namespace platform
