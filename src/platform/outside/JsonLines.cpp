/*
 * Appends values as lines and tracks the file's size in memory, so that it knows when to rename
 * without asking the disk each time.
 */
#include "platform/outside/JsonLines.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scene/Log.h"

namespace platform {

JsonLines::JsonLines(std::filesystem::path file, size_t maxBytes) : file(std::move(file)), maxBytes(maxBytes) {
    std::error_code error;
    size_t existing = std::filesystem::file_size(this->file, error);
    // A file that does not exist yet counts as empty.
    size = error ? 0 : existing;
}

void JsonLines::Append(const nlohmann::ordered_json& value) {
    // Invalid UTF-8 is replaced instead of throwing.
    std::string line = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // With a bound of 100 and 90 bytes written, a line of 10 still fits and one of 11 begins a new
    // file.
    if (size > 0 && size + line.size() > maxBytes) {
        std::filesystem::path older = file;
        older += ".1";
        std::error_code error;
        std::filesystem::rename(file, older, error);
        size = 0;
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.close();
    if (out) {
        size += line.size();
    } else if (!hasFailed) {
        hasFailed = true;
        Log::Warning("cannot write " + file.string());
    }
}

}  // namespace platform
