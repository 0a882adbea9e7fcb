#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/wait.h>

namespace test {

/// The shipped program, built beside the test programs.
inline std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "prowl";
}

/// Runs a shell command; answers its standard output and error together, and its exit status.
inline std::pair<std::string, int> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 512> buffer{};
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace test
