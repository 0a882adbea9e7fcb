#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace platform::detail {

/// The JSON value in a file; a missing file gives `fallback`, and one that does not parse, or that is not a plain
/// file, is an `nlohmann::json::exception`.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, nlohmann::json fallback);
/// Replaces the file as a whole, so that a reader never sees half of it. A failure is logged, not thrown.
void WriteJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& value);

}  // namespace platform::detail
