#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Driver;

/// The playtest program's text protocol: one command a line (`step N`, `state`, `press NAME`, ...), each answered with
/// one JSON object, run on a `Driver`.
class CommandProtocol {
public:
    explicit CommandProtocol(Driver& driver) : driver(&driver) {}

    /// Runs one command line and answers it: `{"ok":true,...}`, or `{"ok":false,"error":"..."}`. A line that is
    /// malformed, or that the game cannot carry out, changes nothing.
    nlohmann::ordered_json Execute(std::string_view line);

private:
    Driver* driver;
};

}  // namespace playtest
