#pragma once

#include <functional>

namespace platform {

/// The request for a review flow, which its launch needs.
struct ReviewInfo {
    int id = 0;
};

/// The store's in-app review. Error codes are 0 for none.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    /// The running application's store review.
    static StoreReview& Instance();

    /// Answers in a later frame.
    virtual void RequestFlow(std::function<void(int error, const ReviewInfo& info)> done) = 0;
    /// Shows the store's review card; answers in a later frame.
    virtual void LaunchFlow(const ReviewInfo& info, std::function<void(int error)> done) = 0;
};

}  // namespace platform
