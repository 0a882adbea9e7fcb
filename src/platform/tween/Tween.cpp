/*
 * Implements the handle through which callers steer a tween. The handle holds its body weakly, so
 * calls on a tween that has ended do nothing or return a neutral value. Setters reach the body
 * through `Body`, while playback control goes through `TopLevelBody`, which leaves out parts of a
 * sequence because they run on its clock.
 */
#include "platform/tween/Tween.h"

#include <stdexcept>

#include "platform/tween/detail/TweenBody.h"

namespace platform {

// A body that is dead or has lost its target counts as gone, even while something still holds it.
detail::TweenBody* Tween::Body() const {
    detail::TweenBody* found = body.lock().get();
    return found && !found->isDead && !found->IsTargetGone() ? found : nullptr;
}

detail::TweenBody* Tween::TopLevelBody() const {
    detail::TweenBody* found = Body();
    return found && !found->isNested ? found : nullptr;
}

bool Tween::IsAlive() const {
    return Body() != nullptr;
}

bool Tween::IsPlaying() const {
    const detail::TweenBody* found = Body();
    return found && !found->isPaused && !found->isComplete;
}

// Asks the body directly, so a finished tween still reports completion after it has died, for as
// long as its body exists.
bool Tween::IsComplete() const {
    const std::shared_ptr<detail::TweenBody> found = body.lock();
    return found && found->isComplete;
}

float Tween::Duration() const {
    const std::shared_ptr<detail::TweenBody> found = body.lock();
    return found ? found->duration : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenBody* found = Body()) found->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (detail::TweenBody* found = Body()) found->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (detail::TweenBody* found = Body()) {
        // Negative counts become -1, for endless; 0 becomes a single run.
        found->loops = count < 0 ? -1 : std::max(count, 1);
        found->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool isRealTime) {
    if (detail::TweenBody* found = Body()) found->isRealTime = isRealTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool isAutoKill) {
    if (detail::TweenBody* found = Body()) found->isAutoKill = isAutoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (detail::TweenBody* found = Body()) found->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    if (detail::TweenBody* found = Body()) found->onKill = std::move(call);
    return *this;
}

void Tween::Pause() {
    if (detail::TweenBody* found = TopLevelBody()) found->isPaused = true;
}

void Tween::Play() {
    detail::TweenBody* found = TopLevelBody();
    // A completed tween stays as it is; `Restart` or `Rewind` must clear the completion first.
    if (found && !found->isComplete) found->isPaused = false;
}

void Tween::Restart() {
    Rewind();
    // Has to follow `Rewind`, which pauses the tween.
    if (detail::TweenBody* found = TopLevelBody()) found->isPaused = false;
}

void Tween::Rewind() {
    detail::TweenBody* found = TopLevelBody();
    if (!found) return;
    found->time = 0.f;
    found->isComplete = false;
    found->isPaused = true;
    found->Reset();
}

void Tween::Kill(bool complete) {
    // Held, so that the tween outlives callbacks that drop the last handle elsewhere.
    const std::shared_ptr<detail::TweenBody> found = body.lock();
    // Goes round `Body`, so that a tween whose target is gone can still be killed.
    if (found && !found->isNested) found->Kill(complete);
}

Tween& Tween::Change(const std::type_info& type, const void* start, const void* end) {
    detail::TweenBody* found = Body();
    if (!found) return *this;
    if (!found->ChangeValues(type, start, end)) {
        throw std::invalid_argument(std::string("this tween does not run values of type ") + type.name());
    }
    // Runs the new values from the beginning but leaves `isPaused` alone, so a paused tween stays
    // paused.
    found->time = 0.f;
    found->isComplete = false;
    found->Reset();
    return *this;
}

}  // namespace platform
