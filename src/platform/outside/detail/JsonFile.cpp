#include "platform/outside/detail/JsonFile.h"

#include <fstream>
#include <string_view>

#include "platform/scene/Log.h"

namespace platform::detail {

nlohmann::json ReadJsonFile(const std::filesystem::path& file, nlohmann::json fallback) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return fallback;
    // Anything but a plain file in its place, such as a folder, is damage: a stream over a folder throws its own
    // failure on reading, which no caller expects.
    if (!std::filesystem::is_regular_file(file, error)) return nlohmann::json::parse(std::string_view());
    std::ifstream in(file, std::ios::binary);
    if (!in) return fallback;
    return nlohmann::json::parse(in);
}

void WriteJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& value) {
    std::filesystem::path part = file;
    part += ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << '\n';
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(part, file, error);
    if (!out || error) {
        std::filesystem::remove(part, error);
        Log::Warning("cannot write " + file.string());
    }
}

}  // namespace platform::detail
