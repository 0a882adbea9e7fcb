#pragma once

#include "platform/outside/StoreReview.h"
#include "platform/scene/Ref.h"

namespace platform {

/// A review that is only recorded: each launch adds to "review.json" in the data folder. The errors that the two steps
/// answer can be set.
class LocalStoreReview final : public StoreReview, public Object {
public:
    static LocalStoreReview& Local();

    void RequestFlow(std::function<void(int error, const ReviewInfo& info)> done) override;
    void LaunchFlow(const ReviewInfo& info, std::function<void(int error)> done) override;

    void SetRequestError(int error) { requestError = error; }
    void SetLaunchError(int error) { launchError = error; }
    /// Launches recorded in the data folder, in this run and before.
    int LaunchCount() const;

private:
    int requestError = 0;
    int launchError = 0;
    int lastId = 0;
};

}  // namespace platform
