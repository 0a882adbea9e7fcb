/*
 * Simulates the two steps of a store review, each answering in the next frame with an error set
 * beforehand, where 0 means success. The launch count lives only in the file, so it carries over
 * between runs, while the request ids start again with each new object.
 */
#include "platform/outside/LocalStoreReview.h"

#include <nlohmann/json.hpp>

#include "platform/net/Background.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/detail/JsonFile.h"
#include "platform/scene/Application.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kService = "review";

std::filesystem::path File() {
    return DataFolder() / "review.json";
}

}  // namespace

StoreReview& StoreReview::Instance() {
    return LocalStoreReview::Local();
}

LocalStoreReview& LocalStoreReview::Local() {
    return AppState<LocalStoreReview>();
}

void LocalStoreReview::RequestFlow(std::function<void(int error, const ReviewInfo& info)> done) {
    CallLog::Record(kService, "RequestFlow", nlohmann::ordered_json::object());
    // A failed request gets id 0 and uses up no number: success, failure, success gives 1, 0, 2.
    ReviewInfo info{requestError == 0 ? ++lastId : 0};
    // The error is captured now, so a later `SetRequestError` does not alter an answer already
    // queued.
    Background::NextFrame(*this, [done = std::move(done), error = requestError, info] { done(error, info); });
}

void LocalStoreReview::LaunchFlow(const ReviewInfo& info, std::function<void(int error)> done) {
    CallLog::Record(kService, "LaunchFlow", {{"id", info.id}});
    if (launchError == 0) {
        // Written before the answer is queued, so `LaunchCount` called from `done` includes this
        // launch. The id is logged but not compared with those handed out.
        detail::WriteJsonFile(File(), {{"launches", LaunchCount() + 1}});
    }
    Background::NextFrame(*this, [done = std::move(done), error = launchError] { done(error); });
}

int LocalStoreReview::LaunchCount() const {
    try {
        return detail::ReadJsonFile(File(), nlohmann::json::object()).value("launches", 0);
    } catch (const nlohmann::json::exception&) {
        // Text that does not parse, a root that is not an object or a count that is not a number
        // all land here, so the next successful launch writes 1.
        return 0;
    }
}

}  // namespace platform
