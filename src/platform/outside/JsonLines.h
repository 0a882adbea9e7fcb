#pragma once

#include <cstddef>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A file of one JSON value per line that never grows past a bound: when the next line would pass it, the file is
/// renamed with ".1" appended, replacing an older one, and a new file begins. So at most twice the bound is kept.
class JsonLines {
public:
    JsonLines(std::filesystem::path file, size_t maxBytes);

    /// A failure to write is reported once in the log and otherwise ignored: these records must never stop play.
    void Append(const nlohmann::ordered_json& value);

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    size_t maxBytes;
    size_t size = 0;
    bool hasFailed = false;
};

}  // namespace platform
