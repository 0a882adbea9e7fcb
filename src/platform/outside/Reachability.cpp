/*
 * Answers how the device reaches the internet from a value kept in the application's state, and
 * records each query in the call log.
 */
#include "platform/outside/Reachability.h"

#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/scene/Application.h"

namespace platform {

Reachability& Reachability::Instance() {
    return LocalReachability::Local();
}

LocalReachability& LocalReachability::Local() {
    return AppState<LocalReachability>();
}

Reach LocalReachability::Current() const {
    CallLog::Record("reachability", "Current", {{"answer", int(reach)}});
    return reach;
}

}  // namespace platform
