#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenBody.h"

namespace platform::detail {

/// Every tween of the running application, stepped at the tween stage in the order made.
class TweenSystem {
public:
    TweenSystem();

    void Add(std::shared_ptr<TweenBody> body);
    int Kill(const Object& target, bool complete);
    size_t LiveCount() const;

private:
    void Step();

    std::vector<std::shared_ptr<TweenBody>> bodies;
};

/// The running application's tween system, made on first use.
TweenSystem& Tweens();

}  // namespace platform::detail
