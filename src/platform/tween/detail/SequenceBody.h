#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenBody.h"

namespace platform::detail {

/// Timelines of parts, for `Sequence`.
struct SequenceBody final : TweenBody {
    enum class Phase { Before, During, After };

    struct Part {
        float at = 0.f;
        std::shared_ptr<TweenBody> tween;  ///< Null for a call.
        std::function<void()> call;
        Phase phase = Phase::Before;

        float Span() const { return tween ? tween->Span() : 0.f; }
    };

    SequenceBody() { ease = Ease::Linear; }

    void Add(float at, std::shared_ptr<TweenBody> tween, std::function<void()> call);
    void Render(float progress) override;
    void Reset() override;
    void OnEnding() override;

    std::vector<Part> parts;
    float lastStart = 0.f;  ///< Of the part last added, where `Join` puts the next.
    float shownAt = -1.f;   ///< The time last shown; below 0 before the first.
};

}  // namespace platform::detail
