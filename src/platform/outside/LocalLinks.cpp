/*
 * Checks an address, starts the desktop's opener for it as a child process and returns without
 * waiting. The process ids of started openers are kept until a per-frame sweep finds them ended.
 */
#include "platform/outside/LocalLinks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/outside/CallLog.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kService = "links";
constexpr const char* kOpener = "xdg-open";

}  // namespace

bool IsOpenableLink(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    bool hasControl = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return !hasControl && url.size() > colon + 1 && (scheme == "http" || scheme == "https" || scheme == "market");
}

Links& Links::Instance() {
    return LocalLinks::Local();
}

LocalLinks& LocalLinks::Local() {
    return AppState<LocalLinks>();
}

LocalLinks::LocalLinks() {
    Application::Current().At(FrameStage::Background).Add(this, [this] { Reap(); });
}

bool LocalLinks::Open(std::string_view url) {
    CallLog::Record(kService, "Open", {{"url", url}});
    if (!IsOpenableLink(url)) {
        Log::Warning("refused to open \"" + std::string(url) + "\": only http, https and market links are opened");
        return false;
    }
    std::string opener = kOpener;
    // The argument array needs writable, null-terminated text, which a `string_view` does not
    // promise, hence the copies.
    std::string address(url);
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through `errno`. Success means only that the
    // opener started, not that it could show the page.
    if (int error = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("cannot start " + opener + " to open a link: " + std::strerror(error));
        return false;
    }
    openers.push_back(child);
    return true;
}

void LocalLinks::Reap() {
    // With `WNOHANG`, `waitpid` gives 0 while the child still runs, so that one stays listed. The
    // child's id (ended and now collected) or -1 (nothing to wait for) removes it. Without this
    // call ended openers would stay behind as zombies.
    std::erase_if(openers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
