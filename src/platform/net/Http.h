#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

/// Bounds on one request; a transfer that passes either of them fails.
struct HttpLimits {
    float seconds = 30.f;                ///< For the whole transfer, connecting included.
    size_t maxBytes = size_t(32) << 20;  ///< Of the reply's body.
};

/// What a finished request answers.
struct HttpReply {
    int status = 0;     ///< The HTTP status; 0 when no reply came.
    std::string body;   ///< Empty for a download to a file.
    std::string error;  ///< Why the request failed; empty when it succeeded.

    bool IsSuccess() const { return error.empty(); }
};

using HttpDone = std::function<void(HttpReply& reply)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Requests over HTTP and HTTPS, made off the main thread. Each one answers on the main thread at
/// `FrameStage::Background`, or never once its owner has been destroyed. A status outside 200 to 299 is a failure;
/// redirects are followed, but only to http and https addresses. A malformed address, or one without a host, fails at
/// once without sending anything.
class Http {
public:
    static void Get(const Object& owner, std::string url, HttpDone done, HttpLimits limits = {});
    /// Sends the fields, in their order, as a URL-encoded form.
    static void PostForm(const Object& owner, std::string url, const FormFields& fields, HttpDone done,
                         HttpLimits limits = {});
    /// Writes the body to `file`, making its folder. The file appears only once all of it has come, and a failed
    /// download leaves an earlier file as it was.
    static void Download(const Object& owner, std::string url, std::filesystem::path file, HttpDone done,
                         HttpLimits limits = {});

    /// Requests sent and not yet answered or dropped.
    static size_t PendingCount();
};

}  // namespace platform
