#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// One call that the game made to an outside service.
struct OutsideCall {
    std::string service;  ///< Such as "ads" or "analytics".
    std::string name;     ///< The operation.
    std::string args;     ///< Its arguments as JSON text.
};

/// Every call to an outside service in this run, in order. It is also kept as JSON lines in "outside-calls.jsonl" in
/// the data folder, bounded in size, for tools that look at a run from outside.
class CallLog {
public:
    static void Record(std::string_view service, std::string_view name, const nlohmann::ordered_json& args);
    static const std::vector<OutsideCall>& Calls();
    /// The calls made since the last time that this was asked, oldest first.
    static std::vector<OutsideCall> TakeSinceLast();
    /// The calls of one service and operation, oldest first.
    static std::vector<OutsideCall> CallsTo(std::string_view service, std::string_view name);
};

}  // namespace platform
