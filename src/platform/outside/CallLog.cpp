/*
 * Keeps each recorded call twice: in memory for queries by the running program, and as a line in a
 * bounded file. Both belong to the application's `CallRecords`, where `taken` marks how far
 * `TakeSinceLast` has read.
 */
#include "platform/outside/CallLog.h"

#include <nlohmann/json.hpp>

#include "platform/outside/JsonLines.h"
#include "platform/scene/Application.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr size_t kMaxFileBytes = size_t(1) << 20;

struct CallRecords {
    std::vector<OutsideCall> calls;
    size_t taken = 0;  ///< Calls that `TakeSinceLast` has answered.
    JsonLines file{DataFolder() / "outside-calls.jsonl", kMaxFileBytes};
};

}  // namespace

void CallLog::Record(std::string_view service, std::string_view name, const nlohmann::ordered_json& args) {
    auto& log = AppState<CallRecords>();
    log.calls.push_back({std::string(service), std::string(name), args.dump()});
    log.file.Append({{"service", service}, {"name", name}, {"args", args}});
}

// The reference is to the live list: a later `Record` adds to it and may invalidate its iterators.
const std::vector<OutsideCall>& CallLog::Calls() {
    return AppState<CallRecords>().calls;
}

std::vector<OutsideCall> CallLog::TakeSinceLast() {
    auto& log = AppState<CallRecords>();
    // With five calls and `taken` at 3, the last two are copied and `taken` becomes 5.
    std::vector<OutsideCall> recent(log.calls.begin() + long(log.taken), log.calls.end());
    log.taken = log.calls.size();
    return recent;
}

std::vector<OutsideCall> CallLog::CallsTo(std::string_view service, std::string_view name) {
    std::vector<OutsideCall> found;
    for (const OutsideCall& call : Calls()) {
        if (call.service == service && call.name == name) found.push_back(call);
    }
    return found;
}

}  // namespace platform
