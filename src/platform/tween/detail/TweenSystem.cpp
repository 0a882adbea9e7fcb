#include "platform/tween/detail/TweenSystem.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "platform/scene/Time.h"

namespace platform::detail {

TweenSystem::TweenSystem() {
    Application::Current().At(FrameStage::Tweens).Add([this] { Step(); });
}

void TweenSystem::Add(std::shared_ptr<TweenBody> body) {
    bodies.push_back(std::move(body));
}

void TweenSystem::Step() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    // By index, and up to the end as it grows: a tween made during the stage runs from this frame on, as does one made
    // in an update.
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::shared_ptr<TweenBody> body = bodies[i];
        if (body->isDead || body->isNested) continue;
        if (body->IsTargetGone()) {
            body->isDead = true;
            continue;
        }
        if (body->isPaused) continue;
        body->Advance(body->isRealTime ? realSeconds : gameSeconds);
    }
    std::erase_if(bodies, [](const std::shared_ptr<TweenBody>& body) { return body->isDead || body->isNested; });
}

int TweenSystem::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Tweens that the kill callbacks start are not killed with them.
    const size_t count = bodies.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenBody> body = bodies[i];
        if (body->isDead || body->isNested || body->target.Get() != &target) continue;
        body->Kill(complete);
        ++killed;
    }
    return killed;
}

size_t TweenSystem::LiveCount() const {
    return size_t(std::count_if(bodies.begin(), bodies.end(), [](const std::shared_ptr<TweenBody>& body) {
        return !body->isDead && !body->isNested && !body->IsTargetGone();
    }));
}

TweenSystem& Tweens() {
    return AppState<TweenSystem>();
}

}  // namespace platform::detail
